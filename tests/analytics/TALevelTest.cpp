// The product-analytics level events: the stored start set merged into the end event, and the
// banner counts collected during the attempt.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdMng.h"
#include "analytics/AnalyticsTestSupport.h"
#include "core/track/LevelTrackEvents.h"
#include "board/HintLogic.h"
#include "data/records/DataMng.h"
#include "data/records/LevelStatLogic.h"
#include "shell/LogicMng.h"

using AnalyticsTest::Json;
using Strings = std::vector<std::string>;

namespace {

/// An ad back-end that hands over the banner records queued by the test, then starts afresh.
class BannerRecordingAd : public Orvane::Ad::IAdInterface {
public:
    // Filled directly by a test through its `banners` pointer.
    std::vector<Orvane::Ad::BannerRecord> queued;
    void Init(bool, bool, bool, const std::string&) override {}
    bool IsInit() override { return true; }
    void ShowBanner() override {}
    void HideBanner() override {}
    // The co_return makes this a coroutine, so the caller gets a task to await whose result is
    // false.
    Engine::Task<bool> ShowInterstitial() override { co_return false; }
    Engine::Task<bool> ShowRewarded() override { co_return false; }
    bool IsRewardedAvailable() override { return false; }
    bool IsHighValueRewardedAvailable() override { return false; }
    // The exchange returns the queue and leaves an empty one behind in a single step. A second
    // fetch gets nothing, so impressions are not counted again at the next level end.
    Orvane::Ad::BannerRecords FetchAndResetRecords() override { return std::exchange(queued, {}); }
};

// Follows one attempt through the tracker: a start event stores a set of values, and the end event
// sends that set followed by its own values. SetUp installs the fake ad back-end that supplies the
// banner records, and TearDown takes it out again.
class TALevelTest : public AnalyticsTest::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        DataMng::Instance().PlayerData->MakeMissingIds();
        DataMng::Instance().PlayerData->Level = 5;
        StartTrackers();
        auto ad = std::make_unique<BannerRecordingAd>();
        // Taken before the move, since AdMng owns the back-end from then on. The pointer is valid
        // until TearDown resets it.
        banners = ad.get();
        AdMng::Instance().ad = std::move(ad);
    }
    void TearDown() override {
        // AdMng and LogicMng outlive a test, so what was installed in them is removed here, before
        // the base class cleans up. `banners` dangles from this point on.
        AdMng::Instance().ad.reset();
        LogicMng::Reset();
        AnalyticsFixture::TearDown();
    }
    std::vector<Json> TA(std::string_view name, size_t from) const {
        return Calls("ThinkingAnalytics", "Track", name, from);
    }
    static void Start(int cash, int energy) {
        // The start values have two sources: cash is read from the player record, so it must be
        // set before the trigger, while the energy travels on the event.
        DataMng::Instance().PlayerData->Cash = cash;
        LevelStartTrackEvent start;
        start.StartEnergy = energy;
        start.Trigger();
    }
    BannerRecordingAd* banners = nullptr;
};

TEST_F(TALevelTest, EachEndRecordSendsItsEventOnce) {
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { LevelSuccTrackEvent().Trigger(); }, "level_succ"},
        {[] { LevelFailTimeoutTrackEvent().Trigger(); }, "level_fail_timeout"},
        {[] { LevelFailOutOfCellTrackEvent().Trigger(); }, "level_fail_out_of_cell"},
        {[] { LevelQuitTrackEvent().Trigger(); }, "level_quit"},
    };
    for (const auto& [send, name] : cases) {
        SCOPED_TRACE(name);
        size_t from = Mark();
        send();
        Strings names;
        // All tracked events are collected, whatever their name, so an end that sent a second
        // event would fail as well.
        for (const Json& line : Calls("ThinkingAnalytics", "Track", {}, from)) names.push_back(line["name"]);
        EXPECT_EQ(names, Strings{name});
    }
}

TEST_F(TALevelTest, AnEndWithoutAStartSendsOnlyTheEndSet) {
    size_t from = Mark();
    LevelQuitTrackEvent quit;
    quit.FinishEnergy = 2;
    quit.Trigger();
    auto lines = TA("level_quit", from);
    ASSERT_EQ(lines.size(), 1u);
    const Json p = Params(lines[0]);
    EXPECT_FALSE(p.contains("start_cash"));
    // Even level_id is missing: it belongs to the stored start set and is not looked up again at
    // the end.
    EXPECT_FALSE(p.contains("level_id"));
    EXPECT_EQ(p["finish_energy"], 2);
    // exp_star is the first key of the end set, so nothing stands before it when there is no start
    // set.
    EXPECT_EQ(ParamNames(lines[0]).front(), "exp_star");
}

TEST_F(TALevelTest, TheEndCarriesTheLatestStartThenTheEndValues) {
    Start(300, 5);
    Start(250, -1); // a restart replaces the stored set
    // Changed after the start so that the two readings can be told apart: start_cash stays 250
    // while finish_cash is 180.
    DataMng::Instance().PlayerData->Cash = 180;
    size_t from = Mark();
    LevelSuccTrackEvent succ;
    succ.FinishEnergy = 4;
    succ.Trigger();
    auto lines = TA("level_succ", from);
    ASSERT_EQ(lines.size(), 1u);
    const Json p = Params(lines[0]);
    EXPECT_EQ(p["start_cash"], 250);
    // A negative energy is passed on as given, neither left out nor raised to 0.
    EXPECT_EQ(p["start_energy"], -1);
    EXPECT_EQ(p["finish_cash"], 180);
    EXPECT_EQ(p["finish_energy"], 4);
    EXPECT_EQ(p["level_id"], 5);
    const Strings names = ParamNames(lines[0]);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "level_id");
    // Gives the position of a key in the sent order, or names.size() when the key is missing.
    auto at = [&](const std::string& key) { return std::find(names.begin(), names.end(), key) - names.begin(); };
    EXPECT_LT(at("is_test_game_play_speed"), at("exp_star")) << "the start set comes first";
    EXPECT_EQ(names.back(), "level_file_id");
    // Compares the recorded types of two flags with each other, so they must be sent in the same
    // form, whichever it is.
    EXPECT_EQ(TypeOf(lines[0], "is_internet_reachable"), TypeOf(lines[0], "is_plan_change_time"));

    // A second end without a new start repeats the stored start values.
    from = Mark();
    LevelQuitTrackEvent().Trigger();
    EXPECT_EQ(Params(TA("level_quit", from).at(0))["start_cash"], 250);
}

TEST_F(TALevelTest, WithTheStatisticsTheEventHoldsBothSetsInOrder) {
    auto& logic = LogicMng::Instance();
    // The level statistics are installed and initialised before the start event, so they see the
    // whole attempt, including the hint used below.
    logic.LevelStatLogic = std::make_shared<LevelStatLogic>();
    logic.LevelStatLogic->Init();
    // An aliasing shared_ptr built on an empty one: it points at the singleton but owns nothing.
    // LogicMng::Reset can drop it without deleting an object that is not its own.
    logic.HintLogic = std::shared_ptr<HintLogic>(std::shared_ptr<HintLogic>(), &HintLogic::Instance());
    Start(100, 5);
    HintTrackEvent hint;
    hint.IsUseCash = false;
    hint.Trigger();
    size_t from = Mark();
    LevelSuccTrackEvent().Trigger();
    auto lines = TA("level_succ", from);
    ASSERT_EQ(lines.size(), 1u);
    // The full list is compared, so a key that is added, renamed or moved in either set has to be
    // changed here too.
    EXPECT_EQ(ParamNames(lines[0]),
              (Strings{"level_id", "playing_level_id", "level_diff", "start_cash", "start_hint_num",
                       "start_freeze_num", "start_shuffle_num", "start_undo_num", "start_add_time_num",
                       "start_storm_num", "start_energy", "plan_group", "is_ease_for_every_failure",
                       "is_plan_change_time", "is_test_game_play_speed", "duration_require", "target_num_require",
                       "board_num_require", "exp_star", "play_num", "target_left_num", "board_left_num",
                       "duration_consume", "hint_num", "freeze_num", "shuffle_num", "undo_num", "add_time_num",
                       "storm_num", "out_of_cell_num", "timeout_num", "star_num", "cash_consume_amount",
                       "finish_cash", "finish_hint_num", "finish_freeze_num", "finish_shuffle_num",
                       "finish_undo_num", "finish_add_time_num", "finish_storm_num", "finish_energy",
                       "unlimited_hint_num", "unlimited_undo_num", "unlimited_shuffle_num", "unlimited_freeze_num",
                       "unlimited_storm_num", "unlimited_add_time_num", "is_internet_reachable", "level_file_id"}));
    EXPECT_EQ(Params(lines[0])["hint_num"], 1) << "the statistics already count the attempt's booster";
}

TEST_F(TALevelTest, BannerImpressionsAreCountedPerTierUntilTheNextEnd) {
    Start(100, 5);
    // Queued after the start, within the running attempt. level_1 appears three times, from
    // unit-a, unit-b and unit-c, so its count is 3 and the last unit, unit-c, is the one reported.
    // level_2 appears once, with unit-x. The tiers are mixed here, which shows that they are
    // counted apart.
    banners->queued = {{"unit-a", "level_1"}, {"unit-x", "level_2"}, {"unit-b", "level_1"}, {"unit-c", "level_1"}};
    size_t from = Mark();
    LevelFailTimeoutTrackEvent().Trigger();
    auto lines = TA("level_fail_timeout", from);
    ASSERT_EQ(lines.size(), 1u);
    Strings names = ParamNames(lines[0]);
    // Checked first, because names.end() - 4 is only valid with at least four keys.
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(Strings(names.end() - 4, names.end()),
              (Strings{"level_1_num", "level_1_ad_unit_id", "level_2_num", "level_2_ad_unit_id"}));
    const Json p = Params(lines[0]);
    EXPECT_EQ(p["level_1_num"], 3);
    EXPECT_EQ(p["level_1_ad_unit_id"], "unit-c");
    EXPECT_EQ(p["level_2_num"], 1);
    EXPECT_EQ(p["level_2_ad_unit_id"], "unit-x");

    from = Mark();
    // Nothing was queued since the last end, and the fetch there emptied the list, so this event
    // must not repeat the earlier counts.
    LevelFailOutOfCellTrackEvent().Trigger();
    lines = TA("level_fail_out_of_cell", from);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(ParamNames(lines[0]).back(), "level_file_id") << "no banner keys without impressions";
}

} // namespace
