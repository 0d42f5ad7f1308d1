// The analytics wrapper: its readiness check and waiting calls, the first-run user properties, the
// A/B test groups, the player id, and its local record in the cloud document.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/AnalyticsTestSupport.h"
#include "analytics/FirebaseSDK.h"
#include "data/records/DataMng.h"
#include "platform/FirebasePort.h"

using AnalyticsTest::Json;
namespace Port = Platform::Firebase;

namespace {

// Drives the FirebaseSDK singleton against a local dependency check and reads back which calls
// reached the analytics and crash services. A test sets the outcome of the check, starts the
// wrapper, makes calls on it, steps frames until a task is done, and then compares the recorded
// lines. The singleton and the recorded lines are shared by all passes of a loop, so a Mark taken
// at the top of a pass keeps earlier lines out of its counts. The last tests follow the wrapper's
// own record from its file into the whole-document JSON and back through a restore.
class FirebaseSDKTest : public AnalyticsTest::AnalyticsFixture {
protected:
    /// A local dependency check installed in place of the default one.
    Port::LocalApp* InstallCheck(Port::LocalApp::Answer answer,
                                 Port::DependencyStatus status = Port::DependencyStatus::Available) {
        auto app = std::make_unique<Port::LocalApp>();
        app->answer = answer;
        app->status = status;
        // Taken before the move, because Install takes over ownership. The returned pointer is
        // borrowed and must not be deleted by the test.
        auto* raw = app.get();
        Port::Install(std::move(app));
        return raw;
    }
    std::vector<std::string> UserProperties(size_t from = 0) const {
        std::vector<std::string> names;
        // Lines keep the order in which they were sent. The value is read as a JSON string, so a
        // property recorded as a number or a bool would throw here instead of matching.
        for (const Json& line : Calls("FirebaseAnalytics", "SetUserProperty", {}, from))
            names.push_back(line["name"].get<std::string>() + "=" + Params(line)["value"].get<std::string>());
        return names;
    }
};

TEST_F(FirebaseSDKTest, ACallBeforeTheStartUpIsDroppedAndOneDuringTheCheckWaitsForItsOutcome) {
    auto& sdk = FirebaseSDK::Instance();
    // Without an Init the status already reads Fail, which is why the event below is dropped and
    // not queued.
    EXPECT_EQ(sdk.status, FirebaseSDK::InitStatus::Fail);
    sdk.Analytics.LogEvent("before_init");
    Frames(3);

    struct Case {
        Port::DependencyStatus status;
        bool delivered;
    };
    for (const Case& c : {Case{Port::DependencyStatus::Available, true}, Case{Port::DependencyStatus::UnavailableOther, false}}) {
        InstallCheck(Port::LocalApp::Answer::Status, c.status);
        const size_t from = Mark();
        // No frame is stepped between Init and StepUntil, so the two calls below are made while
        // the check is still open.
        auto init = sdk.Init();
        std::string screen = "ShopUI";
        sdk.Analytics.SetCurrentScreen(screen, screen);
        // The call may still be waiting when the string changes. The "ShopUI" expected below holds
        // only if the wrapper kept its own copy of the text instead of a reference.
        screen = "changed after the call";
        sdk.Crashlytics.SetCustomKey("Level", 7);
        StepUntil([&] { return init.IsCompleted(); });
        EXPECT_EQ(init.Result(), c.delivered);
        auto views = Calls("FirebaseAnalytics", "LogEvent", Port::EventScreenView, from);
        auto keys = Calls("FirebaseCrashlytics", "SetCustomKey", "Level", from);
        // An assertion that stops the test, since views[0] and keys[0] are read next and would be
        // out of range on an empty result.
        ASSERT_EQ(views.size(), c.delivered ? 1u : 0u);
        ASSERT_EQ(keys.size(), c.delivered ? 1u : 0u);
        if (c.delivered) {
            EXPECT_EQ(Params(views[0]), (Json{{"screen_name", "ShopUI"}, {"screen_class", "ShopUI"}}));
            EXPECT_EQ(Params(keys[0])["value"], "7");
        } else {
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Could not resolve all Firebase dependencies: UnavailableOther"));
        }
    }
    // No mark is passed, so the whole record is searched: the early event did not turn up even
    // after the pass whose check succeeded.
    EXPECT_TRUE(Calls("FirebaseAnalytics", "LogEvent", "before_init").empty());
}

TEST_F(FirebaseSDKTest, ACheckThatErrsThrowsOrNeverAnswersEndsAsFailWithinFiveSeconds) {
    for (auto answer : {Port::LocalApp::Answer::Error, Port::LocalApp::Answer::Throw, Port::LocalApp::Answer::Never}) {
        InstallCheck(answer);
        auto& sdk = FirebaseSDK::Instance();
        auto init = sdk.Init();
        sdk.Analytics.LogEvent("waiting");
        const double started = Engine::Time::unscaledTime();
        StepUntil([&] { return init.IsCompleted(); }, 400);
        EXPECT_FALSE(init.Result());
        // Measured in unscaled time, with a tenth of a second on top because the end of the wait
        // is noticed only when a frame is stepped.
        EXPECT_LE(Engine::Time::unscaledTime() - started, FirebaseSDK::CheckTimeoutSeconds + 0.1);
        EXPECT_EQ(sdk.status, FirebaseSDK::InitStatus::Fail);
        // One more frame gives a call that was still queued the chance to go out, so the empty
        // result below means dropped, not merely late.
        Frame();
        EXPECT_TRUE(Calls("FirebaseAnalytics", "LogEvent", "waiting").empty()) << static_cast<int>(answer);
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no answer within 5 s"));
}

TEST_F(FirebaseSDKTest, TheFirstStartSendsTheInstallPropertiesAndLaterStartsOnlyTheVersion) {
    ASSERT_TRUE(StartFirebase());
    const int64_t firstOpen = FirebaseSDK::Instance().LocalData->FirstOpenTime;
    // Equality to the millisecond needs a clock that stands still between the start-up and this
    // read.
    EXPECT_EQ(firstOpen, DateTimeUtil::GetCurrentMillisecondsInUTC());
    // The time is already in the record file after the first start, not just in memory.
    EXPECT_EQ(ReadRecordFile("FirebaseLocalData")["FirstOpenTime"], firstOpen);
    EXPECT_EQ(UserProperties(), (std::vector<std::string>{"InstallVersion=5", "FirstOpenTime=" + std::to_string(firstOpen),
                                                          "Level=0", "Dollar=0", "Version=5"}));
    EXPECT_EQ(Calls("FirebaseAnalytics", "SetAnalyticsCollectionEnabled").size(), 1u);

    const size_t from = Mark();
    // The clock moves 30 hours, so a first-open time taken afresh would differ from the stored one
    // and fail the last check.
    Advance(std::chrono::hours(30));
    ASSERT_TRUE(StartFirebase());
    EXPECT_EQ(UserProperties(from), (std::vector<std::string>{"Version=5"}));
    EXPECT_EQ(FirebaseSDK::Instance().LocalData->FirstOpenTime, firstOpen);
}

TEST_F(FirebaseSDKTest, AnAmazonBuildAsksNothingAndSendsNothing) {
    SetStore("Amazon");
    auto* check = InstallCheck(Port::LocalApp::Answer::Status);
    EXPECT_FALSE(StartFirebase());
    FirebaseSDK::Instance().Analytics.SetUserProperty("Level", 3);
    Frames(2);
    // The pointer to the installed check is kept for this count: the start-up ends as Fail without
    // having asked the check at all.
    EXPECT_EQ(check->checkCount, 0);
    EXPECT_EQ(FirebaseSDK::Instance().status, FirebaseSDK::InitStatus::Fail);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(FirebaseSDKTest, TheABTestGroupsAreTheSetKeysInOrder) {
    EXPECT_TRUE(FirebaseSDK::Instance().GetABTestGroups().empty());
    SetRemote({{"ABTest7Group", "seven"}, {"ABTest2Group", "two"}, {"ABTest40Group", "beyond"}, {"ABTest3Group", ""}});
    // Group 7 is set before group 2, yet "two" comes first: the order follows the number in the
    // key, not the order of setting. Key 40 lies outside the numbers that are looked up.
    EXPECT_EQ(FirebaseSDK::Instance().GetABTestGroups(), (std::vector<std::string>{"two", "seven"}));
}

TEST_F(FirebaseSDKTest, ThePlayerIdIsCutToThirtySixCharactersForBothServices) {
    ASSERT_TRUE(StartFirebase());
    const std::string forty = "0123456789abcdefghijklmnopqrstuvwxyzABCD";
    // The first id has 40 characters, so the cut at 36 drops "ABCD". The second has 10 and must
    // arrive whole, as substr returns the full text when it is shorter than the limit.
    for (const std::string& id : {forty, std::string("0123456789")}) {
        const size_t from = Mark();
        FirebaseSDK::Instance().SetPlayerId(id);
        auto analytics = Calls("FirebaseAnalytics", "SetUserId", {}, from);
        auto crashes = Calls("FirebaseCrashlytics", "SetUserId", {}, from);
        ASSERT_EQ(analytics.size(), 1u);
        ASSERT_EQ(crashes.size(), 1u);
        EXPECT_EQ(Params(analytics[0])["id"], id.substr(0, 36));
        EXPECT_EQ(Params(crashes[0])["id"], id.substr(0, 36));
    }
}

TEST_F(FirebaseSDKTest, TheInstanceIdIsAskedWithoutWaitingForReadiness) {
    // StartFirebase is not called in this test, so the id has to arrive although no start-up has
    // succeeded.
    auto id = FirebaseSDK::Instance().DisplayAnalyticsInstanceId();
    StepUntil([&] { return id.IsCompleted(); });
    EXPECT_EQ(id.Result(), "local-instance");
    EXPECT_TRUE(log.Contains("App instance ID: local-instance"));
}

TEST_F(FirebaseSDKTest, UserPropertiesTravelAsText) {
    ASSERT_TRUE(StartFirebase());
    const size_t from = Mark();
    auto& a = FirebaseSDK::Instance().Analytics;
    a.SetUserProperty("Flag", true);
    a.SetUserProperty("Dollar", 4.2415f);
    // This value does not fit into 32 bits, so a narrowing on the way to text would show.
    a.SetUserProperty("Big", int64_t{5000000000});
    // A string literal prefers a bool overload to a std::string one, so this line also guards
    // against "Name=True".
    a.SetUserProperty("Name", "text");
    EXPECT_EQ(UserProperties(from), (std::vector<std::string>{"Flag=True", "Dollar=4.2415", "Big=5000000000", "Name=text"}));
}

TEST_F(FirebaseSDKTest, TheDocumentCarriesSixteenRecordsInOrder) {
    WriteRecordFile("FirebaseLocalData", R"({"FirstOpenTime":1700000000000})");
    EXPECT_EQ(FirebaseSDK::Instance().LocalData->FirstOpenTime, 1700000000000);
    Json map = Json::parse(DataMng::Instance().GetAllData());
    std::vector<std::string> names;
    // Relies on a Json type that keeps the document's key order. PlayerData stands before
    // OtherData, so a type that sorts its keys would fail the comparison.
    for (auto it = map.begin(); it != map.end(); ++it) names.push_back(it.key());
    EXPECT_EQ(names, (std::vector<std::string>{"PlayerData", "OtherData", "LastPuzzleData", "SettingData", "StatData",
                                               "RankData", "RecordData", "MatchRecordData", "LevelAdjustData",
                                               "LoopLevelData", "PassData", "AvatarData", "PKActivityData",
                                               "OfflinePKData", "FirebaseLocalData", "RemoteConfigLocalData"}));
    EXPECT_EQ(map["FirebaseLocalData"]["FirstOpenTime"], 1700000000000);
}

TEST_F(FirebaseSDKTest, ARestoreReplacesTheWrappersRecord) {
    auto old = FirebaseSDK::Instance().LocalData;
    DataMng::Instance().SetAllData(R"({"FirebaseLocalData":{"FirstOpenTime":42}})");
    // A restore puts a new object in place, so a LocalData pointer kept from before it no longer
    // shows the current record.
    EXPECT_NE(FirebaseSDK::Instance().LocalData, old);
    EXPECT_EQ(FirebaseSDK::Instance().LocalData->FirstOpenTime, 42);
    EXPECT_EQ(ReadRecordFile("FirebaseLocalData")["FirstOpenTime"], 42);

    // The text "x" cannot become a time, so the whole restore is refused. AvatarData is valid and
    // still must not be applied: the checks below expect both records as they were, which needs
    // all parts to be read before one is replaced.
    EXPECT_THROW(DataMng::Instance().SetAllData(R"({"AvatarData":{"AvatarName":"Z"},"FirebaseLocalData":{"FirstOpenTime":"x"}})"),
                 std::invalid_argument);
    EXPECT_EQ(FirebaseSDK::Instance().LocalData->FirstOpenTime, 42);
    EXPECT_EQ(DataMng::Instance().AvatarData->AvatarName, "");
}

} // namespace
