// User type bits, the coin-position ratio and the daily-bonus ratio, with missing rows.
#include <string>

#include <gtest/gtest.h>

#include "data/records/DataMng.h"
#include "data/RecordTestSupport.h"
#include "levels/UserTypeLogic.h"

namespace {

// Drives UserTypeLogic through a type number, a ratio looked up from coins against the continue's
// price, and bonus ratios drawn at random and scaled by it. The static functions take small tables
// parsed from text, so their rows and gaps are known here. The instance methods read the loaded
// tables and the shared player record, so those tests call LoadTables before they touch the
// player.
class UserTypeLogicTest : public RecordTest::RecordFixture {};

TEST_F(UserTypeLogicTest, TypeBitsAreNeverBoughtAndCoinsShortOfTheContinue) {
    LoadTables();
    auto& player = *DataMng::Instance().PlayerData;
    int price = player.GetMulitplierCoinsByTimeoutFirstCash(1.0f);
    // The cases below sit on both sides of 100, so a different price in the tables stops the test
    // here.
    ASSERT_EQ(price, 100);
    struct Case {
        bool bought;
        int cash;
        int type;
    } cases[] = {{true, 100, 0}, {true, 5000, 0}, {true, 99, 1}, {false, 100, 2}, {false, 99, 3}, {false, 0, 3}};
    for (const auto& c : cases) {
        player.IsBought(c.bought);
        player.Cash = c.cash;
        EXPECT_EQ(UserTypeLogic::Instance().GetType(), c.type) << c.bought << " " << c.cash;
    }
}

TEST_F(UserTypeLogicTest, AdjustRatioTakesTheFirstRowTheRatioReaches) {
    CashRewardAdjustTable table;
    table.ParseText("Id\tHintRatio\tRewardRatio\n1\t1\t0.8\n2\t3\t1.0\n3\t5\t1.2");
    struct Case {
        float cash, price, ratio;
    } cases[] = {{50, 100, 0.8f}, {100, 100, 0.8f}, {101, 100, 1.0f}, {300, 100, 1.0f}, {1000, 100, 1.2f}, {10, 0, 1.2f}, {0, 0, 1.2f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(UserTypeLogic::AdjustRatio(c.cash, c.price, table), c.ratio) << c.cash << " / " << c.price;
    CashRewardAdjustTable empty;
    empty.ParseText("Id\tHintRatio\tRewardRatio\n");
    // With no rows there is no last row to fall back on, and the result is 0.
    EXPECT_EQ(UserTypeLogic::AdjustRatio(50, 100, empty), 0);
}

TEST_F(UserTypeLogicTest, DailyRatioIsADrawOfTheRangeTimesTheAdjustRatio) {
    UserTypeTable table;
    table.ParseText("Id\tDailyBonusRatio\tChapterBonusRatio\n1\t1.0|1.5\t1|1\n2\t0.5\t1|1");
    // The draw is random, so it is repeated and checked against its bounds: 1.0 * 0.8 = 0.8 and
    // 1.5 * 0.8 = 1.2, with a little room for float rounding.
    for (int i = 0; i < 50; ++i) {
        float ratio = UserTypeLogic::DailyBonusRatio(table, true, 0.8f);
        EXPECT_GE(ratio, 0.8f - 1e-6f);
        EXPECT_LE(ratio, 1.2f + 1e-6f);
    }
    // A short range or a missing row: the adjust ratio alone, and the reason in the log.
    EXPECT_FLOAT_EQ(UserTypeLogic::DailyBonusRatio(table, false, 0.8f), 0.8f);
    // Row 2 holds the single value 0.5. It is dropped whole: the result above is 0.8, not 0.5 *
    // 0.8 = 0.4.
    EXPECT_TRUE(log.Contains("no daily bonus range for user type 2"));
    UserTypeTable missing;
    missing.ParseText("Id\tDailyBonusRatio\tChapterBonusRatio\n");
    EXPECT_FLOAT_EQ(UserTypeLogic::DailyBonusRatio(missing, true, 1.2f), 1.2f);
    EXPECT_TRUE(log.Contains("UserType表格中找不到主key为 1 的Element"));

    // The chapter ratio reads its own column.
    UserTypeTable chapter;
    chapter.ParseText("Id\tDailyBonusRatio\tChapterBonusRatio\n1\t1|1\t2|3\n2\t1|1\t4");
    // 2|3 times 0.5 gives 1.0 to 1.5. The daily column's 1|1 would give 0.5, outside these bounds,
    // so a mixed-up column fails.
    float ratio = UserTypeLogic::ChapterBonusRatio(chapter, true, 0.5f);
    EXPECT_GE(ratio, 1.0f - 1e-6f);
    EXPECT_LE(ratio, 1.5f + 1e-6f);
    EXPECT_FLOAT_EQ(UserTypeLogic::ChapterBonusRatio(chapter, false, 0.5f), 0.5f);
    // The daily column of row 2 is a full range that would also give 0.5, so this log line is what
    // tells the two columns apart.
    EXPECT_TRUE(log.Contains("no chapter bonus range for user type 2"));
}

TEST_F(UserTypeLogicTest, RatiosFromTheBuiltTables) {
    LoadTables();
    auto& player = *DataMng::Instance().PlayerData;
    player.IsBought(false);
    player.Cash = 50; // half the continue's price: the first row's ratio
    float adjust = UserTypeLogic::Instance().GetAdjustRatio();
    EXPECT_FLOAT_EQ(adjust, GameTable::GetTable<CashRewardAdjustTable>()->GetAllElement().front()->RewardRatio);
    // The player has not bought, so the row is Id 2. Expected values come from the tables
    // themselves, which lets their numbers change without breaking the test.
    auto range = GameTable::GetTable<UserTypeTable>()->GetElement(2)->DailyBonusRatio;
    float daily = UserTypeLogic::Instance().GetDailyBonusRatio();
    EXPECT_GE(daily, range[0] * adjust - 1e-5f);
    EXPECT_LE(daily, range[1] * adjust + 1e-5f);
}

} // namespace
