// The player record: lives on the trusted clock, coin scaling, boosters, timers, piggy bank, level, flags.
#include <chrono>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/EngineLoop.h"

#include "core/event/YarvEventManager.h"
#include "core/time/NTPLocalTime.h"
#include "data/records/DataMng.h"
#include "data/tables/PaidUserCoinMultiplierTable.h"
#include "shell/GameConfig.h"
#include "data/RecordTestSupport.h"

using namespace std::chrono_literals;
using Orvane::DateTime;
using RecordTest::FileReplacements;
using RecordTest::Json;

namespace {

// Drives the player record held by DataMng and checks it twice: in memory, and as the JSON read
// back from its file. The fixture supplies a clock the tests set or advance, record files and a
// captured log. A test that needs a particular file writes it before the first Player() call,
// because that call loads the record. Reads are not passive: getCurrentLife first turns elapsed
// periods into lives and moves LostLifeTime, so the order of clock moves and reads matters.
// CoinTest adds the loaded tables to the same setup.
class PlayerDataTest : public RecordTest::RecordFixture {
protected:
    PlayerData& Player() { return *DataMng::Instance().PlayerData; }
    /// A player whose regeneration clock has been started at the current time.
    PlayerData& PlayerAt(int lives) {
        auto& p = Player();
        // Starting the clock now means no whole period has elapsed, so the next read returns
        // exactly the lives set below until a test moves the time.
        p.LostLifeTime = DateTimeUtil::Now();
        p.Life = lives;
        return p;
    }
};

// ---- lives ----

TEST_F(PlayerDataTest, AFreshRecordIsFullAndStartsItsPeriodClock) {
    auto& p = Player();
    EXPECT_EQ(p.getCurrentLife(), 8);
    DateTime now = DateTimeUtil::Now();
    EXPECT_LE(p.LostLifeTime, now);
    // A full record has nothing to regenerate, yet reading the lives brings its clock to within
    // one period of 1800 seconds, so a life lost next does not return at once from time that
    // passed long ago.
    EXPECT_GT(p.LostLifeTime, now.AddSeconds(-1800));
    EXPECT_EQ(p.getRecoverFullLifeTimeLeft(), 0);
}

TEST_F(PlayerDataTest, ALifeUsedAtTenIsBackAtHalfPastTen) {
    auto& p = Player();
    ASSERT_TRUE(p.isLifeFull());
    p.delLife(1);
    // Taking a life from a full record leaves the clock at the moment of the loss, so the wait for
    // it is a whole period.
    EXPECT_EQ(p.LostLifeTime, DateTime(2026, 3, 2, 10, 0, 0));
    EXPECT_EQ(p.getCurrentLife(), 7);
    EXPECT_EQ(ReadRecordFile("PlayerData")["Life"], 7);

    SetLocalNow(DateTime(2026, 3, 2, 10, 29, 59));
    EXPECT_EQ(p.getCurrentLife(), 7);
    // At 10:29:59 one second of the 1800 is left, and getRecoverFullLifeTimeLeft adds 5 seconds on
    // top while a life is due, giving 6. A full record reports 0, without the extra 5.
    EXPECT_EQ(p.getRecoverFullLifeTimeLeft(), 1 + 5);
    SetLocalNow(DateTime(2026, 3, 2, 10, 30, 0));
    EXPECT_EQ(p.getCurrentLife(), 8);
    EXPECT_EQ(p.LostLifeTime, DateTime(2026, 3, 2, 10, 30, 0));
}

TEST_F(PlayerDataTest, SeveralMissingLivesRegenerateByWholePeriods) {
    auto& p = PlayerAt(5);
    // 70 minutes hold two whole periods of 30 and a rest of 10: lives go from 5 to 7 and the clock
    // moves forward by 60 minutes, not to now, so the 10 minutes already waited still count.
    p.LostLifeTime = DateTimeUtil::Now().AddMinutes(-70);
    EXPECT_EQ(p.getCurrentLife(), 7);
    EXPECT_EQ(p.LostLifeTime, DateTimeUtil::Now().AddMinutes(-10));
    // One life is lacking and 10 of its 30 minutes have passed, which leaves 20 minutes plus the
    // fixed 5 seconds.
    EXPECT_EQ(p.getRecoverFullLifeTimeLeft(), 20 * 60 + 5);
    // A long absence fills up to the cap only.
    Advance(24h);
    EXPECT_EQ(p.getCurrentLife(), 8);
}

// Each of these changes first credits the regenerated lives and then applies itself. Both steps
// must end in a single file write, which the replacement count checks.
TEST_F(PlayerDataTest, AChangeToLivesThatRegeneratedFirstWritesTheRecordOnce) {
    struct Case {
        const char* change;
        void (*apply)(PlayerData&);
        int lives;
    };
    // The expected lives start from 3 + 2 regenerated = 5: a grant refills to 8, a loss gives 4, a
    // gift gives 6. The cases share one record, but the 30 unlimited minutes of the first case
    // have run out after the two periods of the second, so its delLife does take a life.
    for (const Case& c : {Case{"unlimited lives", [](PlayerData& p) { p.addUnlimitedLifeTime(30); }, 8},
                          Case{"a life taken", [](PlayerData& p) { p.delLife(1); }, 4},
                          Case{"a life given back", [](PlayerData& p) { p.addLife(1); }, 6}}) {
        auto& p = PlayerAt(3);
        p.Save();
        Advance(std::chrono::seconds(2 * GameConfig::LifeRecoverTime));
        // The counter starts after the baseline Save, so it sees just the writes made by the
        // change under test.
        FileReplacements replaced;
        c.apply(p);
        EXPECT_EQ(p.Life, c.lives) << c.change;
        EXPECT_EQ(replaced.Of("PlayerData.dat"), 1) << c.change;
    }
}

TEST_F(PlayerDataTest, ThePassRaisesTheLifeCap) {
    auto& p = PlayerAt(8);
    // The ticket alone lifts the cap from 8 to 10, so a record that was full at 8 is no longer
    // full, with no life added.
    DataMng::Instance().PassData->passTicket = true;
    EXPECT_EQ(p.getCurrentEnergyMax(), 10);
    EXPECT_FALSE(p.isLifeFull());
    // addLife clamps at both ends: 8 + 20 stops at the cap of 10, and 10 - 30 stops at 0.
    p.addLife(20);
    EXPECT_EQ(p.Life, 10);
    p.addLife(-30);
    EXPECT_EQ(p.Life, 0);
    EXPECT_TRUE(p.isNoLifeFull());
}

TEST_F(PlayerDataTest, NoLifeIsTakenWhileLivesAreUnlimited) {
    auto& p = PlayerAt(3);
    p.addUnlimitedLifeTime(60);
    EXPECT_EQ(p.Life, 8) << "granting unlimited lives refills";
    EXPECT_TRUE(p.isUnlimitedLifeTime());
    // While the grant runs, checkLife accepts a demand far above the 8 lives held, and delLife
    // leaves the count alone. After the grant ends the same demand is refused.
    EXPECT_TRUE(p.checkLife(100));
    p.delLife(1);
    EXPECT_EQ(p.getCurrentLife(), 8);
    EXPECT_DOUBLE_EQ(p.getUnlimitedLifeLeft(), 3600);
    // getUnlimitedPropsTime maps the life kind to the UnlimitedLifeTime field; a kind without a
    // grant reads as the minimum date, which lies before any current time.
    EXPECT_EQ(p.getUnlimitedPropsTime(InventoryItemType::UnlimitedLife), p.UnlimitedLifeTime);
    EXPECT_EQ(p.getUnlimitedPropsTime(InventoryItemType::UnlimitedHint), DateTime::MinValue());

    // A second grant extends from the end, not from now.
    p.addUnlimitedLifeTime(60);
    EXPECT_EQ(p.UnlimitedLifeTime, DateTimeUtil::Now().AddMinutes(120));
    // The two grants of 60 minutes end at 120, so 121 minutes pass the end by one and the time
    // left reads 0, not -60.
    Advance(121min);
    EXPECT_FALSE(p.isUnlimitedLifeTime());
    EXPECT_EQ(p.getUnlimitedLifeLeft(), 0);
    EXPECT_FALSE(p.checkLife(100));
    p.addUnlimitedLifeTime(30);
    EXPECT_EQ(p.UnlimitedLifeTime, DateTimeUtil::Now().AddMinutes(30)) << "an expired grant extends from now";
}

TEST_F(PlayerDataTest, LivesSurviveAReloadInAZoneWithSummerTime) {
    // Berlin is two hours ahead of UTC in July, so a time stored or read without its offset would
    // come back shifted and change the number of regenerated lives.
    Engine::DeviceClock::SetFakeTimeZone("Europe/Berlin");
    SetLocalNow(DateTime(2026, 7, 2, 10, 0, 0));
    Player().delLife(2);
    EXPECT_EQ(ReadRecordFile("PlayerData")["LostLifeTime"], "2026-07-02T10:00:00+02:00");

    // Dropping the owner makes the next Player() read the file, so what follows tests the stored
    // text and not the object in memory.
    DataMng::ResetInstance();
    SetLocalNow(DateTime(2026, 7, 2, 11, 0, 0));
    auto& reloaded = Player();
    EXPECT_EQ(reloaded.LostLifeTime, DateTime(2026, 7, 2, 10, 0, 0));
    // From 10:00 to 11:00 are two periods, so 6 lives become 8. A clock read one hour late would
    // leave 6.
    EXPECT_EQ(reloaded.getCurrentLife(), 8);
}

// ---- coins ----

class CoinTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        // The base setup comes first, and the tables must be loaded before SetMultipliers asks for
        // its table.
        LoadTables();
    }
    // Feeds tab-separated rows to the multiplier table. TotalCostUSD acts as the upper end of a
    // bracket: with rows at 0 and 10, a spend of 0 uses the first multiplier and a spend of 4.99
    // already uses the second.
    void SetMultipliers(const std::string& rows) {
        GameTable::GetTable<PaidUserCoinMultiplierTable>()->ParseText("ID\tTotalCostUSD\tPaidUserCoinMultiplier\n" + rows);
    }
};

TEST_F(CoinTest, TheMultiplierExamplesHold) {
    SetMultipliers("1\t0\t1\n2\t10\t1.5\n");
    auto& p = Player();
    // Positive results are rounded up to a multiple of 5: 33 becomes 35 and 125 stays. Zero and
    // negative amounts pass through unrounded, so -3 stays -3.
    EXPECT_EQ(p.GetMultiplierCoins(33), 35);
    EXPECT_EQ(p.GetMultiplierCoins(125), 125);
    EXPECT_EQ(p.GetMultiplierCoins(0), 0);
    EXPECT_EQ(p.GetMultiplierCoins(-3), -3);
    EXPECT_EQ(p.GetMulitplierCoinsByTimeoutFirstCash(1.25f), 125);
    EXPECT_TRUE(log.Contains("[MulCoins] coins: 33 = originalCoins : 33 * multiplier : 1 * GameConfig.CoinGetMultiplier:1"));

    DataMng::Instance().StatData->Dollar = 4.99f;
    EXPECT_EQ(p.GetMultiplierCoins(33), 50) << "49.5 truncates to 49 and rounds up to 50";
    EXPECT_TRUE(log.Contains("[MulCoins] 取整 coins: 50"));
}

TEST_F(CoinTest, RemoteSwitchesScaleTheCoins) {
    SetMultipliers("1\t0\t1.5\n");
    SetRemote({{"CoinGetMultiplier", 2.0}, {"IsPaidUserCoinMultiplierOpen", false}, {"TimeoutFirstCash", 120}});
    auto& p = Player();
    EXPECT_EQ(p.GetMultiplierCoins(33), 70) << "66 rounds up to 70; the payer multiplier is off";
    // The remote base of 120 times 0.5 is 60, and CoinGetMultiplier doubles it to 120, which needs
    // no rounding.
    EXPECT_EQ(p.GetMulitplierCoinsByTimeoutFirstCash(0.5f), 120);
}

TEST_F(CoinTest, ASpendAboveEveryBracketKeepsTheTopMultiplier) {
    SetMultipliers("1\t0\t1\n2\t10\t1.5\n3\t50\t2\n");
    // 5000 lies past the last bracket of 50, where no upper end fits; the lookup falls back to the
    // last row, so 100 coins become 200.
    DataMng::Instance().StatData->Dollar = 5000;
    EXPECT_EQ(Player().GetMultiplierCoins(100), 200);
}

TEST_F(CoinTest, AnOverdraftIsRefusedAndChangesNothing) {
    auto& p = Player();
    int refreshed = 0;
    // Counts the refresh messages for the coin display, to tell a successful spend from a refused
    // one.
    Orvane::EventManager::YarvEventManager::Instance().RegisterEventMessage(
        "UpdateCashBar", Orvane::EventManager::YarvEventHandle(this, [&refreshed](BaseEventParams*) { ++refreshed; }));
    p.addCash(30);
    EXPECT_EQ(ReadRecordFile("PlayerData")["Cash"], 30);
    EXPECT_FALSE(p.Spend(31));
    // A negative price is refused as well; subtracting it would hand out coins.
    EXPECT_FALSE(p.Spend(-1));
    EXPECT_EQ(p.Cash, 30);
    // Neither addCash nor the two refused spends send the message. The spend of exactly 30 below
    // does, and it also writes the file.
    EXPECT_EQ(refreshed, 0);
    EXPECT_TRUE(p.Spend(30));
    EXPECT_EQ(p.Cash, 0);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(ReadRecordFile("PlayerData")["Cash"], 0);
}

// ---- boosters ----

TEST_F(PlayerDataTest, TheFirstUseAtTheUnlockLevelIsFree) {
    auto& p = Player();
    p.addItemNum(ItemType::Hint, 2);
    p.Level = 3; // Hint unlocks at 3
    // The free use needs both the unlock level and a use count of 0. The stock stays at 2 but the
    // count becomes 1, so the second use at the same level is charged.
    p.delItemNum(ItemType::Hint, 1);
    EXPECT_EQ(p.getItemNum(ItemType::Hint), 2);
    EXPECT_EQ(p.getItemUsedCount(ItemType::Hint), 1);
    p.delItemNum(ItemType::Hint, 1);
    EXPECT_EQ(p.getItemNum(ItemType::Hint), 1);
    EXPECT_EQ(p.getItemUsedCount(ItemType::Hint), 2);
    p.addItemUsedCount(ItemType::Hint);
    EXPECT_EQ(p.getItemUsedCount(ItemType::Hint), 3);
    // The counts are stored by booster index, with Hint at index 1 of seven slots. The free use,
    // the paid one and the direct increment make 3.
    EXPECT_EQ(ReadRecordFile("PlayerData")["ItemUseCounts"], Json::parse("[0,3,0,0,0,0,0]"));
    // Away from the unlock level the first use costs.
    p.delItemNum(ItemType::Undo, 1);
    EXPECT_EQ(p.getItemNum(ItemType::Undo), -1);
}

TEST_F(PlayerDataTest, UnlimitedLifeIsAddedAsMinutesAndOtherKindsHaveNoStock) {
    auto& p = PlayerAt(2);
    p.addItemNum(ItemType::UnlimitedLife, 30);
    EXPECT_EQ(p.UnlimitedLifeTime, DateTimeUtil::Now().AddMinutes(30));
    EXPECT_EQ(p.Life, 8);
    // The amount went into the end time as 30 minutes, so the stock slot of that index stays 0.
    EXPECT_EQ(p.ItemNums[6], 0);
    EXPECT_THROW(p.delItemNum(ItemType::UnlimitedLife, 1), std::out_of_range);
    // Two kinds without a stock slot and one value below the enum: each must throw before it is
    // used as an array index.
    for (auto type : {ItemType::DoubleWeekly, ItemType::UnlimitedAddtime, static_cast<ItemType>(-1)}) {
        EXPECT_THROW(p.addItemNum(type, 1), std::out_of_range);
        EXPECT_THROW(p.delItemNum(type, 1), std::out_of_range);
        EXPECT_THROW(p.getItemNum(type), std::out_of_range);
    }
    // A refused call must not have counted a use before it threw.
    EXPECT_EQ(p.ItemUseCounts, (std::array<int, 7>{}));
}

TEST_F(PlayerDataTest, UnlimitedBoostersCountDownAndStack) {
    auto& p = Player();
    EXPECT_EQ(p.GetUnlimitedItemLeftSeconds(ItemType::Storm), 0);
    p.AddUnlimitedItemTime(ItemType::UnlimitedShuffle, 20);
    EXPECT_EQ(p.GetUnlimitedItemLeftSeconds(ItemType::Shuffle), 1200) << "a basic booster reads its unlimited kind";
    EXPECT_EQ(p.GetUnlimitedItemTime(ItemType::Shuffle), p.GetUnlimitedItemTime(ItemType::UnlimitedShuffle));

    p.AddUnlimitedItemTime(ItemType::UnlimitedStorm, 10);
    p.AddUnlimitedItemTime(ItemType::UnlimitedStorm, 30);
    // The second grant starts at the end of the first while that one still runs: 10 + 30 minutes,
    // not 30.
    EXPECT_EQ(p.GetUnlimitedItemLeftSeconds(ItemType::UnlimitedStorm), 40 * 60);
    Advance(90s);
    EXPECT_EQ(p.GetUnlimitedItemLeftSeconds(ItemType::Storm), 40 * 60 - 90);
    // The end is now well past, so the count stops at 0 and the next grant of 5 minutes starts
    // from now, giving 300.
    Advance(2h);
    EXPECT_EQ(p.GetUnlimitedItemLeftSeconds(ItemType::Storm), 0);
    p.AddUnlimitedItemTime(ItemType::UnlimitedStorm, 5);
    EXPECT_EQ(p.GetUnlimitedItemLeftSeconds(ItemType::Storm), 300);
    // Three Storm grants and one Shuffle grant make two entries, since a repeated grant reuses the
    // entry of its kind. The Shuffle entry has expired and is still stored.
    EXPECT_EQ(ReadRecordFile("PlayerData")["UnlimitedItems"].size(), 2u);
    EXPECT_TRUE(ReadRecordFile("PlayerData")["UnlimitedItems"].contains("12"));
}

TEST_F(PlayerDataTest, MovingTheDeviceClockNeitherAddsNorTakesUnlimitedBoosterTime) {
    // Release builds: the trusted clock absorbs a moved device clock into its offset.
    DateTimeUtil::IsDebug = false;
    NTPLocalTime::Instance().timeOffset = 0;
    auto& p = Player();
    p.AddUnlimitedItemTime(ItemType::UnlimitedHint, 30);
    p.AddUnlimitedItemTime(ItemType::DoubleWeekly, 30);
    // Trusted time is the device clock minus the offset. Moving both by the same amount, such as
    // 86400 seconds each, cancels out, so the full 1800 seconds remain whichever way the clock
    // went.
    for (int64_t moved : {-86400, -600, 3600, 86400}) {
        SCOPED_TRACE(moved);
        Advance(std::chrono::seconds(moved));
        NTPLocalTime::Instance().timeOffset = moved;
        EXPECT_EQ(p.GetUnlimitedItemLeftSeconds(ItemType::Hint), 1800);
        EXPECT_EQ(p.GetUnlimitedItemLeftSeconds(ItemType::DoubleWeekly), 1800);
        // Undo both moves, so that the next shift starts from the original time.
        Advance(std::chrono::seconds(-moved));
        NTPLocalTime::Instance().timeOffset = 0;
    }
    // An expired booster stays expired with the clock set back, and a new grant counts from now.
    Advance(1h);
    EXPECT_EQ(p.GetUnlimitedItemLeftSeconds(ItemType::Hint), 0);
    Advance(-2h);
    // The clock is set back by two hours and the offset takes up the same 7200 seconds, so trusted
    // time remains one hour after the grant, past its 30 minutes.
    NTPLocalTime::Instance().timeOffset = -7200;
    EXPECT_EQ(p.GetUnlimitedItemLeftSeconds(ItemType::Hint), 0);
    p.AddUnlimitedItemTime(ItemType::UnlimitedHint, 10);
    EXPECT_EQ(p.GetUnlimitedItemLeftSeconds(ItemType::Hint), 600);
}

TEST_F(PlayerDataTest, TimersFarInTheFutureReportTheLargestCountNotAWrappedOne) {
    // A damaged file or a cloud copy can hold any date: the seconds left must not wrap negative.
    WriteRecordFile("PlayerData", R"({"Life":5,"LostLifeTime":"9000-01-01T00:00:00",)"
                                  R"("UnlimitedItems":{"8":"9999-01-01T00:00:00"}})");
    auto& p = Player();
    // A clock that lies ahead of now yields no elapsed periods, so the stored 5 lives are neither
    // raised nor lowered.
    EXPECT_EQ(p.getCurrentLife(), 5);
    // Nearly 7000 years are over 200 billion seconds, while an int ends near 2.1 billion, so the
    // count is held at the largest int.
    EXPECT_EQ(p.getRecoverFullLifeTimeLeft(), std::numeric_limits<int>::max());
    EXPECT_EQ(p.GetUnlimitedItemLeftSeconds(ItemType::Hint), std::numeric_limits<int>::max());
    EXPECT_EQ(p.GetUnlimitedItemLeftSeconds(ItemType::UnlimitedHint), std::numeric_limits<int>::max());
}

TEST_F(PlayerDataTest, ABoosterFileOfAnotherLengthLoadsWithSevenSlots) {
    WriteRecordFile("PlayerData", R"({"ItemNums":[4,5],"ItemUseCounts":[1,1,1,1,1,1,1,1,1,9]})");
    auto& p = Player();
    // A short array fills from the front and leaves the rest at 0; the longer one below is cut
    // after seven entries, which drops its final 9.
    EXPECT_EQ(p.ItemNums, (std::array<int, 7>{4, 5, 0, 0, 0, 0, 0}));
    EXPECT_EQ(p.ItemUseCounts, (std::array<int, 7>{1, 1, 1, 1, 1, 1, 1}));
    p.addItemNum(ItemType::Undo, 1);
    EXPECT_EQ(ReadRecordFile("PlayerData")["ItemNums"], Json::parse("[4,5,0,0,0,1,0]"));
}

// ---- stars, piggy bank, level ----

TEST_F(PlayerDataTest, StarsAreSpentOnlyWhenHeld) {
    auto& p = Player();
    p.addStar(3);
    // A request above the stock is dropped whole: 3 stars stay 3 and do not fall to 0.
    p.delStar(4);
    EXPECT_EQ(p.StarCount, 3);
    p.delStar(3);
    EXPECT_EQ(p.StarCount, 0);
}

TEST_F(PlayerDataTest, ThePiggyBankFillsByFortyAndEmptiesIntoTheCoins) {
    auto& p = Player();
    p.BankCash = 360;
    p.addBankCash();
    EXPECT_EQ(p.BankCash, 400);
    EXPECT_FALSE(p.IsBankCashFull) << "the flag is refreshed before the addition";
    // This call finds the bank at 400 and sets the flag; the one before still saw 360. The amount
    // stays at the cap.
    p.addBankCash();
    EXPECT_EQ(p.BankCash, 400);
    EXPECT_TRUE(p.IsBankCashFull);
    p.BankCash = 390;
    p.IsBankCashFull = false;
    // 390 + 40 would be 430 and is held at 400.
    p.addBankCash();
    EXPECT_EQ(p.BankCash, 400) << "capped";

    p.Cash = 10;
    // Moves the whole bank into the coins, 10 + 400, empties it, marks the piggy bank as taken and
    // saves.
    p.getBankCash();
    EXPECT_EQ(p.Cash, 410);
    EXPECT_EQ(p.BankCash, 0);
    EXPECT_TRUE(p.hasGotPiggyBank);
    EXPECT_EQ(ReadRecordFile("PlayerData")["Cash"], 410);
}

TEST_F(PlayerDataTest, PassingTheLastLevelAdvancesTheLoopOnce) {
    RecordTest::TrackRecorder track;
    track.Listen("LevelUp");
    GameConfig::LevelAdjustment::MaxLevel = 200;
    auto& p = Player();
    p.Level = 199;
    // Going from 199 to 200 reaches the last level without passing it, so the loop index stays 0.
    // The step to 201 raises it, and both records are saved.
    p.addLevel();
    EXPECT_EQ(DataMng::Instance().LoopLevelData->loopIndex, 0);
    p.addLevel();
    EXPECT_EQ(p.Level, 201);
    EXPECT_EQ(DataMng::Instance().LoopLevelData->loopIndex, 1);
    EXPECT_EQ(ReadRecordFile("LoopLevelData")["loopIndex"], 1);
    EXPECT_EQ(ReadRecordFile("PlayerData")["Level"], 201);
    EXPECT_EQ(track.Of("LevelUp").size(), 2u);
    // MaxLevel is static and would otherwise carry over into later tests.
    GameConfig::LevelAdjustment::MaxLevel = 0;
}

TEST_F(PlayerDataTest, AFileLevelBelowTheFirstLoadsAsTheFirstAndTheLastLevelStaysTheLast) {
    // The level is 1-based; the home screen and the chests count back from it.
    struct Case {
        int stored;
        int loaded;
    };
    const int top = std::numeric_limits<int>::max();
    // The largest int must come last, because the check after the loop works on the record this
    // case leaves loaded.
    for (const Case& c : {Case{std::numeric_limits<int>::min(), 1}, Case{-5, 1}, Case{0, 1}, Case{1, 1},
                          Case{250, 250}, Case{top, top}}) {
        SCOPED_TRACE(c.stored);
        DataMng::ResetInstance();
        WriteRecordFile("PlayerData", R"({"Cash":70,"Level":)" + std::to_string(c.stored) + "}");
        EXPECT_EQ(Player().Level, c.loaded);
        // The coins show that an out-of-range level is corrected alone and the rest of the file is
        // kept.
        EXPECT_EQ(Player().Cash, 70);
    }
    // Past the largest level there is none to move to.
    Player().addLevel();
    // Adding 1 here would overflow the int, so the level stays where it is.
    EXPECT_EQ(Player().Level, top);
    EXPECT_EQ(ReadRecordFile("PlayerData")["Level"], top);
}

// ---- flags and ids ----

TEST_F(PlayerDataTest, FlagsReportRealChangesOnlyAndNeverWhileLoading) {
    RecordTest::TrackRecorder track;
    // Listening starts before the first Player() call, so a record sent while the file loads would
    // be caught.
    for (auto type : {"SetRated", "SetBought", "SetRemoveAd"}) track.Listen(type);
    WriteRecordFile("PlayerData", R"({"IsRated":true,"IsBought":true})");
    auto& p = Player();
    EXPECT_TRUE(p.IsRated());
    EXPECT_TRUE(p.IsBought());
    EXPECT_TRUE(track.seen.empty());

    // Setting a flag to the value it already has sends nothing; the two real changes below send
    // one record each, in call order.
    p.IsRated(true);
    p.IsRemoveAd(false);
    EXPECT_TRUE(track.seen.empty());
    p.IsRemoveAd(true);
    p.IsBought(false);
    ASSERT_EQ(track.seen.size(), 2u);
    EXPECT_EQ(track.seen[0].dump(), R"({"IsRemoveAd":true,"Type":"SetRemoveAd"})");
    EXPECT_EQ(track.seen[1].dump(), R"({"IsBought":false,"Type":"SetBought"})");
    EXPECT_FALSE(HasFile("PlayerData") && ReadRecordFile("PlayerData")["IsRemoveAd"] == true) << "flags do not save";
}

TEST_F(PlayerDataTest, IdsAreMadeAtTheFirstTouchAndKept) {
    auto& p = Player();
    std::string id = p.Id();
    EXPECT_EQ(id.size(), 24u);
    EXPECT_EQ(p.Id(), id);
    EXPECT_FALSE(p.UserId().empty());
    // No Save was called here: making the id wrote it to the file as well.
    EXPECT_EQ(ReadRecordFile("PlayerData")["Id"], id);
    EXPECT_EQ(ReadRecordFile("PlayerData")["UserId"], p.UserId());

    // The next start reads them back instead of making new ones.
    Engine::EngineLoop::Reset();
    EXPECT_EQ(Player().Id(), id);
}

TEST_F(PlayerDataTest, TheRecordListsItsMembersInDeclarationOrder) {
    Json j = Player().GetJObject();
    std::vector<std::string> names;
    for (auto it = j.begin(); it != j.end(); ++it) names.push_back(it.key());
    // The whole list is compared, so a member that is added, removed, renamed or moved fails here.
    EXPECT_EQ(names,
              (std::vector<std::string>{"Version", "Life", "LoseLifeTimeStamp", "Level", "ChapterGotLevel",
                                        "StarRewardGotLevel", "Cash", "StarCount", "BankCash", "ShowBankBtnTime",
                                        "IsBankCashFull", "ItemNums", "ItemUseCounts", "UnlimitedItems",
                                        "FirstAccessTime", "Score", "hasGotPiggyBank", "PopAllowTrackingTime",
                                        "HasPopTracking", "HasSetTracking", "HasGotTrackingReward", "UnlimitedLifeTime",
                                        "LostLifeTime", "DoubleScoreTime", "UnlimitedPropsTimes", "RateUIPopLevel",
                                        "WinContinuityLevel", "WinContinuityPopUp", "UserId", "Id", "IsRated",
                                        "IsBought", "IsRemoveAd", "GrantedTransactions",
                                        "GrantedNonConsumables"}));
    // A date that was not set is written as the minimum date, not as null or an empty text.
    EXPECT_EQ(j["FirstAccessTime"], "0001-01-01T00:00:00");
    EXPECT_EQ(j["UnlimitedPropsTimes"].size(), 3u);
}

} // namespace
