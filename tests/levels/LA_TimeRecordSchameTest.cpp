// The time-record scheme: grades from play time, scaled clocks, failure easing and the win history.
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdjustFixture.h"

namespace {

using namespace AdjustTest;

// Puts the record, the player's level and the LevelDiff table into a known state, then loads
// levels or sends wins and failures and reads back the grades, clocks and counters. The record
// carries state from one call to the next: loading a level sets both clock fields, failures
// lengthen the real clock from the default one, and a win clears the failure count and enters the
// history. Each test calls Start(true) before it uses the scheme. Loops over cases set the
// record's fields again, because an earlier case leaves its values there.
class LA_TimeRecordSchameTest : public AdjustFixture {
protected:
    /// A LevelDiff table of one row for level `id`.
    void OneRow(int id, int step, float slow, float fast) {
        // The pointer is replaced as a whole, so the given row is the only one the scheme can
        // find.
        auto table = std::make_shared<LevelDiffTable>();
        table->ParseText("Id\tEaseStep\tEaseRateSlow\tEaseRateFast\tAllUserTime\tExpLeftTime\n" + std::to_string(id) +
                         "\t" + std::to_string(step) + "\t" + std::to_string(slow) + "\t" + std::to_string(fast) +
                         "\t0\t0");
        TimeScheme().levelDiffTable = table;
    }
};

TEST_F(LA_TimeRecordSchameTest, GradesFromConsumedTime) {
    Start(true);
    // The times sit on both sides of a boundary: 574 s still earns grade 10, 575 s earns 9. A
    // quicker player gets the higher grade and the smaller factor, so less time.
    struct Case {
        int seconds, grade;
        float factor;
    } cases[] = {{0, 10, 0.70f},   {574, 10, 0.70f}, {575, 9, 0.79f},  {864, 6, 0.97f},
                 {865, 5, 1.03f},  {1299, 2, 1.29f}, {1300, 1, 1.51f}, {2147483646, 1, 1.51f}};
    Player().Level = 20;
    for (const auto& c : cases) {
        // Grade 0 means not graded yet, so the factor has to come from ConsumingTime and not from
        // the grade of the case before.
        Record().SelfTimeSchameGrade = 0;
        Record().ConsumingTime = c.seconds;
        EXPECT_FLOAT_EQ(TimeScheme().GetAbilityTimeMultiplier(), c.factor) << c.seconds;
        EXPECT_EQ(Manager().GetAbilityGroup(), c.grade) << c.seconds;
    }
    // No row for the time (only the debug page can set these): no grade, and a factor of 1.
    for (int seconds : {-1, 2147483647}) {
        Record().SelfTimeSchameGrade = 0;
        Record().ConsumingTime = seconds;
        EXPECT_FLOAT_EQ(TimeScheme().GetAbilityTimeMultiplier(), 1.0f) << seconds;
        EXPECT_EQ(Record().SelfTimeSchameGrade, 0);
    }
    Player().Level = 13;
    // Grade 1 would give 1.51 above level 13, so a factor of 1 shows that the player's level
    // decides first.
    Record().SelfTimeSchameGrade = 1;
    EXPECT_FLOAT_EQ(TimeScheme().GetAbilityTimeMultiplier(), 1.0f);
}

TEST_F(LA_TimeRecordSchameTest, LevelClockScaling) {
    Start(true);
    Record().SelfTimeSchameGrade = 5;
    struct Case {
        int player, lev, fileDuration, duration;
        int goals, board;
    } cases[] = {
        // Speed test 90 s, then ceil(1.03 x (1.25 x 90)) = 116; goals 9 -> 6, board 30 -> 24.
        {20, 20, 120, 116, 6, 24},
        // At 13 or below: the file's duration and toys.
        {13, 13, 120, 120, 9, 30},
        // The grade's factor follows the player's level, not the level's.
        {20, 13, 120, 124, 9, 30},
    };
    for (const auto& c : cases) {
        Player().Level = c.player;
        levels[c.lev] = DefaultLevel(c.lev);
        levels[c.lev].duration = c.fileDuration;
        // The last two cases both load level 13. Without the reset the record's cached level could
        // answer the second load, with 120 s instead of 1.03 x 120 = 123.6, rounded up to 124.
        Record().CurLevelData.reset();
        auto level = Manager().LoadLevel(c.lev);
        ASSERT_TRUE(level);
        EXPECT_EQ(level->duration, c.duration) << c.lev;
        EXPECT_EQ(Sum(level->goals), c.goals);
        EXPECT_EQ(Sum(level->board), c.board);
        EXPECT_FLOAT_EQ(Record().CurLevelRealDuration, static_cast<float>(c.duration));
        EXPECT_FLOAT_EQ(Record().DefaultCurLevelRealDuration, static_cast<float>(c.duration));
    }
}

TEST_F(LA_TimeRecordSchameTest, FailuresEaseTheRealClock) {
    // The eased clock is the default one times 1 + 0.1 x failures, so it does not compound. With a
    // step of 2 it changes only at failures 2 and 4: 100 x 1.2 = 120, then 100 x 1.4 = 140.
    struct Case {
        const char* name;
        bool everyFailure;
        int step;
        std::vector<float> real;   // after each failure
        std::vector<int> easeNum;  // after each failure
    } cases[] = {
        {"every failure", true, 2, {110, 120, 130}, {1, 2, 3}},
        {"every second failure", false, 2, {100, 120, 120, 140}, {0, 1, 1, 2}},
        // An EaseStep of 0 would divide by zero: it counts as 1.
        {"step 0", false, 0, {110, 120}, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetRemote({{"IsEaseForEveryFailure", c.everyFailure}});
        Start(true);
        Player().Level = 20;
        // The two rates are far apart so that a wrong column shows: the slow one would give 150
        // after the first failure, not 110.
        OneRow(20, c.step, 0.5f, 0.1f);
        // Three failures carried over from the first case would make the next one the fourth, a
        // multiple of the step, and ease the clock too early.
        Record().SelfTimeSchameFailedCount = 0;
        Record().DefaultCurLevelRealDuration = 100;
        Record().CurLevelRealDuration = 100;
        for (size_t i = 0; i < c.real.size(); ++i) {
            Fail(1, 1);
            EXPECT_NEAR(Record().CurLevelRealDuration, c.real[i], 1e-3) << i;
            EXPECT_EQ(Manager().EaseNum(), c.easeNum[i]) << i;
        }
    }
    EXPECT_TRUE(log.Contains("has EaseStep 0; 1 is used"));
    // A win resets the count.
    Win(50);
    EXPECT_EQ(Record().SelfTimeSchameFailedCount, 0);
}

TEST_F(LA_TimeRecordSchameTest, EaseRateBySwitchAndPayingPlayer) {
    Start(true);
    Player().Level = 20;
    OneRow(20, 1, 0.2f, 0.1f);
    EXPECT_FLOAT_EQ(TimeScheme().GetEaseRate(20), 0.1f);
    Player().IsBought(true);
    EXPECT_FLOAT_EQ(TimeScheme().GetEaseRate(20), 0.1f * 0.9f);
    SetRemote({{"IsEaseRateFast", false}});
    EXPECT_FLOAT_EQ(TimeScheme().GetEaseRate(20), 0.2f * 0.9f);
}

TEST_F(LA_TimeRecordSchameTest, ALevelWithoutATableRowIsNotEasedAndLoggedOnce) {
    Start(true);
    Player().Level = 20;
    // The only row is for level 99, so level 20 finds none. Its failures are still counted.
    OneRow(99, 1, 0.2f, 0.1f);
    Record().DefaultCurLevelRealDuration = 100;
    Record().CurLevelRealDuration = 100;
    Fail(1, 1);
    Fail(1, 1);
    EXPECT_FLOAT_EQ(Record().CurLevelRealDuration, 100);
    EXPECT_EQ(Record().SelfTimeSchameFailedCount, 2);
    EXPECT_EQ(log.Count("has no LevelDiff row"), 1);
}

TEST_F(LA_TimeRecordSchameTest, AQuitCountsAsAFailureWhenLessThanHalfTheGoalsAreLeft) {
    Start(true);
    Player().Level = 20;
    levels[20] = DefaultLevel(20);
    levels[20].goals = {{"g1", 10}};
    // The speed test would take toys off the goals during the load, and the half-way mark below
    // needs all 10.
    SetRemote({{"IsTestGamePlaySpeed", false}});
    ASSERT_TRUE(Manager().LoadLevel(20));
    ASSERT_EQ(Record().CurLevelData->GetGoalsCount(), 10);
    // Exactly half, 5 of 10, does not count yet; 4 of 10 does.
    Fail(5, 0, true);
    EXPECT_EQ(Record().SelfTimeSchameFailedCount, 0);
    Fail(4, 0, true);
    EXPECT_EQ(Record().SelfTimeSchameFailedCount, 1);
}

TEST_F(LA_TimeRecordSchameTest, TheWinHistoryKeepsTheFifteenNewest) {
    Start(true);
    Player().Level = 14;
    for (int level = 14; level < 14 + 16; ++level) {
        // The clock moves on before each win, so no two wins share a time.
        Advance(std::chrono::minutes(1));
        Win(30 + level);
    }
    // This reference is read again after the later win, so it relies on the history being changed
    // in place.
    const auto& times = *Record().SelfTimeSchameCostTimes;
    EXPECT_EQ(times.size(), 15u);
    EXPECT_EQ(times.count(14), 0u);
    EXPECT_EQ(times.at(29), 59);
    EXPECT_EQ(Record().SelfTimeSchameCostRecord->size(), 15u);
    // A repeated level replaces its entry; the history still drops the oldest first.
    Player().Level = 29;
    Win(10, false);
    // Level 29 keeps a single key, so the repeat adds none, while dropping the oldest win, that of
    // level 15, takes one away: 15 - 1 = 14.
    EXPECT_EQ(times.size(), 14u);
    EXPECT_EQ(times.count(15), 0u);
    EXPECT_EQ(times.at(29), 10);
}

} // namespace
