// The performance scheme: scores against expected stars, grading windows, board scaling and removal.
#include <vector>

#include <gtest/gtest.h>

#include "AdjustFixture.h"

namespace {

using namespace AdjustTest;

class LA_PerformanceSchameTest : public AdjustFixture {
protected:
    void SetUp() override {
        AdjustFixture::SetUp();
        Start(false);
    }
    /// One win at `level` of a level of `duration` s that took `seconds`, straight to the scheme.
    void SchemeWin(int level, int duration, int seconds) {
        Player().Level = level;
        LevelCompletedEventParams e;
        e.completedLevel = level;
        e.ConsumingTime = seconds;
        e.CurLevelData = DefaultLevel(level);
        e.CurLevelData->duration = duration;
        PerformanceScheme().OnLevelCompleted(e);
    }
};

TEST_F(LA_PerformanceSchameTest, ScoreOfAWinAgainstTheClock) {
    Record().CurLevelData = DefaultLevel(30);
    struct Case {
        int seconds, streak, score;
    } cases[] = {
        {40, 0, 3}, // r is 0.6 in single precision, just above the double 0.6
        {70, 0, 2}, // likewise 0.3
        {71, 0, 1},
        {64, 2, 2}, // a streak of 2 counts 6 s more
        {65, 2, 1},
    };
    for (const auto& c : cases) {
        Record().PerfomanceScoreSum = 0;
        Record().PrePerfomanceScoreSum = 0;
        Player().WinContinuityLevel = c.streak;
        SchemeWin(30, 100, c.seconds);
        EXPECT_EQ(Record().PerfomanceScoreSum, c.score) << c.seconds << " s, streak " << c.streak;
        EXPECT_EQ(Record().PrePerfomanceScoreSum, 2);
    }
}

TEST_F(LA_PerformanceSchameTest, AFailedLevelScoresNothingAndItsExpectationCountsOnce) {
    Player().Level = 30;
    Record().CurLevelData = DefaultLevel(30);
    Record().CurLevel = 30;
    Fail(9, 30);
    Fail(9, 30);
    EXPECT_EQ(Record().PrePerfomanceScoreSum, 2);
    SchemeWin(30, 100, 10);
    EXPECT_EQ(Record().PerfomanceScoreSum, 0);
    EXPECT_EQ(Record().PrePerfomanceScoreSum, 2);
    EXPECT_EQ(Record().PerformanceCount, 1);
    EXPECT_EQ(Record().SelfFailedCount, 0);
}

TEST_F(LA_PerformanceSchameTest, AWindowIsGradedOnlyWithFewBoosterUses) {
    struct Case {
        int uses, gradeAfter;
    } cases[] = {{2, 6}, {3, 5}};
    for (const auto& c : cases) {
        Record().SelfSchameGrade = 5;
        Record().NextGradingLevel = 41;
        Player().Level = 21;
        for (int level = 21; level <= 40; ++level) {
            if (level == 30)
                for (int u = 0; u < c.uses; ++u) Send(YarvEventName::UseItem);
            Win(10); // a high score: 20 wins of 3 against an expectation of 2 each
        }
        EXPECT_EQ(Record().SelfSchameGrade, c.gradeAfter) << c.uses;
        EXPECT_EQ(Record().PerfomanceScoreSum, 0);
        EXPECT_EQ(Record().PrePerfomanceScoreSum, 0);
        EXPECT_EQ(Record().PerformanceCount, 0);
        EXPECT_EQ(Record().UsedHintCount, 0);
        EXPECT_EQ(Record().NextGradingLevel, 60);
    }
    // Booster uses below level 21 are not counted.
    Player().Level = 20;
    Send(YarvEventName::UseItem);
    EXPECT_EQ(Record().UsedHintCount, 0);
}

TEST_F(LA_PerformanceSchameTest, LateGradingWaitsForTheNextWindow) {
    Record().SelfSchameGrade = 5;
    Record().NextGradingLevel = 41;
    Record().CurLevelData = DefaultLevel(50);
    for (int level = 50; level <= 80; ++level) SchemeWin(level, 100, 10);
    // The window 41-60 started before the grade: not graded at 60, the sums go on to 80.
    EXPECT_EQ(Record().SelfSchameGrade, 6);
    EXPECT_EQ(Record().NextGradingLevel, 100);
    EXPECT_EQ(Record().PerformanceCount, 0);
}

TEST_F(LA_PerformanceSchameTest, GradeMovesOneStepWhenClearlyBetterOrWorse) {
    struct Case {
        int expected, scored, grade, after;
    } cases[] = {{40, 49, 5, 6}, {40, 48, 5, 5}, {40, 32, 5, 5}, {40, 31, 5, 4}, {40, 60, 9, 9}, {40, 0, 1, 1}};
    for (const auto& c : cases) {
        Record().PrePerfomanceScoreSum = c.expected;
        Record().PerfomanceScoreSum = c.scored;
        Record().SelfSchameGrade = c.grade;
        PerformanceScheme().UpdateGrading();
        EXPECT_EQ(Record().SelfSchameGrade, c.after) << c.expected << " / " << c.scored;
    }
}

TEST_F(LA_PerformanceSchameTest, FailuresTakeBoardToysAway) {
    Player().Level = 30;
    LevelData level = DefaultLevel(30);
    level.board = {{"b1", 30}, {"b2", 30}};
    Record().CurLevelData = level;
    Record().CurLevel = 30;
    struct Step {
        int left, board, easeNum;
    } steps[] = {
        {46, 60, 0}, // 2/3 left: no removal at the first failure
        {23, 51, 1}, // second (failNumFirst): 1 - 0.5 x 1/3
        {30, 51, 1}, // 1/2 left, the smallest since the reset
        {48, 27, 2}, // fourth (failNumSecond): 1 - 1/2
        {10, 27, 2}, // no threshold
    };
    for (const auto& s : steps) {
        Fail(9, s.left - 9);
        EXPECT_EQ(Sum(Record().CurLevelData->board), s.board) << s.left;
        EXPECT_EQ(Manager().EaseNum(), s.easeNum);
    }
    // The retry gets the smaller board from the cache.
    EXPECT_EQ(Sum(Manager().LoadLevel(30)->board), 27);
}

TEST_F(LA_PerformanceSchameTest, BoardScalingByGrade) {
    Record().SelfSchameGrade = 7;
    Player().Level = 30;
    levels[30] = DefaultLevel(30);
    levels[30].board = {{"b1", 30}, {"b2", 30}};
    auto level = Manager().LoadLevel(30);
    ASSERT_TRUE(level);
    // The speed test makes 48; the grade's 1.23 brings it back to 60 with four triples.
    EXPECT_EQ(Sum(level->board), 60);
    EXPECT_EQ(level->duration, 113);
    EXPECT_FLOAT_EQ(Record().CurLevelRealDuration, 0); // the clock runs on the shown duration
    // At 13 or below the grade does not apply.
    Player().Level = 10;
    levels[10] = levels[30];
    EXPECT_EQ(Sum(Manager().LoadLevel(10)->board), 60);
    // A grade without a row finds no factor: 1.
    Player().Level = 30;
    Record().SelfSchameGrade = 0;
    Record().ConsumingTime = -5;
    EXPECT_FLOAT_EQ(PerformanceScheme().GetBoardItemsMultiplier(), 1.0f);
}

} // namespace
