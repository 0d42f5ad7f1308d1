// The ThinkingAnalytics helper, user properties and super properties, read from the events file.
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/AnalyticsTestSupport.h"
#include "analytics/TAHelp.h"
#include "analytics/TrackMng.h"
#include "core/track/AppTrackEvents.h"
#include "core/track/ShopTrackEvents.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "shell/AppConfig.h"
#include "support/TestTls.h"

using AnalyticsTest::Json;
using Strings = std::vector<std::string>;

namespace {

// The keys are in the order they are sent, because the tests compare lists and not sets. The first
// and last pay times are missing, as they are sent only for a player who has paid. A key added to
// the player set has to be added here at the same place.
const Strings kPlayerKeysOfANonPayer = {
    "user_id", "first_game_start_time", "total_pay_amount", "total_pay_num", "single_highest_buy", "is_remove_ad",
    "is_rated", "is_notification", "total_interstitial_ad_num", "total_rewarded_ad_num", "total_shuffle_num",
    "total_hint_num", "total_freeze_num", "total_add_time_num", "total_storm_num", "total_undo_num",
    "total_out_of_cell_fail_num", "total_timeout_fail_num", "total_out_of_cell_continue_num",
    "total_timeout_continue_num", "total_refill_energy_num", "total_exchange_add_time_num",
    "total_exchange_storage_num", "level_id", "cash", "shuffle_num", "hint_num", "freeze_num", "add_time_num",
    "storm_num", "undo_num", "channel", "platform", "is_debug", "app", "is_advertiser_id"};

// The head is taken by value, so the caller's list stays unchanged while the tail is appended. It
// puts the keys that belong to one kind of start in front of the shared player set.
Strings With(Strings head, const Strings& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// SetUp does not start the trackers here: the helper test runs without them, and the other tests
// start them when they are ready.
class ThinkingAnalyticsTest : public AnalyticsTest::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        DataMng::Instance().PlayerData->MakeMissingIds();
    }
    // With the default start the whole file is searched, so tests that leave it out use event
    // names that occur once.
    std::vector<Json> TA(std::string_view call, std::string_view name = {}, size_t from = 0) const {
        return Calls("ThinkingAnalytics", call, name, from);
    }
    TAPropertyTracker& Properties() { return TrackMng::Instance().taPropertyTracker; }
    TAEventTracker& Events() { return TrackMng::Instance().taEventTracker; }
};

TEST_F(ThinkingAnalyticsTest, TheHelperDropsAbsentValuesAndKeepsOrderAndTypes) {
    Engine::LogCapture log;
    // Five ways for a value to be absent. The event itself is still sent, but with no "params" at
    // all instead of an empty object.
    TAHelp::Track("all_absent", {{"a", std::any()},
                                 {"b", Orvane::DateTime::MinValue()},
                                 {"c", std::optional<int>()},
                                 {"d", std::optional<std::string>()},
                                 {"e", nullptr}});
    auto empty = TA("Track", "all_absent");
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_FALSE(empty[0].contains("params")) << empty[0].dump();

    const Orvane::DateTime when(2026, 3, 1, 8, 30, 5, 250);
    // The names are deliberately not alphabetical, with z_int ahead of a_float, so sorted keys
    // would fail the test. An optional holding false is kept and sent as a flag; only an empty
    // optional is dropped.
    TAHelp::Track("typed", {{"z_int", 3},
                            {"a_float", 1.5f},
                            {"flag", true},
                            {"text", std::string("x")},
                            {"when", when},
                            {"list", std::vector<std::string>{"g1", "g2"}},
                            {"opt_num", std::optional<double>(2.25)},
                            {"opt_flag", std::optional<bool>(false)},
                            {"gone", std::optional<bool>()}});
    auto typed = TA("Track", "typed");
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(ParamNames(typed[0]), (Strings{"z_int", "a_float", "flag", "text", "when", "list", "opt_num", "opt_flag"}));
    const std::pair<const char*, const char*> types[] = {{"z_int", "integer"}, {"a_float", "number"},
                                                         {"flag", "flag"},     {"text", "text"},
                                                         {"when", "datetime"}, {"list", "list"},
                                                         {"opt_num", "number"}, {"opt_flag", "flag"}};
    for (const auto& [name, type] : types) EXPECT_EQ(TypeOf(typed[0], name), type) << name;
    EXPECT_EQ(Params(typed[0])["when"], "2026-03-01 08:30:05.250");
    EXPECT_EQ(Params(typed[0])["list"], (Json{"g1", "g2"}));
    EXPECT_TRUE(log.Contains("TAHelp Track typed :{\n  \"z_int\": 3,"));

    // The third argument sets the event's own time in place of the current one, written with
    // milliseconds: 250 becomes ".250".
    TAHelp::Track("timed", {}, when);
    EXPECT_EQ(TA("Track", "timed")[0]["eventTime"], "2026-03-01 08:30:05.250");
}

TEST_F(ThinkingAnalyticsTest, AFirstStartIdentifiesThenSetsTheInstallVersionAndThePlayerSet) {
    StartTrackers();
    PlayerData& player = *DataMng::Instance().PlayerData;
    // One minute before the time the later start reports, 10:00:00. The install event can
    // therefore be seen to carry the stored first access time and not the present moment.
    player.FirstAccessTime = Orvane::DateTime(2026, 3, 2, 9, 59, 0);
    size_t from = Mark();
    PlayerInitTrackEvent().Trigger();
    auto lines = Lines(from);
    ASSERT_GE(lines.size(), 3u);
    auto identify = TA("Identify", {}, from);
    ASSERT_EQ(identify.size(), 1u);
    EXPECT_EQ(identify[0]["name"], player.Id());
    auto sets = TA("UserSet", {}, from);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(ParamNames(sets[0]), With({"install_version"}, kPlayerKeysOfANonPayer))
        << "a player who never paid has no pay times";
    EXPECT_EQ(Params(sets[0])["install_version"], 5);
    EXPECT_EQ(Params(sets[0])["user_id"], player.UserId());
    EXPECT_EQ(Params(sets[0])["app"], "Pondrel");
    EXPECT_EQ(Params(sets[0])["channel"], "GP");
    EXPECT_EQ(Params(sets[0])["platform"], "Android");
    // The user set already carries the player's id, which is possible only when the identify was
    // made before it.
    EXPECT_EQ(sets[0]["distinctId"], player.Id()) << "the identify comes first";

    auto install = TA("Track", "app_install", from);
    ASSERT_EQ(install.size(), 1u);
    EXPECT_EQ(install[0]["eventTime"], TAHelp::DateTimeText(player.FirstAccessTime));
    EXPECT_EQ(Params(install[0])["version"], 5) << "the super properties are set before";
    EXPECT_EQ(TA("EnableAppEnd", {}, from).size(), 1u);

    from = Mark();
    AppOpenTrackEvent().Trigger();
    sets = TA("UserSet", {}, from);
    ASSERT_EQ(sets.size(), 1u);
    // A later start sends version and last_game_start_time where the first one sent
    // install_version, followed by the same player set.
    EXPECT_EQ(ParamNames(sets[0]), With({"version", "last_game_start_time"}, kPlayerKeysOfANonPayer));
    EXPECT_EQ(Params(sets[0])["last_game_start_time"], "2026-03-02 10:00:00.000");
    EXPECT_TRUE(TA("EnableAppEnd", {}, from).empty()) << "the super properties are set once per run";
}

TEST_F(ThinkingAnalyticsTest, APurchaseSetsThePayKeys) {
    StartTrackers();
    StatData& stat = *DataMng::Instance().StatData;
    // The statistics are filled by hand because the pay keys are read from them; the purchase
    // record itself is left empty.
    stat.Dollar = 4.99f;
    stat.PayNum = 1;
    stat.FirstPayTime = Orvane::DateTime(2026, 3, 2, 9, 0, 0);
    stat.LastBoughtTime = stat.FirstPayTime;
    stat.SingleHighestDollar = 4.99f;
    size_t from = Mark();
    IAPBuySuccTrackEvent().Trigger();
    auto sets = TA("UserSet", {}, from);
    ASSERT_EQ(sets.size(), 1u);
    // A purchase sends only these five keys and does not repeat the whole player set.
    EXPECT_EQ(ParamNames(sets[0]),
              (Strings{"first_pay_time", "total_pay_amount", "last_buy_time", "total_pay_num", "single_highest_buy"}));
    EXPECT_EQ(Params(sets[0])["first_pay_time"], "2026-03-02 09:00:00.000");
}

TEST_F(ThinkingAnalyticsTest, ConversionDataIsHandledOnceAndOnlyAfterTheIdentify) {
    StartTrackers();
    struct Case {
        const char* data;
        Json expected;  // the attribution keys sent, after "channel" and "platform"
    };
    // Only the exact text "Non-organic" counts as not organic. A lower-case spelling, a missing
    // status or a status that is a number all give af_is_organic true.
    const Case cases[] = {
        {R"({"af_status":"Non-organic","media_source":"net","campaign":"c1","cost_cents_USD":12.5,"is_first_launch":true,"is_fb":false})",
         {{"af_is_organic", false}, {"af_media_source", "net"}, {"af_campaign", "c1"}, {"af_cost_cents_USD", 12.5},
          {"af_is_first_launch", true}, {"af_is_fb", false}}},
        {R"({"af_status":"Organic"})", {{"af_is_organic", true}}},
        {R"({"af_status":"non-organic"})", {{"af_is_organic", true}}},
        {R"({})", {{"af_is_organic", true}}},
        // Keys of the wrong type are left out.
        {R"({"af_status":7,"media_source":3,"cost_cents_USD":"9","is_fb":"true"})", {{"af_is_organic", true}}},
    };
    for (const Case& c : cases) {
        // Both flags are reset for each case. Clearing the first puts the tracker back before the
        // identify; clearing the second lets it accept conversion data again, as otherwise only
        // the first case would be handled.
        Properties().isSetTAId = false;
        Properties().localData->IsLogConversionData = false;
        size_t from = Mark();
        ConversionDataTrackEvent record;
        record.Data = c.data;
        record.Trigger();
        // A few frames pass so that a send that did not wait would show up before the check.
        Frames(3);
        EXPECT_TRUE(TA("UserSetOnce", {}, from).empty()) << "waits for the identify: " << c.data;
        // The flag is already set while the data is still waiting, so it marks the record as
        // accepted, not as sent.
        EXPECT_TRUE(Properties().localData->IsLogConversionData);
        // This start makes the identify, and the frames after it let the waiting data go out.
        AppOpenTrackEvent().Trigger();
        Frames(2);
        auto once = TA("UserSetOnce", {}, from);
        ASSERT_EQ(once.size(), 1u) << c.data;
        // The raw text is sent whole next to the keys taken from it, so values of the wrong type
        // still appear there although they get no key of their own.
        Json expected = {{"channel", "GP"}, {"platform", "Android"}, {"af_conversion_data", c.data}};
        for (const auto& [k, v] : c.expected.items()) expected[k] = v;
        expected["is_debug"] = AppConfig::IsDebug();
        EXPECT_EQ(Params(once[0]), expected) << c.data;

        from = Mark();
        record.Trigger();
        Frames(2);
        EXPECT_TRUE(TA("UserSetOnce", {}, from).empty()) << "a second record changes nothing";
    }
    // A later run reads the saved flag.
    TAPropertyTracker fresh;
    // A new tracker has nothing in memory, so a true flag here must have come from storage.
    DataMng::Load(fresh.localData);
    EXPECT_TRUE(fresh.localData->IsLogConversionData);
}

TEST_F(ThinkingAnalyticsTest, SuperPropertiesFollowGroupsLevelAndTheOrganicFlag) {
    StartTrackers();
    TAHelp::Track("before", {});
    EXPECT_FALSE(TA("Track", "before")[0].contains("params")) << "no provider before the first start";

    // An organic-flag change at a fetch renews them even before the first start.
    DataMng::Instance().OtherData->IsOrganic = !Events().isOrganic;
    // The stored flag was set to the opposite of the tracker's, which guarantees a change whatever
    // its value was.
    RemoteConfigFetchDoneTrackEvent().Trigger();
    TAHelp::Track("renewed", {});
    auto renewed = TA("Track", "renewed");
    EXPECT_EQ(ParamNames(renewed[0]), (Strings{"version", "level_id"})) << "no abtests without groups";
    // This renewal does not count as the one made at the first start, which is still to come.
    EXPECT_FALSE(Events().isSetSuperProp);

    // Groups 0 and 3 are set and those between them are not. The list becomes "A", "B" with no
    // gaps for the missing ones.
    SetRemote({{"ABTest0Group", "A"}, {"ABTest3Group", "B"}});
    DataMng::Instance().PlayerData->Level = 0;
    DataMng::Instance().OtherData->IsOrganic = !Events().isOrganic;
    RemoteConfigFetchDoneTrackEvent().Trigger();
    TAHelp::Track("grouped", {{"version", 9}});
    auto grouped = TA("Track", "grouped");
    EXPECT_EQ(Params(grouped[0]), (Json{{"version", 9}, {"abtests", {"A", "B"}}}))
        << "the event's own value wins; no level_id at level 0";

    size_t from = Mark();
    RemoteConfigFetchDoneTrackEvent().Trigger();
    // The level rises to 7 only after the fetch. The event still has no level_id because the
    // properties stay as they were at the last renewal, made at level 0.
    DataMng::Instance().PlayerData->Level = 7;
    TAHelp::Track("kept", {});
    EXPECT_FALSE(Params(TA("Track", "kept", from)[0]).contains("level_id")) << "no change of the flag, no renewal";
}

// The country lookup against a loopback server.
class CountryCodeTest : public ThinkingAnalyticsTest {
protected:
    void SetUp() override {
        ThinkingAnalyticsTest::SetUp();
        // The handler runs on a thread of the server, which is why the counter and the status are
        // atomic. The body is a plain string, so a test sets it before it starts a lookup.
        server.server().Get("/json", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            res.status = status;
            res.set_content(body, "application/json");
        });
        server.Start();
        // The address is known only once the server runs, so the settings are overlaid after the
        // start.
        Engine::Settings::Overlay({{"CountryLookupUrl", server.BaseUrl() + "/json"},
                                   {"Tls", {{"CaFile", TestSupport::TestCertificates::Get().caFile.string()}}}});
    }
    /// Starts the lookup and waits until its answer is saved; true when it was.
    bool Fetch() {
        // The file is removed first so that its return signals the new answer; a file left from an
        // earlier lookup would end the wait at once.
        std::filesystem::remove(FilePath("TAData"));
        TAHelp::FetchCountryCode();
        return TestSupport::PumpUntil([&] { return HasFile("TAData"); }, 5.0);
    }
    std::atomic<int> requests = 0;
    std::atomic<int> status = 200;
    std::string body;
    // Declared last and therefore destroyed first, so the server is gone before the members its
    // handler uses.
    TestSupport::LoopbackServer server;
};

TEST_F(CountryCodeTest, OnlyTwoLettersAreStoredAndAStoredCodeSkipsTheLookup) {
    struct Case {
        int status;
        const char* code;
        const char* stored;
    };
    // The first case has a valid code but status 500, the next two a wrong length. The valid "de"
    // is stored as received, not in capitals, and must stay last because the steps below rely on
    // it.
    const Case cases[] = {{500, "DE", ""}, {200, "DEU", ""}, {200, "", ""}, {200, "de", "de"}};
    for (const Case& c : cases) {
        // A code that is already stored would skip the lookup, and Fetch would then wait in vain.
        TAHelp::Data().CountryCode.clear();
        status = c.status;
        body = std::string(R"({"status":"success","countryCode":")") + c.code + "\"}";
        // The data is saved even when the code is refused, so Fetch succeeds in all four cases.
        EXPECT_TRUE(Fetch());
        EXPECT_EQ(TAHelp::Data().CountryCode, c.stored) << c.status << " " << c.code;
    }
    const int asked = requests;
    std::filesystem::remove(FilePath("TAData"));
    TAHelp::FetchCountryCode();
    Frames(3);
    EXPECT_FALSE(HasFile("TAData"));
    EXPECT_EQ(requests, asked) << "a stored code makes no request";

    StartTrackers();
    size_t from = Mark();
    AppOpenTrackEvent().Trigger();
    // The stored code joins the player's properties at the next start.
    EXPECT_EQ(Params(TA("UserSet", {}, from)[0])["country_code"], "de");
}

} // namespace
