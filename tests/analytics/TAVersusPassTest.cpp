// The product-analytics versus and battle-pass events: the duel start set merged into the result,
// the versus economy variants, the season events, the pass events, and the promotion events' road.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/IPromotionAnalytics.h"
#include "analytics/AnalyticsTestSupport.h"
#include "analytics/TAPromotionAnalytics.h"
#include "core/track/PassTrackEvents.h"
#include "core/track/VersusTrackEvents.h"
#include "data/records/DataMng.h"
#include "league/PKActivityLogic.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "versus/PKGameCtrl.h"

using AnalyticsTest::EconomyCase;
using AnalyticsTest::Json;
using AnalyticsTest::Sent;
using Strings = std::vector<std::string>;

namespace {

// Fixture for a level 30 player with the trackers running. The versus logic is not created here,
// so a test that needs the duel level for a rank reward has to set it up itself.
class TAVersusPassTest : public AnalyticsTest::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        DataMng::Instance().PlayerData->MakeMissingIds();
        // Level 30 differs from each duel level used below, so the player's level and the duel's
        // level cannot be mistaken for each other in an event.
        DataMng::Instance().PlayerData->Level = 30;
        StartTrackers();
    }
    void TearDown() override {
        // The provider, the logic and the duel controller are global and outlive a test. If they
        // were left in place, a later test would start with a duel level or a provider it did not
        // ask for.
        PromotionAnalytics::Detach();
        LogicMng::Reset();
        PKGameCtrl::ResetInstance();
        AnalyticsFixture::TearDown();
    }
    std::vector<Json> TA(std::string_view name, size_t from) const {
        return Calls("ThinkingAnalytics", "Track", name, from);
    }
    /// "event type param amount [kind] level_kind playing_level_id" of each economy event from `from` on.
    Strings Economy(size_t from) const {
        // Each event is flattened to one line of text so that a table row can state it whole. A
        // win of 400 coins at streak level 2 in duel level 9 reads "cash_get pkWin 2 400 PK -9".
        Strings out;
        for (const Json& line : EconomyCalls(from)) {
            const std::string name = line["name"];
            const Json p = Params(line);
            // The amount's key is built from the event's name: cash_consume has
            // cash_consume_amount, and item_get has item_get_amount.
            std::string text = name + " " + p["type"].get<std::string>() + " " + p["param"].get<std::string>() + " " +
                               std::to_string(p[name + "_amount"].get<int>());
            // Item events name their kind and coin events do not, so a coin line is one word
            // shorter. A missing duel level is written as "-", to keep it apart from any number.
            if (p.contains("kind")) text += " " + p["kind"].get<std::string>();
            text += " " + p["level_kind"].get<std::string>() + " " +
                    (p.contains("playing_level_id") ? std::to_string(p["playing_level_id"].get<int>()) : "-");
            // Checked here for each event, so the expected texts below need not repeat the
            // player's level.
            EXPECT_EQ(p["level_id"], 30) << "the player's own level: " << text;
            out.push_back(text);
        }
        return out;
    }
};

TEST_F(TAVersusPassTest, VersusEconomyRecordsCarryPKAndMinusTheDuelLevel) {
    // The expected price is taken from the configuration, so the test still holds when that price
    // changes. The record's ReviveCount of 3 does not multiply it.
    const std::string revive = std::to_string(GameConfig::PK::ReviveCost);
    // Each row holds a label, a call that fills and triggers one record, and the texts expected
    // from it in order. The duel level is sent negated: PlayingLev 7 becomes -7. One record may
    // give several events, as the last row shows, where coins and shuffles are reported
    // separately.
    const EconomyCase cases[] = {
        {"entry fee",
         Sent<PKCostEntryFeeTrackEvent>([](auto& r) { r.PlayingLev = 7; r.StreakLevel = 3; r.Cash = 200; }),
         {"cash_consume pkStart 3 200 PK -7"}},
        {"streak kept for coins",
         Sent<PKCostReviveStreakLevelTrackEvent>([](auto& r) { r.PlayingLev = 8; r.StreakLevel = 4; r.Cash = 120; }),
         {"cash_consume pkStackRevive 4 120 PK -8"}},
        {"winnings",
         Sent<PKWinGameCashTrackEvent>([](auto& r) { r.PlayingLev = 9; r.StreakLevel = 2; r.Cash = 400; }),
         {"cash_get pkWin 2 400 PK -9"}},
        {"revive reports the configured price",
         Sent<PKReviveTrackEvent>([](auto& r) { r.LevelID = 11; r.ReviveCount = 3; }),
         {"cash_consume pkOutOfSpaceRevive PK " + revive + " PK -11"}},
        {"booster for coins",
         Sent<PKUseItemTrackEvent>([](auto& r) {
             r.PlayingLev = 6;
             r.itemType = ItemType::Hint;
             // This flag selects the event. With coins it is cash_consume with the cost, 60 here;
             // from stock it is item_consume with an amount of 1 and the item's kind.
             r.IsUseCash = true;
             r.CostCash = 60;
         }),
         {"cash_consume hint PK 60 PK -6"}},
        {"booster from stock",
         Sent<PKUseItemTrackEvent>([](auto& r) { r.PlayingLev = 6; r.itemType = ItemType::Undo; r.IsUseCash = false; }),
         {"item_consume undo PK 1 Undo PK -6"}},
        {"rank reward without the versus logic leaves the duel level out",
         Sent<PKCollectRankRewardsTrackEvent>([](auto& r) { r.Rank = 2; r.RewardCash = 500; r.ShuffleNum = 2; }),
         {"cash_get pkRank 2 500 PK -", "item_get pkRank 2 2 Shuffle PK -"}},
    };
    for (const EconomyCase& c : cases) {
        // The mark is taken before each trigger, so a case sees only its own events and not those
        // of the rows above it.
        const size_t from = Mark();
        c.trigger();
        EXPECT_EQ(Economy(from), c.expected) << c.what;
    }

    // With the versus logic, the rank reward reads the duel level it would play next.
    LogicMng::Instance().PKActivityLogic = std::make_shared<PKActivityLogic>();
    // The rank reward record has no duel level of its own. The value 12 set on the controller
    // comes back as -12, where the last table row had "-".
    PKGameCtrl::Instance().LevelID = 12;
    const size_t from = Mark();
    PKCollectRankRewardsTrackEvent r;
    r.Rank = 1;
    // Hint time is reported as the kind UnlimitedHint with the time, 30, as its amount. No coins
    // are set in this record, and the expected list has no cash_get.
    r.HintTime = 30;
    r.Trigger();
    EXPECT_EQ(Economy(from), Strings{"item_get pkRank 1 30 UnlimitedHint PK -12"});
}

// The start record fixes one set of values and the result record adds a second set behind it.
// Values that exist at both moments are given different numbers here, so each key shows which
// moment it was read at.
TEST_F(TAVersusPassTest, TheDuelResultCarriesTheStartSetThenTheEndSet) {
    auto& data = *DataMng::Instance().PKActivityData;
    // This count is sent as total_pk_times, 10, and is separate from play_num, which is expected
    // to be 1.
    data.TotalPlayCount = 10;
    data.WinningStreakLevel = 3;
    data.LosingStreakLevel = 1;
    LogicMng::Instance().PKActivityLogic = std::make_shared<PKActivityLogic>();
    PKGameCtrl& duel = PKGameCtrl::Instance();
    duel.LevelID = 5;
    // These fields describe the expected outcome and the recorded opponent, and they must be
    // filled before the start event, which stores them. The time 41.9 is sent as 41, so the
    // fraction is cut off and not rounded.
    duel.gameInfo.expPlayerWin = false;
    duel.gameInfo.expPlayerPlayTime = 41.9f;
    duel.gameInfo.expRobotPlayTime = 55.5f;
    // A recording that ended in Timeout replaces the opponent's time with -1, so the 55.5 set
    // above must not appear in the event.
    duel.GameRecordInfo.gameResult = GameRecordResult::Timeout;
    // The start is sent with 900 coins and the result with 1100, which separates start_cash from
    // finish_cash.
    DataMng::Instance().PlayerData->Cash = 900;

    PKLevelStartTrackEvent start;
    start.PlayingLev = 5;
    start.PKCost = 100;
    start.Trigger();
    DataMng::Instance().PlayerData->Cash = 1100;
    // Set after the start, these belong to the end of the duel. The single revive is reported as
    // out_of_cell_num 1.
    duel.selfGameResult = PKGameResult::Win;
    duel.hintNum = 2;
    duel.reviveCount = 1;
    size_t from = Mark();
    PKLevelResultTrackEvent result;
    result.PlayingLev = 5;
    result.Trigger();

    auto lines = TA("pk_level_result", from);
    ASSERT_EQ(lines.size(), 1u);
    // The order is part of the check. Keys up to start_undo_num belong to the start set, and those
    // from pk_result on to the end set. The item counts are ordered differently in the two: hint,
    // shuffle, undo at the start, but hint, undo, shuffle at the finish.
    EXPECT_EQ(ParamNames(lines[0]),
              (Strings{"level_id", "playing_level_id", "level_kind", "pk_cost", "play_num", "pk_streak_level",
                       "continuous_fail_num", "exp_result", "exp_play_time", "robot_type", "robot_play_time",
                       "duration_require", "board_num_require", "start_cash", "start_hint_num", "start_shuffle_num",
                       "start_undo_num", "pk_result", "board_left_num", "duration_consume", "out_of_cell_num",
                       "hint_num", "shuffle_num", "undo_num", "cash_consume_amount", "pk_income", "total_pk_times",
                       "finish_cash", "finish_hint_num", "finish_undo_num", "finish_shuffle_num"}))
        << "no level file id without the duel's level data";
    const Json p = Params(lines[0]);
    EXPECT_EQ(p["level_id"], 30);
    EXPECT_EQ(p["playing_level_id"], -5);
    EXPECT_EQ(p["level_kind"], "PK");
    EXPECT_EQ(p["play_num"], 1);
    EXPECT_EQ(p["pk_streak_level"], 3);
    EXPECT_EQ(p["continuous_fail_num"], 1);
    EXPECT_EQ(p["exp_result"], "lose");
    EXPECT_EQ(p["exp_play_time"], 41);
    EXPECT_EQ(p["robot_type"], "Timeout");
    EXPECT_EQ(p["robot_play_time"], -1) << "a recording that ended by time-out";
    // Only the type is checked for this key, not its value.
    EXPECT_EQ(TypeOf(lines[0], "duration_require"), "number");
    EXPECT_EQ(p["start_cash"], 900);
    EXPECT_EQ(p["pk_result"], "win");
    EXPECT_EQ(p["out_of_cell_num"], 1);
    EXPECT_EQ(p["hint_num"], 2);
    EXPECT_EQ(p["total_pk_times"], 10);
    EXPECT_EQ(p["finish_cash"], 1100);

    // A second result without a new start repeats the stored start set.
    duel.gameInfo.expPlayerWin = true;
    from = Mark();
    result.Trigger();
    // The expected win was switched to true just before this trigger, so "lose" can only come from
    // the set stored at the start.
    EXPECT_EQ(Params(TA("pk_level_result", from).at(0))["exp_result"], "lose");
}

TEST_F(TAVersusPassTest, SeasonEventsSendTheGroupOnlyWhenTheSeasonHasOne) {
    auto& data = *DataMng::Instance().PKActivityData;
    // Only the day is sent, as "20260302"; the time of 9:30 is dropped.
    data.RaceBeginTime = Orvane::DateTime(2026, 3, 2, 9, 30, 0);
    data.RaceTimes = 14;
    data.Score = 320;
    data.Rank = 4;
    // Games played and games won are different numbers, so a mix-up of the two keys would fail the
    // test.
    data.PlayCount = 9;
    data.WinCount = 6;

    size_t from = Mark();
    // The season has no group yet, and the exact key list below shows that the group's key is then
    // left out altogether instead of being sent as zero or null.
    PKJoinRankTrackEvent().Trigger();
    auto lines = TA("pk_activity_start", from);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(ParamNames(lines[0]), (Strings{"level_id", "activity_date", "activity_times"}));
    EXPECT_EQ(Params(lines[0])["activity_date"], "20260302");
    EXPECT_EQ(Params(lines[0])["activity_times"], 14);

    GroupInfo group;
    group.groupId = 77;
    // With the group stored, its id appears between the season's count and its score.
    data.group = group;
    from = Mark();
    PKActivityEndTrackEvent().Trigger();
    lines = TA("pk_activity_finish", from);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(ParamNames(lines[0]),
              (Strings{"level_id", "activity_date", "activity_times", "activity_group_id", "activity_score",
                       "activity_rank", "activity_pk_times", "activity_pk_wins"}));
    const Json p = Params(lines[0]);
    EXPECT_EQ(p["activity_group_id"], 77);
    EXPECT_EQ(p["activity_score"], 320);
    EXPECT_EQ(p["activity_rank"], 4);
    EXPECT_EQ(p["activity_pk_times"], 9);
    EXPECT_EQ(p["activity_pk_wins"], 6);
}

TEST_F(TAVersusPassTest, APassClaimSendsItsRewardsThenTheClaim) {
    BattlePassRewardTrackEvent claim;
    // Zero is treated differently by kind. The coin entry of 0 still sends a cash_get with amount
    // 0, while the freeze entry of 0 sends nothing, so three reward entries give two reward
    // events.
    claim.rewards[ItemKind::Cash] = 0;
    claim.rewards[ItemKind::Hint] = 2;
    claim.rewards[ItemKind::Freeze] = 0;
    claim.BattlePassId = "20260302";
    claim.BattlePassStage = 6;
    claim.BattlePassPrice = "4.99";
    // A claim that is not free gives the reward events the param "paid", besides is_free false in
    // the claim itself.
    claim.IsFree = false;
    claim.ChestNum = 1;
    claim.LeftTime = 3600;
    claim.OpenTime = 120;
    size_t from = Mark();
    claim.Trigger();
    Strings names;
    // The empty name takes in events of any name, so an unexpected extra event would also break
    // the comparison.
    for (const Json& line : Calls("ThinkingAnalytics", "Track", {}, from)) names.push_back(line["name"]);
    EXPECT_EQ(names, (Strings{"cash_get", "item_get", "battle_pass_claim"})) << "a coin entry of 0 still counts";
    auto lines = Calls("ThinkingAnalytics", "Track", {}, from);
    EXPECT_EQ(Params(lines[0])["cash_get_amount"], 0);
    EXPECT_EQ(Params(lines[0])["param"], "paid");
    EXPECT_EQ(Params(lines[1])["kind"], "Hint");
    EXPECT_EQ(Params(lines[1])["type"], "battlePass");
    EXPECT_EQ(ParamNames(lines[2]), (Strings{"battle_pass_id", "battle_pass_stage", "battle_pass_price", "is_free",
                                             "chest_num", "left_time", "level_id", "battle_pass_open_time"}));
    EXPECT_EQ(Params(lines[2]),
              (Json{{"battle_pass_id", "20260302"},
                    {"battle_pass_stage", 6},
                    {"battle_pass_price", "4.99"},
                    {"is_free", false},
                    {"chest_num", 1},
                    {"left_time", 3600},
                    {"level_id", 30},
                    {"battle_pass_open_time", 120}}));
}

TEST_F(TAVersusPassTest, ThePassPurchaseAndUnlockNameTheirSeason) {
    BattlePassBuyTrackEvent buy;
    buy.BattlePassId = "20260302";
    buy.BattlePassStage = 3;
    buy.BattlePassPrice = "4.99";
    buy.BattlePassBuyUI = BattlePassBuyUIFrom::OutOfTime;
    buy.LeftTime = 500;
    buy.OpenTime = 60;
    // The second record has another season id, stage and remaining time. Both are triggered before
    // anything is read, so values leaking from one event into the other would show.
    BattlePassUnlockTrackEvent unlock;
    unlock.BattlePassId = "20260309";
    unlock.BattlePassStage = 1;
    unlock.BattlePassPrice = "4.99";
    unlock.LeftTime = 600;
    unlock.OpenTime = 0;
    size_t from = Mark();
    buy.Trigger();
    unlock.Trigger();
    auto bought = TA("battle_pass_buy", from);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(Params(bought[0]), (Json{{"battle_pass_id", "20260302"},
                                       {"battle_pass_stage", 3},
                                       {"battle_pass_price", "4.99"},
                                       {"battle_pass_buy_ui", "OutOfTime"},
                                       {"left_time", 500},
                                       {"level_id", 30},
                                       {"battle_pass_open_time", 60}}));
    auto unlocked = TA("battle_pass_unlock", from);
    ASSERT_EQ(unlocked.size(), 1u);
    // The unlock has the same keys as the purchase except battle_pass_buy_ui, as its record is
    // given no buying screen.
    EXPECT_EQ(ParamNames(unlocked[0]), (Strings{"battle_pass_id", "battle_pass_stage", "battle_pass_price",
                                                "left_time", "level_id", "battle_pass_open_time"}));
    // An open time of 0 is a real value and is sent; it is not treated as absent.
    EXPECT_EQ(Params(unlocked[0])["battle_pass_open_time"], 0);
}

// Each type in the table is triggered with the plain base record, which has the right type but not
// the class its handler expects. The handler has to log its own error and send nothing. The error
// texts follow no single pattern: Storm logs "OnStorage", some start with a small letter, and
// several versus handlers log a class name without "On". They are compared literally, so a new
// checked subscription needs a row with its exact text.
TEST_F(TAVersusPassTest, EveryCheckedSubscriptionLogsItsOwnErrorForARecordOfTheWrongClass) {
    // Record type and the handler's error text; the start and fetch handlers check no class.
    const std::pair<std::string_view, const char*> subscriptions[] = {
        {TrackEventType::LevelStart, "OnLevelStart"}, {TrackEventType::LevelSucc, "OnLevelSucc"},
        {TrackEventType::LevelFailTimeout, "OnLevelFailTimeout"},
        {TrackEventType::LevelFailOutOfCell, "OnLevelFailOutOfCell"}, {TrackEventType::LevelQuit, "OnLevelQuit"},
        {TrackEventType::Shuffle, "OnShuffle"}, {TrackEventType::Hint, "OnHint"}, {TrackEventType::Freeze, "OnFreeze"},
        {TrackEventType::Undo, "OnUndo"}, {TrackEventType::AddTime, "OnAddTime"}, {TrackEventType::Storm, "OnStorage"},
        {TrackEventType::OutOfCellContinue, "OnOutOfCellContinue"},
        {TrackEventType::TimeoutContinue, "OnTimeoutContinue"}, {TrackEventType::RefillEnergy, "OnRefillEnergy"},
        {TrackEventType::ExchangeItem, "OnExchangeItem"}, {TrackEventType::IAPBuySucc, "onIAPBuySucc"},
        {TrackEventType::PlayerInit, "OnPlayerInit"}, {TrackEventType::DailyReward, "onDailyReward"},
        {TrackEventType::StarChestReward, "OnStarChestReward"},
        {TrackEventType::LevelChestReward, "OnLevelChestReward"},
        {TrackEventType::RewardedAdReward, "onRewardedAdReward"}, {TrackEventType::RankReward, "onRankReward"},
        {TrackEventType::RateReward, "onRateReward"}, {TrackEventType::UpdateVersionReward, "OnUpdateVersionReward"},
        {TrackEventType::ATTReward, "onATTReward"}, {TrackEventType::InterstitialAd, "OnInterstitialAd"},
        {TrackEventType::AdImpressionData, "OnAdImpressionData"}, {TrackEventType::OpenShopUI, "OnOpenShopUI"},
        {TrackEventType::ClickShopItem, "OnClickShopItem"}, {TrackEventType::OpenLimitedSaleUI, "OnOpenLimitedSaleUI"},
        {TrackEventType::ClickLimitedSaleItem, "OnClickLimitedSaleItem"},
        {TrackEventType::OpenRemoveAdUI, "OnOpenRemoveAdUI"}, {TrackEventType::ClickRemoveAdItem, "OnClickRemoveAdItem"},
        {TrackEventType::OpenSimpleShopUI, "OnOpenSimpleShopUI"},
        {TrackEventType::ClickSimpleShopItem, "OnClickSimpleShopItem"},
        {TrackEventType::ClickRemoveAdItemInMain, "OnClickRemoveAdItemInMain"},
        {TrackEventType::OpenPiggyBankUI, "OnOpenPiggyBankUI"},
        {TrackEventType::ClickPiggyBankItem, "OnClickPiggyBankItem"}, {TrackEventType::SyncSave, "OnSyncSave"},
        {TrackEventType::SyncLoad, "OnSyncLoad"}, {TrackEventType::DailyRewardOpen, "OnDailyRewardOpen"},
        {TrackEventType::DailyRewardRVClick, "OnDailyRewardRVClick"},
        {TrackEventType::BattlePassReward, "OnBattlePassReward"}, {TrackEventType::BattlePassOpen, "OnBattlePassOpen"},
        {TrackEventType::BattlePassClick, "OnBattlePassClick"}, {TrackEventType::BattlePassBuy, "OnBattlePassBuy"},
        {TrackEventType::BattlePassUnlock, "OnBattlePassUnlock"}, {TrackEventType::PKRevive, "PKReviveTrackEvent"},
        {TrackEventType::PKCollectRankRewards, "PKCollectRankRewardsTrackEvent"},
        {TrackEventType::PKWinGameCash, "PKWinGameCashTrackEvent"},
        {TrackEventType::PKCostEntryFee, "OnPKCostEntryFeeTrackEvent"},
        {TrackEventType::PKCostReviveStreakLevel, "PKCostReviveStreakLevelTrackEvent"},
        {TrackEventType::PKUseItem, "PKUseItemTrackEvent"}, {TrackEventType::PKLevelStart, "OnPKLevelStart"},
        {TrackEventType::PKLevelResult, "PKLevelResultTrackEvent"}, {TrackEventType::PKJoinRank, "PKJoinRankTrackEvent"},
        {TrackEventType::PKActivityEnd, "PKActivityEndTrackEvent"},
    };
    for (const auto& [type, handler] : subscriptions) {
        // The captured log is emptied for each type; otherwise an error logged by an earlier
        // handler could satisfy a later check.
        log.Clear();
        const size_t from = Mark();
        Orvane::Track::TrackEvent(type).Trigger();
        // The expected message is the handler's text, then " Error Type:", then the type. The type
        // is a string_view, which needs the explicit conversion before it can be joined to a
        // string.
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, std::string(handler) + " Error Type:" + std::string(type)))
            << type;
        // All events since the mark are collected, whatever their name, so a handler that sent
        // something before noticing the wrong class would be caught. PlayerInit is the one type
        // expected to do so.
        Strings sent;
        for (const Json& line : Calls("ThinkingAnalytics", "Track", {}, from)) sent.push_back(line["name"]);
        // The first start sends its install event before it checks the record.
        EXPECT_EQ(sent, type == TrackEventType::PlayerInit ? Strings{"app_install"} : Strings{}) << type;
    }
}

TEST_F(TAVersusPassTest, PromotionEventsReachTheClientWithTheirTypes) {
    auto provider = std::make_shared<TAPromotionAnalytics>();
    // The provider stays attached until TearDown detaches it, so a failed ASSERT below, which
    // leaves the test early, does not leave it behind.
    PromotionAnalytics::Attach(provider);
    size_t from = Mark();
    PromotionAnalytics::Track("ad_cp_clear_click", {{"app", "Brightfold"}, {"ad_name", "spring"}, {"ad_pos", 2}});
    // Three values that need care: a string that looks like a list is passed on as it is, a real
    // list is turned into the text "[1,2]", and a null value loses its key.
    PromotionAnalytics::Track("ad_cp_clear_impression",
                              {{"apps", R"(["a","b"])"}, {"nested", Json::array({1, 2})}, {"gone", nullptr}});
    auto click = TA("ad_cp_clear_click", from);
    ASSERT_EQ(click.size(), 1u);
    EXPECT_EQ(Params(click[0]), (Json{{"app", "Brightfold"}, {"ad_name", "spring"}, {"ad_pos", 2}}));
    // The number must arrive as an integer and not as text, which a comparison of names alone
    // would not reveal.
    EXPECT_EQ(TypeOf(click[0], "ad_pos"), "integer");
    auto shown = TA("ad_cp_clear_impression", from);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Params(shown[0]), (Json{{"apps", R"(["a","b"])"}, {"nested", "[1,2]"}}));
}

} // namespace
