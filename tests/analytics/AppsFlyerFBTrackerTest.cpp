// The attribution and social trackers as read from the events file: logins, purchase revenue,
// level and video milestones, conversion data, activation and level events.
#include <locale>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/AnalyticsTestSupport.h"
#include "core/track/AdTrackEvents.h"
#include "core/track/AppTrackEvents.h"
#include "core/track/LevelTrackEvents.h"
#include "core/track/RewardTrackEvents.h"
#include "core/track/ShopTrackEvents.h"
#include "data/records/DataMng.h"
#include "data/records/PlayerStatLogic.h"
#include "engine/Scene.h"
#include "platform/AppsFlyerPort.h"
#include "platform/FacebookPort.h"
#include "shell/LogicMng.h"
#include "shop/IAPLogic.h"

using AnalyticsTest::Json;
using Strings = std::vector<std::string>;
namespace AF = Platform::AppsFlyer;
namespace FB = Platform::Facebook;

namespace {

// Reads what the two trackers did from the lines they leave in the events file. Tests that compare
// sent events take a Mark, trigger a tracking record and look only at the lines added since, so
// start-up and earlier cases do not count. StartTrackers has to run before the records are
// triggered.
class AppsFlyerFBTrackerTest : public AnalyticsTest::AnalyticsFixture {
protected:
    // Names come in file order, so comparing the whole list also checks the sequence and rules out
    // extra events.
    Strings Sent(size_t from) const {
        Strings out;
        for (const Json& line : Calls("AppsFlyer", "sendEvent", {}, from)) out.push_back(line["name"]);
        return out;
    }
    // The cast is unchecked and holds only while the local implementation is the installed
    // service.
    AF::LocalAppsFlyer& AppsFlyer() { return static_cast<AF::LocalAppsFlyer&>(AF::Instance()); }
};

TEST_F(AppsFlyerFBTrackerTest, APurchaseReportsItsRevenueAfterTheStoresShareWithAPointInEveryLocale) {
    LoadTables();
    // Under this locale a stream would write 4.2415 as 4,2415, so revenue text that follows the
    // global locale fails the comparison. The locale takes ownership of the facet and deletes it.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new Comma));
    struct Case {
        const char* store;
        const char* revenue;
    };
    LogicMng::Instance().IAPLogic = std::make_shared<IAPLogic>();
    StartTrackers();
    // The expected revenue is the price times 0.85 for GP and Apple (4.99 gives 4.2415) and times
    // 0.63 for Amazon (3.1437).
    for (const Case& c : {Case{"GP", "4.2415"}, Case{"Apple", "4.2415"}, Case{"Amazon", "3.1437"}}) {
        SetStore(c.store);
        IAPBuySuccTrackEvent buy;
        buy.Name = "goldenPass1";
        buy.Price = 4.99f;
        const size_t from = Mark();
        buy.Trigger();
        auto purchases = Calls("AppsFlyer", "sendEvent", "af_purchase", from);
        ASSERT_EQ(purchases.size(), 1u) << c.store;
        // Json is an ordered_json, whose objects compare in insertion order, so the sequence of
        // the parameters matters as well as their values. Revenue and quantity are expected as
        // text, not as numbers.
        EXPECT_EQ(Params(purchases[0]), (Json{{"af_currency", "USD"}, {"af_revenue", c.revenue},
                                              {"af_content_id", "goldenPass1"}, {"af_quantity", "1"}}))
            << c.store;
        EXPECT_EQ(Sent(from), (Strings{"af_purchase", "iap_goldenPass1"}));
    }
    // The global locale belongs to the whole process, so the earlier one is put back before the
    // remaining checks.
    std::locale::global(saved);

    // An unknown product sends neither the purchase nor the iap_ event. Clearing the log first
    // ties the error to this trigger.
    log.Clear();
    IAPBuySuccTrackEvent unknown;
    unknown.Name = "no-such-product";
    const size_t from = Mark();
    unknown.Trigger();
    EXPECT_TRUE(Sent(from).empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no shop row for the product no-such-product"));
}

TEST_F(AppsFlyerFBTrackerTest, AWonLevelSendsItsCompletionAndItsMilestone) {
    StartTrackers();
    struct Case {
        int level;
        Strings sent;
    };
    // Milestones match the exact level: 20 sends one while 21 does not, and 49 and 201 sit just
    // beside 50 and 200. Level 3 reports the end of the tutorial in place of a numbered event.
    const Case cases[] = {
        {1, {"af_level_complete"}},
        {2, {"af_level_complete"}},
        {3, {"af_level_complete", "af_tutorial_complete"}},
        {4, {"af_level_complete", "af_level4_complete"}},
        {20, {"af_level_complete", "af_level20_complete"}},
        {21, {"af_level_complete"}},
        {49, {"af_level_complete"}},
        {50, {"af_level_complete", "af_level50_complete"}},
        {100, {"af_level_complete", "af_level100_complete"}},
        {200, {"af_level_complete", "af_level200_complete"}},
        {201, {"af_level_complete"}},
    };
    for (const Case& c : cases) {
        // The record carries no level of its own here, so the level sent is the one in the player
        // record and has to be set before the trigger.
        DataMng::Instance().PlayerData->Level = c.level;
        const size_t from = Mark();
        LevelSuccTrackEvent().Trigger();
        EXPECT_EQ(Sent(from), c.sent) << c.level;
        auto complete = Calls("AppsFlyer", "sendEvent", "af_level_complete", from);
        ASSERT_FALSE(complete.empty());
        EXPECT_EQ(Params(complete[0]), (Json{{"level_id", std::to_string(c.level)}}));
    }
}

TEST_F(AppsFlyerFBTrackerTest, RewardedVideosSendTheirClickAndTheirMilestones) {
    PlayerStatLogic statistics;
    statistics.Init();
    StartTrackers();
    // Starting at 9 makes the first finished video the tenth, which sends af_finish_rv_10. The
    // test never raises the count itself, so the second round reaches 11 through the triggers
    // alone.
    DataMng::Instance().StatData->FinishRewardedAdNum = 9;
    size_t from = Mark();
    RewardedAdTrackEvent().Trigger();
    RewardedAdRewardTrackEvent().Trigger();
    EXPECT_EQ(Sent(from), (Strings{"af_ad_btn_click", "af_finish_rv_10"}));
    from = Mark();
    RewardedAdTrackEvent().Trigger();
    RewardedAdRewardTrackEvent().Trigger();
    EXPECT_EQ(Sent(from), (Strings{"af_ad_btn_click"})) << "the 11th video is no milestone";
}

TEST_F(AppsFlyerFBTrackerTest, EachReturnToTheForegroundLogsInAndActivatesAgain) {
    StartTrackers();
    const std::string id = DataMng::Instance().PlayerData->Id();
    for (int i = 0; i < 2; ++i) {
        const size_t from = Mark();
        Orvane::Track::EnterForegroundTrackEvent().Trigger();
        // Summary covers every service, so this fixes the order across all of them: the customer
        // id is set before the login event is sent. The second pass must give the same four lines,
        // so nothing here may happen only once per run.
        EXPECT_EQ(Summary(from), (Strings{"FirebaseAnalytics LogEvent app_open", "Facebook ActivateApp",
                                          "AppsFlyer setCustomerUserId", "AppsFlyer sendEvent af_login"}));
        EXPECT_EQ(Params(Calls("AppsFlyer", "setCustomerUserId", {}, from)[0])["id"], id);
    }
}

TEST_F(AppsFlyerFBTrackerTest, ConversionDataBecomesATrackingRecordAndMalformedDataTriggersNothing) {
    StartTrackers();
    RecordTest::TrackRecorder recorder;
    recorder.Listen(TrackEventType::ConversionData);
    const std::string data = R"({"af_status":"Non-organic","media_source":"network","campaign":"spring"})";
    AppsFlyer().DeliverConversionData(data);
    ASSERT_EQ(recorder.seen.size(), 1u);
    // The record carries the delivered text unchanged, while the log line shows the parsed fields.
    EXPECT_EQ(recorder.seen[0]["Data"], data);
    EXPECT_EQ(recorder.seen[0]["TrackConversionPlatform"], 0);
    EXPECT_TRUE(log.Contains("af_status:Non-organic media_source:network campaign:spring"));

    // An array and a bare string are valid JSON but not objects, and they must end in the same
    // error as broken or empty text. The recorder still holds only the first delivery afterwards.
    for (const std::string bad : {"[1,2]", "not json", "\"text\"", ""}) {
        log.Clear();
        EXPECT_NO_THROW(AppsFlyer().DeliverConversionData(bad));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "is not a JSON object")) << bad;
    }
    EXPECT_EQ(recorder.seen.size(), 1u);
}

TEST_F(AppsFlyerFBTrackerTest, ARestartReplacesTheCallbackObject) {
    StartTrackers();
    Orvane::Track::TrackEventMng::Instance().RemoveAllEventListener();
    StartTrackers();
    // One more frame runs before the root objects are counted, so that a replaced object has had
    // time to leave the scene.
    Frame();
    int objects = 0;
    for (auto* root : Engine::Scene::Instance().RootObjects()) objects += root->name() == "AppsFlyerObjectScript";
    EXPECT_EQ(objects, 1);
    EXPECT_EQ(AppsFlyer().InitCount(), 2);
    ASSERT_NE(AppsFlyer().Receiver(), nullptr);
    // A delivery after the restart shows that the remaining receiver is connected, not merely
    // present.
    AppsFlyer().DeliverConversionFailure("no network");
    EXPECT_TRUE(log.Contains("AppsFlyer onConversionDataFail: no network"));
}

TEST_F(AppsFlyerFBTrackerTest, TheAppIsActivatedOnlyOnceTheSocialServiceIsInitialised) {
    auto facebook = std::make_unique<FB::LocalFacebook>();
    facebook->answer = FB::LocalFacebook::Answer::Fail;
    // The failing service is installed before StartTrackers, because initialisation puts its
    // question to whichever service is installed then.
    FB::Install(std::move(facebook));
    StartTrackers();
    EXPECT_TRUE(log.Contains("Failed to Initialize the Facebook SDK"));
    AppOpenTrackEvent().Trigger();
    EXPECT_TRUE(Calls("Facebook", "ActivateApp").empty());

    DataMng::Instance().PlayerData->Level = 10;
    const size_t from = Mark();
    LevelUpTrackEvent().Trigger();
    auto levels = Calls("Facebook", "LogAppEvent", "fb_mobile_level_achieved", from);
    ASSERT_EQ(levels.size(), 1u) << "level events are handed over all the same";
    EXPECT_EQ(Params(levels[0]), (Json{{"fb_level", 10}}));
    EXPECT_EQ(TypeOf(levels[0], "fb_level"), "integer");

    // A service that initialises later activates the app from its completion.
    auto later = std::make_unique<FB::LocalFacebook>();
    FB::Install(std::move(later));
    // Only the social tracker is initialised again; the other services are not restarted.
    TrackMng::Instance().fbTracker.InitFB();
    AppOpenTrackEvent().Trigger();
    EXPECT_TRUE(Calls("Facebook", "ActivateApp").empty());
    // The app-open record sent while initialisation was pending must not be kept for later. The
    // completion in this frame accounts for one activation, and a replayed record would make it
    // two.
    Frame();
    EXPECT_EQ(Calls("Facebook", "ActivateApp").size(), 1u);
    AppOpenTrackEvent().Trigger();
    EXPECT_EQ(Calls("Facebook", "ActivateApp").size(), 2u);
}

} // namespace
