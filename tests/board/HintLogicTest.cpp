// Booster rules: unlock levels, prices, spending from stock or coins, passes, packs, labels, reward queue.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "board/HintLogic.h"
#include "board/IHintDuel.h"
#include "core/track/TrackEventType.h"
#include "data/records/DataMng.h"
#include "data/RecordTestSupport.h"

namespace {

class HintLogicTest : public RecordTest::RecordFixture {
protected:
    PlayerData& Player() { return *DataMng::Instance().PlayerData; }
};

TEST_F(HintLogicTest, UnlockLevelsFollowTheConfiguredList) {
    EXPECT_EQ(HintLogic::getUnlockLevel(static_cast<int>(ItemType::Shuffle)), 7);
    EXPECT_EQ(HintLogic::getUnlockLevel(static_cast<int>(ItemType::Hint)), 3);
    EXPECT_EQ(HintLogic::getUnlockLevel(static_cast<int>(ItemType::Undo)), 5);
    // A type outside the list throws instead of getting a default level, so callers have to pass a
    // booster type, not a pass.
    EXPECT_THROW(HintLogic::getUnlockLevel(static_cast<int>(ItemType::UnlimitedLife)), std::out_of_range);
    EXPECT_THROW(HintLogic::getUnlockLevel(-1), std::out_of_range);
    Player().Level = 9;
    // The unlock level itself counts as unlocked: Freeze opens at 9.
    EXPECT_TRUE(HintLogic::isUnLock(static_cast<int>(ItemType::Freeze)));
    EXPECT_FALSE(HintLogic::isUnLock(static_cast<int>(ItemType::Storm)));
}

TEST_F(HintLogicTest, PricesOfBoostersPacksAndUnlimitedPasses) {
    struct Case {
        ItemType type;
        // Minutes for an unlimited pass. For a plain booster it does not change the price: Hint
        // with 5 still costs 100.
        int count;
        int price;
        // Price in coins of the pack of three that ExchangeItem sells; 0 for types that have no
        // pack.
        int pack;
    } cases[] = {
        {ItemType::Shuffle, 0, 70, 190},        {ItemType::Hint, 5, 100, 290},         {ItemType::Freeze, 0, 80, 240},
        {ItemType::AddTime, 0, 100, 290},       {ItemType::Storm, 0, 70, 190},         {ItemType::Undo, 0, 40, 120},
        {ItemType::UnlimitedHint, 30, 50, 0},   {ItemType::UnlimitedUndo, 120, 40, 0}, {ItemType::UnlimitedStorm, 720, 140, 0},
        {ItemType::UnlimitedShuffle, 0, 0, 0},  {ItemType::UnlimitedShuffle, 30, 35, 0}, {ItemType::UnlimitedShuffle, 31, 70, 0},
        {ItemType::UnlimitedShuffle, 360, 70, 0}, {ItemType::UnlimitedShuffle, 361, 70, 0}, {ItemType::UnlimitedLife, 60, 0, 0},
        {ItemType::DoubleWeekly, 60, 0, 0},     {ItemType::UnlimitedAddtime, 361, 100, 0},
    };
    // Pass prices derive from the booster's own price. Up to 30 minutes cost half (Shuffle 70
    // gives 35), then the full price up to 360, then price x minutes / 360: Storm at 720 is 70 x 2
    // = 140, and Shuffle at 361 is 70.19, rounded to 70. Zero minutes cost nothing.
    for (const auto& c : cases) {
        EXPECT_EQ(HintLogic::GetHintPrice(static_cast<int>(c.type), c.count), c.price)
            << static_cast<int>(c.type) << " x " << c.count;
        EXPECT_EQ(HintLogic::GetHintBuyPopPrice(static_cast<int>(c.type)), c.pack) << static_cast<int>(c.type);
    }
    // Halves round to even.
    EXPECT_EQ(HintLogic::GetUnlimitedItemPrice(45, 10), 22);
    // Half of 47 is 23.5 and goes up to 24, while 22.5 above goes down to 22.
    EXPECT_EQ(HintLogic::GetUnlimitedItemPrice(47, 10), 24);
    // Past 360 minutes the price grows in proportion: 10 x 540 / 360 = 15.
    EXPECT_EQ(HintLogic::GetUnlimitedItemPrice(10, 540), 15);
}

// One use from a given player state: what is taken, counted and reported.
TEST_F(HintLogicTest, UseTakesStockOrCoinsAndReportsWhatWasTaken) {
    struct Case {
        const char* name;
        ItemType type;
        int level, stock, cash, used;
        bool canUse, applied;
        int stockAfter, cashAfter, usedAfter;
        // Zero records does not mean nothing happened: a use below the unlock level and a first
        // paid use both take effect but are not reported.
        int records; // booster records sent
        // This and the paid flag are compared only in rows that expect one record; elsewhere they
        // are fillers.
        int cost;
        bool paid;
    } cases[] = {
        // The first use on the unlock level leaves the stock; the stock use is counted twice.
        {"first use on its unlock level", ItemType::Undo, 5, 2, 0, 0, true, true, 2, 0, 2, 1, 0, false},
        {"second use on its unlock level", ItemType::Undo, 5, 2, 0, 2, true, true, 1, 0, 4, 1, 0, false},
        {"paid with coins", ItemType::Hint, 10, 0, 100, 3, true, true, 0, 0, 4, 1, 100, true},
        {"first paid use is not reported", ItemType::Hint, 10, 0, 150, 0, true, true, 0, 50, 1, 0, 0, false},
        {"before its unlock level", ItemType::Storm, 4, 1, 0, 3, true, true, 0, 0, 5, 0, 0, false},
        // A charge that fails takes, counts and reports nothing, and the booster is not applied.
        {"coins short", ItemType::Hint, 10, 0, 99, 3, false, false, 0, 99, 3, 0, 0, false},
        // Shown FREE on its unlock level: free even with an empty stock.
        {"free first use with no stock", ItemType::Hint, 3, 0, 0, 0, true, true, 0, 0, 2, 1, 0, false},
        {"no second free use", ItemType::Hint, 3, 0, 0, 2, false, false, 0, 0, 2, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& p = Player();
        p.Level = c.level;
        p.Cash = c.cash;
        // The player record outlives a row, so both arrays are cleared and only the booster under
        // test has stock or a history.
        p.ItemNums = {};
        p.ItemUseCounts = {};
        p.ItemNums[static_cast<size_t>(c.type)] = c.stock;
        p.ItemUseCounts[static_cast<size_t>(c.type)] = c.used;
        RecordTest::TrackRecorder rec;
        // Listens for all six boosters, so a record sent under the wrong booster's event still
        // shows up in the count.
        for (auto t : {TrackEventType::Shuffle, TrackEventType::Hint, TrackEventType::Freeze, TrackEventType::AddTime,
                       TrackEventType::Storm, TrackEventType::Undo})
            rec.Listen(t);
        int type = static_cast<int>(c.type);
        // Asked before UseItem, which changes the stock, coins and use count that the answer
        // depends on.
        EXPECT_EQ(HintLogic::CanUseItem(type), c.canUse);
        EXPECT_EQ(HintLogic::UseItem(type), c.applied);
        EXPECT_EQ(p.getItemNum(c.type), c.stockAfter);
        EXPECT_EQ(p.Cash, c.cashAfter);
        EXPECT_EQ(p.getItemUsedCount(c.type), c.usedAfter);
        // Must stop the test on a mismatch, because seen[0] is read below.
        ASSERT_EQ(rec.seen.size(), static_cast<size_t>(c.records));
        if (c.records == 1) {
            EXPECT_EQ(rec.seen[0]["CostCash"], c.cost);
            EXPECT_EQ(rec.seen[0]["IsUseCash"], c.paid);
        }
        // The recorder dies with this pass of the loop, so its listeners go first; otherwise the
        // next row's events would still be sent to it.
        Orvane::Track::TrackEventMng::Instance().RemoveAllEventListener();
    }
}

TEST_F(HintLogicTest, DuelUseReportsItsLevelAndAppliesThroughTheHook) {
    auto& p = Player();
    p.Level = 20;
    // Exactly one Shuffle at 70, so the second use has to fail.
    p.Cash = 70;
    // An earlier use count above zero, so this is not a first paid use, which the plain path
    // leaves unreported.
    p.ItemUseCounts[0] = 5;
    // Answers 42 while the player is on level 20, so the record shows which of the two levels it
    // took.
    struct Duel : IHintDuel {
        std::vector<ItemType> applied;
        int PlayingLevel() override { return 42; }
        void OnUseItem(ItemType t) override { applied.push_back(t); }
    } duel;
    std::vector<ItemType>& applied = duel.applied;
    HintDuel::Attach(&duel);
    RecordTest::TrackRecorder rec;
    rec.Listen(TrackEventType::PKUseItem);
    EXPECT_TRUE(HintLogic::PKUseItem(static_cast<int>(ItemType::Shuffle)));
    EXPECT_FALSE(HintLogic::PKUseItem(static_cast<int>(ItemType::Shuffle))); // no coins left
    // The hook is a local object: it is detached before the ASSERT below can leave the test and
    // strand the pointer.
    HintDuel::Detach(&duel);
    // One entry for two calls: a use that could not be paid never reaches the hook.
    EXPECT_EQ(applied, std::vector<ItemType>{ItemType::Shuffle});
    ASSERT_EQ(rec.seen.size(), 1u);
    EXPECT_EQ(rec.seen[0]["PlayingLev"], 42);
    EXPECT_EQ(rec.seen[0]["CostCash"], 70);
    EXPECT_EQ(rec.seen[0]["IsUseCash"], true);
}

TEST_F(HintLogicTest, APassRunningAtTheStartServesOneUsePerAttempt) {
    auto& logic = HintLogic::Instance();
    int shuffle = static_cast<int>(ItemType::Shuffle);
    EXPECT_FALSE(logic.ItemCanUseUnlimited(shuffle));
    // -1 is no pass, 0 a pass not yet used in this attempt, 1 a pass already used.
    EXPECT_EQ(logic.GetUnlimitedItemUseStatus(static_cast<int>(ItemType::UnlimitedShuffle)), -1);
    Player().AddUnlimitedItemTime(ItemType::UnlimitedShuffle, 30);
    // Passes are read at the start of an attempt, so the time added above counts from this call
    // on.
    logic.OnGameStart();
    EXPECT_TRUE(logic.ItemCanUseUnlimited(shuffle));
    // The question may be put with the booster type or with its pass type; both lead to the same
    // state.
    EXPECT_TRUE(logic.ItemCanUseUnlimited(static_cast<int>(ItemType::UnlimitedShuffle)));
    EXPECT_FALSE(logic.ItemCanUseUnlimited(static_cast<int>(ItemType::Hint)));
    logic.UseUnlimitedItem(shuffle);
    EXPECT_FALSE(logic.ItemCanUseUnlimited(shuffle));
    EXPECT_EQ(logic.GetUnlimitedItemUseStatus(static_cast<int>(ItemType::UnlimitedShuffle)), 1);
    EXPECT_EQ(logic.GetUnlimitedItemUseStatus(static_cast<int>(ItemType::UnlimitedHint)), -1);
    // Ending during the attempt keeps the unused state; a restart after the end has no pass.
    Player().AddUnlimitedItemTime(ItemType::UnlimitedStorm, 1);
    // A new attempt clears the used mark: Shuffle's 30 minutes are still running, so it serves
    // once more.
    logic.OnGameStart();
    EXPECT_TRUE(logic.ItemCanUseUnlimited(shuffle));
    // Past Storm's 1 minute but well within Shuffle's 30.
    Advance(std::chrono::minutes(2));
    EXPECT_TRUE(logic.ItemCanUseUnlimited(static_cast<int>(ItemType::UnlimitedStorm)));
    logic.OnGameStart();
    EXPECT_FALSE(logic.ItemCanUseUnlimited(static_cast<int>(ItemType::UnlimitedStorm)));
    // The pass served its use without any stock and without pushing the count below zero.
    EXPECT_EQ(Player().getItemNum(ItemType::Shuffle), 0);
}

TEST_F(HintLogicTest, PackExchangeNeedsTheWholePrice) {
    auto& p = Player();
    RecordTest::TrackRecorder rec;
    rec.Listen(TrackEventType::ExchangeItem);
    // One coin short of the 190 price. A refusal must leave both coins and stock as they were.
    p.Cash = 189;
    EXPECT_FALSE(HintLogic::CheckCanExchangeItem(static_cast<int>(ItemType::Shuffle)));
    EXPECT_FALSE(HintLogic::ExchangeItem(static_cast<int>(ItemType::Shuffle)));
    EXPECT_EQ(p.Cash, 189);
    EXPECT_EQ(p.getItemNum(ItemType::Shuffle), 0);
    p.Cash = 200;
    EXPECT_TRUE(HintLogic::ExchangeItem(static_cast<int>(ItemType::Shuffle)));
    EXPECT_EQ(p.Cash, 10);
    EXPECT_EQ(p.getItemNum(ItemType::Shuffle), 3);
    // Only the successful exchange reports; the refused one above was listened to as well.
    ASSERT_EQ(rec.seen.size(), 1u);
    // Not the raw enum value: stock slot 1 belongs to Hint, yet a Shuffle pack reports 1.
    EXPECT_EQ(rec.seen[0]["ItemKind"], 1);
    EXPECT_EQ(rec.seen[0]["CostCash"], 190);
    EXPECT_EQ(rec.seen[0]["BuyNum"], 3);
}

TEST_F(HintLogicTest, CountLabels) {
    struct Case {
        int count;
        ItemType type;
        const char* label;
    } cases[] = {
        {45, ItemType::UnlimitedHint, "45m"}, {3, ItemType::Hint, "+3"},       {90, ItemType::DoubleWeekly, "1.5h"},
        {120, ItemType::UnlimitedLife, "2h"}, {59, ItemType::UnlimitedUndo, "59m"}, {60, ItemType::UnlimitedAddtime, "1h"},
        {100, ItemType::Shuffle, "+100"},
    };
    // Timed types show minutes below 60 and hours from 60 on, with a fraction where needed: 90 /
    // 60 gives "1.5h", 120 gives "2h". Other types show a plain "+" count, so 100 Shuffles are not
    // read as minutes.
    for (const auto& c : cases) EXPECT_EQ(HintLogic::GetElementIconCountStr(c.count, static_cast<int>(c.type)), c.label);
}

TEST_F(HintLogicTest, ItemRowsComeFromTheTable) {
    // The rows exist only after this call, so it comes before any lookup.
    LoadTables();
    auto row = HintLogic::GetTableElement(static_cast<int>(ItemType::Hint));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Id, static_cast<int>(ItemType::Hint));
    EXPECT_EQ(HintLogic::GetTableElement(99), nullptr);
    EXPECT_EQ(HintLogic::GetElementIconSprite(99), nullptr);
    // A missing id is not an error for the caller, who gets null, but it must leave a trace in the
    // log naming the key.
    EXPECT_TRUE(log.Contains("Item表格中找不到主key为 99 的Element"));
}

TEST_F(HintLogicTest, ReceivedRewardsMergeByTypeAndComeOutOldestFirst) {
    auto& logic = HintLogic::Instance();
    // The queue lives in a singleton, so the pops below must empty it. Both Hint entries merge
    // into the first one's place, 2 + 2 = 4, ahead of Cash. The two timed rewards and the zero
    // count never come out, which is why the third pop is empty.
    logic.addToGetItemList(RewardType::Hint, 2);
    logic.addToGetItemList(RewardType::Cash, 50);
    logic.addToGetItemList(RewardType::Hint, 2);
    logic.addToGetItemList(RewardType::UnlimitedLife, 30);
    logic.addToGetItemList(RewardType::DoubleWeekly, 30);
    logic.addToGetItemList(RewardType::Undo, 0);
    auto first = logic.popFromGetItemList();
    // Stops the test on an empty result before it is dereferenced.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type, RewardType::Hint);
    EXPECT_EQ(first->count, 4);
    auto second = logic.popFromGetItemList();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->type, RewardType::Cash);
    EXPECT_FALSE(logic.popFromGetItemList());
}

} // namespace
