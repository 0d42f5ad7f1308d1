// The reward grant rule on the player's record, the kind conversions, and the grant's analytics counts.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/time/NTPLocalTime.h"
#include "core/track/RewardTrackEvents.h"
#include "core/track/TrackHelper.h"
#include "data/records/DataMng.h"
#include "data/records/RewardTypeConvert.h"
#include "home/RewardData.h"
#include "data/RecordTestSupport.h"

using Orvane::DateTime;
using RecordTest::FileReplacements;

namespace {

/// The trusted clock runs an hour behind the device clock, so a grant read with the wrong clock fails.
class RewardGrantTest : public RecordTest::RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        DataMng::Instance().PlayerData->Save();
        DateTimeUtil::IsDebug = false;
        // The offset is in seconds and is taken off the device time: with the device at 12:00 the
        // trusted clock reads 11:00.
        NTPLocalTime::Instance().timeOffset = 3600;
        device = DateTime::Now();
        trusted = DateTimeUtil::Now();
        // Exact equality needs the clock to stand still between the two reads. If the clocks did
        // not differ by this hour, the time checks below could not tell which one a grant used.
        ASSERT_EQ(trusted, device.AddHours(-1));
    }
    PlayerData& Player() { return *DataMng::Instance().PlayerData; }
    DateTime device;
    DateTime trusted;
};

TEST_F(RewardGrantTest, EachKindChangesItsOwnPartOfTheRecordAndSavesOnce) {
    // The before step prepares the record and check judges it after the grant. The saves column is
    // how many times the grant may replace the player's file.
    struct Case {
        const char* name;
        RewardType type;
        int count;
        std::function<void(PlayerData&, DateTime trusted)> before;
        std::function<void(PlayerData&, DateTime trusted, DateTime device)> check;
        int saves;
    };
    auto nothing = [](PlayerData&, DateTime) {};
    // Starts below the full 8 lives with a refill time running, so that the filling up done by an
    // unlimited lives reward can be seen.
    auto lowLives = [](PlayerData& p, DateTime now) {
        p.Life = 3;
        p.LostLifeTime = now;
    };
    // Some entries capture lowLives by reference, which is fine while the table is used inside
    // this function; it must not outlive it.
    std::vector<Case> cases{
        {"coins", RewardType::Cash, 250, nothing,
         [](PlayerData& p, DateTime, DateTime) { EXPECT_EQ(p.Cash, 1250); }, 1},
        {"unlimited lives with 10 min left", RewardType::UnlimitedLife, 30,
         [&](PlayerData& p, DateTime now) {
             lowLives(p, now);
             p.UnlimitedLifeTime = now.AddMinutes(10);
         },
         [](PlayerData& p, DateTime now, DateTime) {
             // The new 30 minutes are added to the 10 still left, giving 40 from now.
             EXPECT_EQ(p.UnlimitedLifeTime, now.AddMinutes(40));
             EXPECT_EQ(p.Life, 8);
         },
         1},
        {"unlimited lives expired", RewardType::UnlimitedLife, 30,
         [&](PlayerData& p, DateTime now) {
             lowLives(p, now);
             p.UnlimitedLifeTime = now.AddHours(-5);
         },
         [](PlayerData& p, DateTime now, DateTime) {
             // An end time in the past is not extended. Five hours ago plus 30 minutes would
             // already be over, so the count starts from now.
             EXPECT_EQ(p.UnlimitedLifeTime, now.AddMinutes(30));
             EXPECT_EQ(p.Life, 8);
         },
         1},
        {"unlimited lives of 0 min", RewardType::UnlimitedLife, 0, lowLives,
         [](PlayerData& p, DateTime, DateTime) { EXPECT_EQ(p.Life, 8); }, 1},
        {"unlimited hint never run", RewardType::UnlimitedHint, 60, nothing,
         [](PlayerData& p, DateTime now, DateTime) {
             // Asserted first, because at() throws when the key is missing.
             ASSERT_EQ(p.UnlimitedItems.count(ItemType::UnlimitedHint), 1u);
             EXPECT_EQ(p.UnlimitedItems.at(ItemType::UnlimitedHint), now.AddMinutes(60));
         },
         1},
        {"double weekly", RewardType::DoubleWeekly, 120, nothing,
         [](PlayerData& p, DateTime now, DateTime) {
             EXPECT_EQ(p.UnlimitedItems.size(), 1u);
             EXPECT_EQ(p.UnlimitedItems.at(ItemType::DoubleWeekly), now.AddMinutes(120));
             // Timed kinds go into the map of end times, so the booster slots have to stay at
             // zero.
             EXPECT_EQ(p.ItemNums, (std::array<int, PlayerData::ItemSlotCount>{}));
         },
         1},
        {"END", RewardType::END, 5, nothing, [](PlayerData&, DateTime, DateTime) {}, 0},
        {"a negative kind", static_cast<RewardType>(-1), 5, nothing, [](PlayerData&, DateTime, DateTime) {}, 0},
    };
    // Kinds 1 to 6 are the boosters and kind k fills slot k - 1, so kind 2 raises slot 1 to 3 and
    // leaves the others at 0. The kind is captured by value because the loop variable has changed
    // by the time the check runs.
    for (int kind = 1; kind <= 6; ++kind)
        cases.push_back({"booster", static_cast<RewardType>(kind), 3, nothing,
                         [kind](PlayerData& p, DateTime, DateTime) {
                             for (int slot = 0; slot < static_cast<int>(PlayerData::ItemSlotCount); ++slot)
                                 EXPECT_EQ(p.ItemNums[slot], slot == kind - 1 ? 3 : 0) << "kind " << kind;
                         },
                         1});

    for (const Case& c : cases) {
        // The display flag must make no difference to the record, so both values go through the
        // same check.
        for (bool displayFlag : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (displayFlag ? " (display flag)" : ""));
            // Back to the defaults before each run, or the lives, end times and boosters of the
            // previous case would leak into this one.
            Player().ReadMembers(Player().DefaultMembers());
            Player().Cash = 1000;
            c.before(Player(), trusted);
            Player().Save();
            auto saved = Player().GetJObject();
            // Created after the preparing save, so that only the replacements made by the grant
            // are counted.
            FileReplacements replaced;
            RewardData{c.type, c.count}.Add2Player(displayFlag);
            EXPECT_EQ(replaced.Of("PlayerData.dat"), c.saves);
            c.check(Player(), trusted, device);
            // A kind that grants nothing must leave the record as it was. For the others, a file
            // equal to memory shows that the save came after the last change.
            if (c.saves == 0) EXPECT_EQ(Player().GetJObject(), saved);
            else EXPECT_EQ(ReadRecordFile("PlayerData"), Player().GetJObject());
        }
    }
}

TEST_F(RewardGrantTest, AListIsGrantedInOrderWithASaveAfterEachReward) {
    std::vector<RewardData> list{{RewardType::Cash, 10}, {RewardType::Hint, 2}, {RewardType::Cash, 5}};
    std::vector<int> cashOnFile;
    FileReplacements replaced;
    int saves = 0;
    for (const RewardData& reward : list) {
        reward.Add2Player(true);
        // The expected total of 3 relies on Of reporting the replacements since its previous call:
        // 1 + 1 + 1. A running count would add up to 1 + 2 + 3 = 6.
        saves += replaced.Of("PlayerData.dat");
        cashOnFile.push_back(ReadRecordFile("PlayerData")["Cash"].get<int>());
    }
    EXPECT_EQ(saves, 3);
    // The file is read after each reward, so the hint in the middle leaves the coins at 10 and the
    // last 5 bring them to 15. One save at the end would not show these steps.
    EXPECT_EQ(cashOnFile, (std::vector<int>{10, 10, 15}));
    EXPECT_EQ(ReadRecordFile("PlayerData")["ItemNums"][1], 2);
}

TEST(RewardTypeConvertTest, EveryKindConvertsBothWaysAndTheRestFallsBack) {
    struct Row {
        RewardType reward;
        InventoryItemType inventory;
        ItemType item;
    };
    using I = InventoryItemType;
    using R = RewardType;
    using T = ItemType;
    // Coins have no item kind of their own, so their row expects Hint, the same value that unknown
    // kinds fall back to.
    const Row rows[] = {
        {R::Cash, I::Cash, T::Hint},
        {R::Shuffle, I::Shuffle, T::Shuffle},
        {R::Hint, I::Hint, T::Hint},
        {R::Freeze, I::Freeze, T::Freeze},
        {R::AddTime, I::AddTime, T::AddTime},
        {R::Storm, I::Storm, T::Storm},
        {R::Undo, I::Undo, T::Undo},
        {R::UnlimitedLife, I::UnlimitedLife, T::UnlimitedLife},
        {R::DoubleWeekly, I::DoubleWeekly, T::DoubleWeekly},
        {R::UnlimitedHint, I::UnlimitedHint, T::UnlimitedHint},
        {R::UnlimitedUndo, I::UnlimitedUndo, T::UnlimitedUndo},
        {R::UnlimitedShuffle, I::UnlimitedShuffle, T::UnlimitedShuffle},
        {R::UnlimitedFreeze, I::UnlimitedFreeze, T::UnlimitedFreeze},
        {R::UnlimitedStorm, I::UnlimitedStorm, T::UnlimitedStorm},
        {R::UnlimitedAddtime, I::UnlimitedAddtime, T::UnlimitedAddtime},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.reward));
        EXPECT_EQ(RewardTypeConvert::RewardTypeToInventoryItemType(row.reward), row.inventory);
        EXPECT_EQ(RewardTypeConvert::InventoryItemTypeToRewardType(row.inventory), row.reward);
        EXPECT_EQ(RewardTypeConvert::InventoryItemTypeToItemType(row.inventory), row.item);
    }
    // PassPrivilege is a named kind without a matching reward, so it is treated like the
    // out-of-range values. Since the item fallback is Hint, a caller cannot tell it from a real
    // hint by the result.
    for (I odd : {I::None, I::PassPrivilege, static_cast<I>(99), static_cast<I>(-3)}) {
        EXPECT_EQ(RewardTypeConvert::InventoryItemTypeToRewardType(odd), R::END);
        EXPECT_EQ(RewardTypeConvert::InventoryItemTypeToItemType(odd), T::Hint);
    }
    for (R odd : {R::END, static_cast<R>(-1), static_cast<R>(16)})
        EXPECT_EQ(RewardTypeConvert::RewardTypeToInventoryItemType(odd), I::None);
    // The round trip loses such a kind: PassPrivilege becomes END, and END becomes None.
    EXPECT_EQ(RewardTypeConvert::RewardTypeToInventoryItemType(
                  RewardTypeConvert::InventoryItemTypeToRewardType(I::PassPrivilege)),
              I::None);
}

TEST(RewardTrackCountsTest, ALaterRewardOfAKindReplacesAnEarlierOneAndEndIsSkipped) {
    std::vector<RewardData> list{{RewardType::Cash, 100}, {RewardType::Hint, 2}, {RewardType::END, 9},
                                 {RewardType::Cash, 40},  {RewardType::UnlimitedLife, 30}};
    DailyRewardTrackEvent record;
    TrackHelper::RewardDataList2TrackEvent(record, list);
    // The later coins overwrite the earlier ones, giving 40 and not the sum of 140.
    EXPECT_EQ(record.RewardCash, 40);
    EXPECT_EQ(record.HintNum, 2);
    EXPECT_EQ(record.LifeTime, 30);
    EXPECT_EQ(record.ShuffleNum, 0);
}

} // namespace
