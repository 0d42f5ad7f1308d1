// Battle-pass economy: banking points into steps and the bonus bank, claims, the settlement, the
// weekly toy and the authored pass tables.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../data/RecordTestSupport.h"
#include "core/track/TrackEventMng.h"
#include "data/records/PlayerData.h"
#include "data/tables/ChestTypeTable.h"
#include "data/tables/GoldenPassBankTable.h"
#include "data/tables/GoldenPassItemTable.h"
#include "data/tables/GoldenPassWeightTable.h"
#include "levels/ToyItems.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/GameConfig.h"
#include "PassTestSupport.h"

namespace PassTest {
namespace {

using Orvane::Track::TrackEvent;
using Orvane::Track::TrackEventListener;
using Orvane::Track::TrackEventMng;

// Runs the pass logic in a running season on the authored tables, unless a test swaps in small
// ones with UseSteps or UseBank. Those helpers change the live logic and table objects, so they
// must come before the call under test. Events are kept by name in `records`, in order of arrival.
class GoldenPassEconomyTest : public PassFixture {
protected:
    void SetUp() override {
        PassFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartRunningSeason());
        for (const char* name : {"BattlePassUnlock", "BattlePassReward"})
            TrackEventMng::Instance().AddEventListener(
                name, TrackEventListener(this, [this, name](const TrackEvent& record) {
                    records[name].push_back(record.ToJson());
                }));
    }

    // Builds a table row from text cells in column order: id, step, points needed, level group,
    // reward group, item type, amount. The views borrow from `cells`, so the strings have to live
    // until the row is made.
    static GoldenPassLogic::StepRow Row(int step, int keyNum, int group, int type, int amount) {
        const std::string cells[] = {"0", std::to_string(step), std::to_string(keyNum),
                                     std::to_string(Record().LevelGroup), std::to_string(group),
                                     std::to_string(type), std::to_string(amount)};
        std::vector<std::string_view> views(std::begin(cells), std::end(cells));
        return std::make_shared<const GoldenPassElement>(views);
    }
    /// Steps 0..keyNums.size()-1 of the season's level group; every free cell 10 coins, every
    /// pass cell one hint.
    static void UseSteps(const std::vector<int>& keyNums) {
        GoldenPassLogic& pass = Pass();
        pass.normalGroupTable.clear();
        pass.passGroupTable.clear();
        for (int s = 0; s < static_cast<int>(keyNums.size()); ++s) {
            // Both tracks get a row for the same step at the same cost. The index in each vector
            // equals the step number, which lets a test replace step 1 by writing element 1.
            pass.normalGroupTable.push_back(Row(s, keyNums[s], GoldenPassLogic::getRewardGroup(), 1, 10));
            pass.passGroupTable.push_back(Row(s, keyNums[s], GoldenPassLogic::getPassRewardGroup(), 10, 1));
        }
    }
    // Puts one bank row under the record's CPassGroup, the key by which the logic finds its bank.
    // `max` caps BonusCash and `exchange` is the coins in one chest: at 20, a bank of 40 settles
    // as 2 chests.
    static void UseBank(int max, int exchange) {
        const std::string cells[] = {std::to_string(Record().CPassGroup), "1", std::to_string(max),
                                     std::to_string(exchange)};
        std::vector<std::string_view> views(std::begin(cells), std::end(cells));
        GameTable::GetTable<GoldenPassBankTable>()->ElementList[Record().CPassGroup] =
            std::make_shared<const GoldenPassBankElement>(views);
    }
    static PlayerData& Player() { return *DataMng::Instance().PlayerData; }

    std::map<std::string, std::vector<nlohmann::ordered_json>> records;
};

TEST_F(GoldenPassEconomyTest, BankingClimbsStepsUntilThePointsRunShortAndWritesOnce) {
    UseSteps({0, 3, 3, 4, 4, 5, 5, 20, 6, 6});
    Record().Step = 4;
    Record().Score = 3;
    Record().Save();
    Pass().initGame();
    // Created after the Save above, so that only the write made by the banking is counted.
    RecordTest::FileReplacements replaced;
    // 3 + 9 = 12 points. Step 5 costs 5 and leaves 7, step 6 costs 5 and leaves 2, step 7 costs 20
    // and stops the climb. Two steps mean two unlock events but a single write of the record.
    Pass().UpdateGameScoreAdd(9);
    EXPECT_EQ(Record().Step, 6);
    EXPECT_EQ(Record().Score, 2);
    EXPECT_EQ(replaced.Of("PassData.dat"), 1);
    ASSERT_EQ(records["BattlePassUnlock"].size(), 2u);
    EXPECT_EQ(records["BattlePassUnlock"][0]["BattlePassStage"], 5);
    EXPECT_EQ(records["BattlePassUnlock"][1]["BattlePassStage"], 6);
    EXPECT_EQ(records["BattlePassUnlock"][1]["BattlePassPrice"], "4.99");

    // Reading the record back from disk shows that the one write held the final step and score,
    // not a state from the middle of the climb.
    Restart();
    EXPECT_EQ(Record().Step, 6);
    EXPECT_EQ(Record().Score, 2);
}

TEST_F(GoldenPassEconomyTest, PastTheLastStepPointsFillTheBankUpToItsCapacity) {
    UseSteps({0, 3, 3, 4, 4, 5, 5, 20, 6, 6});
    UseBank(100, 5);
    Record().Step = 9;
    Record().Score = 27;
    Record().BonusCash = 95;
    Record().Save();
    Pass().initGame();
    // Adding 0 still works off the stored 27 points: 20 of them lift the bank from 95 to its cap
    // of 100, and the other 7 stay in Score.
    Pass().UpdateGameScoreAdd(0);
    EXPECT_EQ(Record().BonusCash, 100);
    EXPECT_EQ(Record().Score, 7);
    EXPECT_TRUE(Pass().isBonusFull());
    EXPECT_TRUE(Pass().IsBonusFull());

    Pass().initGame();
    // This time the bank is full before banking starts, so the 7 + 4 = 11 points have nowhere to
    // go and Score falls to 0 instead of piling up.
    Pass().UpdateGameScoreAdd(4);
    EXPECT_EQ(Record().Score, 0);
    EXPECT_EQ(Record().BonusCash, 100);
    EXPECT_EQ(Pass().gameScore, 0);
    Restart();
    EXPECT_EQ(Record().Score, 0);
}

TEST_F(GoldenPassEconomyTest, WithoutABankRowTheBankCountsAsFull) {
    GameTable::GetTable<GoldenPassBankTable>()->ElementList.clear();
    // A missing row gives a capacity of 0, which even an empty bank reaches. As with a full bank,
    // none of the 5 + 3 points stays in Score.
    EXPECT_EQ(Pass().getBonusMax(), 0);
    EXPECT_TRUE(Pass().isBonusFull());
    Record().Score = 5;
    Pass().initGame();
    Pass().UpdateGameScoreAdd(3);
    EXPECT_EQ(Record().Score, 0);
}

TEST_F(GoldenPassEconomyTest, ALevelFromAnEndedSeasonOrBelowTheUnlockLevelBanksNothing) {
    // Steps of 100 points keep these small sums from climbing, so Score alone shows whether
    // anything was banked.
    UseSteps({0, 100, 100});
    Record().Score = 1;
    Record().Save();
    Pass().initGame();
    // The season ends during the level and the next one has begun by the win.
    SetUtcNow(Record().EndTime + Orvane::TimeSpan::FromSeconds(3600));
    // initGame ran in the season that has since ended, so the points belong to neither the old
    // record nor the new season and Score stays 1.
    Pass().UpdateGameScoreAdd(5);
    EXPECT_EQ(Record().Score, 1);

    SetUtcNow(Utc(2023, 5, 20, 11, 0, 0));
    SetLevel(10);
    Pass().initGame();
    Pass().UpdateGameScoreAdd(5);
    EXPECT_EQ(Record().Score, 1);
    // Only the level changes, with no new initGame, and the same call now banks 1 + 5 = 6. The
    // unlock level is thus checked when points are banked.
    SetLevel(11);
    Pass().UpdateGameScoreAdd(5);
    EXPECT_EQ(Record().Score, 6);
}

TEST_F(GoldenPassEconomyTest, TheLevelControllerBanksItsCollectedPointsDoubledInDoubleTime) {
    GameCtrl& ctrl = GameCtrl::Instance();
    ctrl.pass = LogicMng::Instance().GoldenPassLogic;
    ctrl.goldenPassScore = 0;
    ctrl.AddGoldenPassScore();
    EXPECT_EQ(ctrl.goldenPassScore, 1);
    // One point was collected at the normal rate; the two calls after this add 2 each, so the
    // controller holds 1 + 2 + 2 = 5.
    Player().AddUnlimitedItemTime(ItemType::DoubleWeekly, 30);
    EXPECT_TRUE(Pass().IsInWeeklyDoubleTime());
    EXPECT_GT(Pass().GetDoubleTimeLeft(), 0);
    ctrl.AddGoldenPassScore();
    ctrl.AddGoldenPassScore();
    EXPECT_EQ(ctrl.goldenPassScore, 5);
    Pass().InitGame();
    // Without an argument the points come from the level controller. Of the 5, step 1 takes 3 and
    // 2 remain.
    Pass().UpdateGameScoreAdd();
    // Step 1 of the authored table needs 3.
    EXPECT_EQ(Record().Step, 1);
    EXPECT_EQ(Record().Score, 2);
    // The controller is a singleton; left alone, it would carry this pass logic and score into the
    // next test.
    GameCtrl::ResetInstance();
}

TEST_F(GoldenPassEconomyTest, AnActiveCellGrantsOnceWithItsMaskInTheSameWrite) {
    Record().Step = 3;
    Record().Save();
    // Step 3 of the authored free track: 70 coins.
    ASSERT_EQ(Pass().getRewardStatusByStep(3), RewardStates::Active);
    EXPECT_EQ(Pass().getRewardStatusByStep(4), RewardStates::Lock);
    EXPECT_EQ(Pass().getStepRewardStatus(4), RewardStates::NotActive);
    const int cash = Player().Cash;
    RecordTest::FileReplacements playerWrites, passWrites;
    Pass().claimReward(3, false, false);
    EXPECT_EQ(Player().Cash, cash + 70);
    // Bit n of the mask stands for step n, so claiming step 3 alone gives 8.
    EXPECT_EQ(Record().RewardsClaimStatus, 1 << 3);
    // Coins and claim mask live in two files. Each must be written exactly once per claim, for an
    // extra write would expose a half-finished state to a kill.
    EXPECT_EQ(playerWrites.Of("PlayerData.dat"), 1);
    EXPECT_EQ(passWrites.Of("PassData.dat"), 1);
    EXPECT_EQ(Pass().getRewardStatusByStep(3), RewardStates::Got);
    ASSERT_EQ(records["BattlePassReward"].size(), 1u);
    EXPECT_EQ(records["BattlePassReward"][0]["BattlePassStage"], 3);
    EXPECT_EQ(records["BattlePassReward"][0]["IsFree"], true);
    EXPECT_EQ(records["BattlePassReward"][0]["rewards"], nlohmann::ordered_json({{"Cash", 70}}));
    // The season is still running, so time is left; a claim made by the settlement reports 0 for
    // the bank instead.
    EXPECT_GT(records["BattlePassReward"][0]["LeftTime"].get<int>(), 0);

    // The cell is already Got, so a repeated claim changes neither the coins nor the events.
    Pass().claimReward(3, false, false);
    EXPECT_EQ(Player().Cash, cash + 70);
    EXPECT_EQ(records["BattlePassReward"].size(), 1u);
    // Without the ticket the pass cell is locked and grants nothing.
    Pass().claimReward(3, true, false);
    EXPECT_EQ(Record().PassRewardsClaimStatus, 0);
    Restart();
    EXPECT_EQ(Player().Cash, cash + 70);
    EXPECT_EQ(Record().RewardsClaimStatus, 1 << 3);
}

TEST_F(GoldenPassEconomyTest, AChestCellWithoutItsChestRowGrantsNothingButIsSpent) {
    UseSteps({0, 3});
    // A type above 100 means a chest whose id is the type minus 100, so 150 asks for chest 50,
    // which the chest table lacks.
    Pass().normalGroupTable[1] = Row(1, 3, GoldenPassLogic::getRewardGroup(), 150, 0);
    Record().Step = 1;
    Record().Save();
    EXPECT_EQ(Pass().getStepChestId(1, false), 50);
    const int cash = Player().Cash;
    // `auto` makes a copy here. A reference would compare the inventory with itself and never
    // fail.
    const auto items = Player().ItemNums;
    Pass().claimReward(1, false, false);
    EXPECT_EQ(Player().Cash, cash);
    EXPECT_EQ(Player().ItemNums, items);
    EXPECT_EQ(Pass().getRewardStatusByStep(1), RewardStates::Got);
    // The missing chest is logged once. The second claim stops at the spent cell before it looks
    // for the chest, so the count stays at 1.
    EXPECT_EQ(log.Count("chest 50"), 1u);
    Pass().claimReward(1, false, false);
    EXPECT_EQ(log.Count("chest 50"), 1u);
}

TEST_F(GoldenPassEconomyTest, AnAuthoredChestCellGrantsTheChestsContents) {
    // Step 10 of the authored free track is chest 1: 200 coins, a shuffle and a hint.
    Record().Step = 10;
    Record().Save();
    ASSERT_EQ(Pass().getStepChestId(10, false), 1);
    const int cash = Player().Cash, shuffles = Player().ShuffleNum(), hints = Player().HintNum();
    Pass().claimReward(10, false, false);
    EXPECT_EQ(Player().Cash, cash + 200);
    EXPECT_EQ(Player().ShuffleNum(), shuffles + 1);
    EXPECT_EQ(Player().HintNum(), hints + 1);
}

TEST_F(GoldenPassEconomyTest, TheSettlementGrantsEveryActiveCellOnceAndTheBankOnlyWithTheTicket) {
    for (bool ticket : {true, false}) {
        SCOPED_TRACE(ticket);
        // Every field is set again in each round, because the round before has claimed the cells,
        // set gotReward and restarted the game.
        UseSteps({0, 3, 3, 4, 4});
        UseBank(1000, 20);
        Record().Step = 3;
        Record().RewardsClaimStatus = 1 << 1;  // free cell 1 already claimed
        Record().passTicket = ticket;
        Record().PassRewardsClaimStatus = ticket ? 1 : 0;
        Record().BonusCash = 40;
        Record().gotReward = false;
        Record().Save();
        // Steps 0 to 3 are reached. The free track has cells 0, 2 and 3 open; with the ticket the
        // pass track adds 1, 2 and 3, as its cell 0 is marked claimed by mask 1. That makes 6, or
        // 3 without the ticket.
        EXPECT_EQ(Pass().getAllRewardActiveCount(-1), ticket ? 6 : 3);
        const std::vector<RewardData> shown = Pass().getResultStepRewards(false);
        ASSERT_EQ(shown.size(), ticket ? 2u : 1u);
        // Rewards of one kind are merged into one entry: three free cells of 10 coins appear as a
        // single 30.
        EXPECT_EQ(shown[0].type, RewardType::Cash);
        EXPECT_EQ(shown[0].count, 30);
        if (ticket) {
            EXPECT_EQ(shown[1].count, 3);  // hints of pass cells 1, 2, 3
        }

        const int cash = Player().Cash, hints = Player().HintNum();
        records.clear();
        Pass().getResultRewardsToPlayer();
        EXPECT_EQ(Player().Cash, cash + 30 + (ticket ? 40 : 0));
        EXPECT_EQ(Player().HintNum(), hints + (ticket ? 3 : 0));
        EXPECT_TRUE(Record().gotReward);
        // Bits 0 to 3 are set, and no more: step 4 was not reached and must not be marked as
        // claimed.
        EXPECT_EQ(Record().RewardsClaimStatus, 0xf);
        // The payout leaves the bank amount in the record, so gotReward is what keeps a second
        // settlement from paying the 40 coins again.
        EXPECT_EQ(Record().BonusCash, 40);
        // One event for each cell granted, 3 free and 3 pass, plus one for the bank.
        EXPECT_EQ(records["BattlePassReward"].size(), ticket ? 7u : 3u);
        if (ticket) {
            const auto& bank = records["BattlePassReward"].back();
            // The steps run from 0 to 4, so the bank is reported as stage 5, one past the last. 40
            // coins at 20 a chest give 2 chests.
            EXPECT_EQ(bank["BattlePassStage"], 5);
            EXPECT_EQ(bank["ChestNum"], 2);
            EXPECT_EQ(bank["LeftTime"], 0);
            EXPECT_EQ(bank["rewards"], nlohmann::ordered_json({{"Cash", 40}}));
        }
        EXPECT_TRUE(Pass().getResultStepRewards(false).empty());
        // With `true` the list still includes cells that are already claimed, so rewards can be
        // shown after they were granted.
        EXPECT_EQ(Pass().getResultStepRewards(true).size(), ticket ? 2u : 1u);

        Pass().getResultRewardsToPlayer();
        EXPECT_EQ(Player().Cash, cash + 30 + (ticket ? 40 : 0));
        Restart();
        EXPECT_EQ(Player().Cash, cash + 30 + (ticket ? 40 : 0));
        EXPECT_TRUE(Record().gotReward);
    }
}

TEST_F(GoldenPassEconomyTest, StepTablesFollowTheRewardGroupAndTheLevelGroup) {
    struct Case {
        bool cheap;
        int plan;
        int group;
    };
    // The cheap price takes the odd group just below the even group of the normal price: plan 1
    // gives 5 or 6, plan 2 gives 1 or 2, plan 3 gives 7 or 8. Plans 0 and 4 fall on the remaining
    // pair, 3 and 4.
    for (const Case& c : {Case{false, 1, 6}, Case{false, 2, 2}, Case{false, 3, 8}, Case{false, 4, 4},
                          Case{true, 1, 5}, Case{true, 2, 1}, Case{true, 3, 7}, Case{true, 0, 3}}) {
        SCOPED_TRACE(c.plan);
        SetRemote({{"IsPriceCheap", c.cheap}, {"TimeItemPlan", c.plan}});
        EXPECT_EQ(GoldenPassLogic::getRewardGroup(), c.group);
        EXPECT_EQ(GoldenPassLogic::getPassRewardGroup(), c.group + 10);
    }
    Pass().initPassGroupData();
    EXPECT_EQ(Pass().levelGroup, (std::vector<int>{1, 100}));
    // Takes the highest group start that does not exceed the level: 99 still belongs to group 1,
    // while 100 and 250 belong to group 100.
    for (auto [level, group] : {std::pair{11, 1}, std::pair{99, 1}, std::pair{100, 100}, std::pair{250, 100}}) {
        SetLevel(level);
        EXPECT_EQ(Pass().computeLevelGroup(), group);
    }
    // The player is at level 250 by now, yet the record keeps the group its season began with, so
    // the steps do not change under a running season.
    EXPECT_EQ(Record().LevelGroup, 1);
    EXPECT_EQ(Pass().getMinStep(), 0);
    EXPECT_EQ(Pass().getMaxStep(), 29);
    EXPECT_EQ(Pass().getStepCount(), 30);
    // Index 30 equals the step count and lies one past the last step, 29; that place belongs to
    // the bank.
    EXPECT_TRUE(Pass().isBonusBank(30));
    EXPECT_FALSE(Pass().isBonusBank(29));
}

TEST_F(GoldenPassEconomyTest, WeeklyToysComeFromTheSeasonsRowAndTheWeightDraw) {
    // The first season, exactly at the unlock level.
    EXPECT_EQ(Pass().GetActivityItemCount(), 3);
    EXPECT_EQ(Pass().ItemCount(), 3);
    EXPECT_EQ(Pass().GetAcitvityItemID(), "weekly_rocket");
    EXPECT_TRUE(GoldenPassLogic::IsWeeklyItem("weekly_rocket"));
    EXPECT_FALSE(GoldenPassLogic::IsWeeklyItem("weekly_rocke"));

    SetLevel(12);
    float r = 0;
    // The draw captures `r` by reference, so each case below sets the random number by writing
    // that variable.
    Pass().random = [&] { return r; };
    // The authored weights 20, 35, 30, 10, 5.
    for (auto [draw, count] : {std::pair{0.0f, 1}, std::pair{0.19f, 1}, std::pair{0.2f, 2}, std::pair{0.9f, 4},
                               std::pair{0.99f, 5}, std::pair{1.0f, 0}}) {
        // Of a total of 100 the running sums are 20, 55, 85, 95 and 100. A draw of 0.19 falls in
        // the first share, and 0.2 already belongs to the second because each upper bound is
        // excluded. That is also why 1.0 hits nothing and gives 0.
        r = draw;
        EXPECT_EQ(Pass().GetActivityItemCount(), count) << draw;
    }

    std::set<int> seen;
    // Draws 1001 evenly spaced values. Position 2 has no weight and must never appear; a draw of
    // 0.5 lands exactly on the border and skips over it to 3.
    for (int i = 0; i <= 1000; ++i) seen.insert(GoldenPassLogic::WeightedPosition({5, 0, 5}, i / 1000.0f));
    EXPECT_EQ(seen, (std::set<int>{1, 3, 0}));  // 0 only at r = 1
    EXPECT_EQ(GoldenPassLogic::WeightedPosition({5, 0, 5}, 0.5f), 3);
    // Weights that add up to nothing or less, and an empty list, give 0, the same answer as no
    // hit.
    EXPECT_EQ(GoldenPassLogic::WeightedPosition({0, -2}, 0.3f), 0);
    EXPECT_EQ(GoldenPassLogic::WeightedPosition({}, 0.3f), 0);

    // A record naming a row the table lacks falls back to row 1.
    for (int number : {0, 9, 400}) {
        Record().ActivityNumber = number;
        EXPECT_EQ(Pass().GetAcitvityItemID(), "weekly_teddy") << number;
    }
    Record().ActivityNumber = 4;
    // initGame takes the toy id into curItemID, so the record's number has to be set before it is
    // called.
    Pass().initGame();
    EXPECT_EQ(Pass().curItemID, "weekly_dino");
}

TEST_F(GoldenPassEconomyTest, AWeeklyToyMissingFromTheCatalogueSpawnsNoWeeklyToys) {
    auto load = ToyItems::Load();
    StepUntil([&] { return load.IsCompleted(); });
    ASSERT_TRUE(load.Result());
    GameCtrl& ctrl = GameCtrl::Instance();
    ctrl.pass = LogicMng::Instance().GoldenPassLogic;
    EXPECT_EQ(ctrl.getLevelToysData().size(), 3u) << "this week's toys, first season at level 11";
    const std::string cells[] = {"2", "weekly_nowhere"};
    std::vector<std::string_view> views(std::begin(cells), std::end(cells));
    // Row 2 is the one the running season names. It now holds an id that the toy catalogue does
    // not know.
    GameTable::GetTable<GoldenPassItemTable>()->ElementList[2] = std::make_shared<const GoldenPassItemElement>(views);
    ASSERT_EQ(Pass().GetAcitvityItemID(), "weekly_nowhere");
    std::vector<ToyDataPtr> toys;
    // The level must still start, so the unknown id has to end in an empty list and not in an
    // exception.
    EXPECT_NO_THROW(toys = ctrl.getLevelToysData());
    EXPECT_TRUE(toys.empty());
    GameCtrl::ResetInstance();
    // The loaded catalogue is shared state like the controller, so both are cleared for the tests
    // that follow.
    ToyItems::Reset();
}

// The authored pass tables hold what the logic expects of them.
TEST_F(GoldenPassEconomyTest, TheAuthoredPassTablesAreComplete) {
    auto chests = GameTable::GetTable<ChestTypeTable>();
    std::map<std::pair<int, int>, std::vector<int>> steps;  // (level group, reward group) -> steps
    std::set<int> levelGroups;
    for (const auto& row : GameTable::GetTable<GoldenPassTable>()->GetAllElement()) {
        steps[{row->UserLevel, row->RewardGroup}].push_back(row->PassLevel);
        levelGroups.insert(row->UserLevel);
        // A type is valid in three ways: above 100 its chest, type minus 100, must exist; 0 and
        // 100 are accepted as they are; anything else must convert to a real reward type and not
        // to END.
        const bool known = row->Type > 100 ? chests->HaveElement(row->Type - 100)
                                           : row->Type == 0 || row->Type == 100 ||
                                                 RewardTypeConvert::InventoryItemTypeToRewardType(
                                                     static_cast<InventoryItemType>(row->Type)) != RewardType::END;
        EXPECT_TRUE(known) << "row " << row->Id;
    }
    // The set is sorted, so its first entry is the lowest group. If it lay above the unlock level,
    // a player who just unlocked the pass would have no steps.
    EXPECT_LE(*levelGroups.begin(), GameConfig::GoldenPass::UnlockLevel);
    for (int levelGroup : levelGroups)
        for (int group = 1; group <= 18; ++group) {
            // Free groups are 1 to 8 and pass groups are those plus 10, 11 to 18, so 9 and 10 are
            // never asked for.
            if (group == 9 || group == 10) continue;
            SCOPED_TRACE(std::to_string(levelGroup) + "/" + std::to_string(group));
            std::vector<int> list = steps[std::pair{levelGroup, group}];
            ASSERT_FALSE(list.empty());
            // Claims are kept as one bit per step, and 32 bits have room for steps 0 to 31.
            EXPECT_LE(list.size(), 32u);
            std::sort(list.begin(), list.end());
            // After sorting, each step must equal its index. This catches gaps and duplicates
            // alike: 0, 1, 1, 2 fails at index 2.
            for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i], static_cast<int>(i));
            // Free and pass tracks have the same steps.
            if (group > 10) {
                const size_t freeSteps = steps[std::pair{levelGroup, group - 10}].size();
                EXPECT_EQ(list.size(), freeSteps);
            }
        }
    int position = 1;
    // The weighted draw returns a position that is used directly as the number of toys, so each
    // row's count must equal its place in the table.
    for (const auto& row : GameTable::GetTable<GoldenPassWeightTable>()->GetAllElement())
        EXPECT_EQ(row->ItemPerLevel, position++);
    for (int passGroup : {1, 2}) EXPECT_TRUE(GameTable::GetTable<GoldenPassBankTable>()->HaveElement(passGroup));
}

} // namespace
} // namespace PassTest
