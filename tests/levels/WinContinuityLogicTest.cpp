// The win streak: its rises and falls by level and event, its rewards, its pending change, and the
// order in which it and the difficulty manager hear a win.
#include <vector>

#include <gtest/gtest.h>

#include "AdjustFixture.h"

namespace {

using namespace AdjustTest;

// Sends level events to the win streak and checks the player record, the pending change and the
// saved file after each. The streak, the player and the level record are shared objects reached
// through the fixture's helpers, so each test sets the level and streak it needs before sending.
// The last test also runs the difficulty manager, whose score depends on which of the two hears
// the win first.
class WinContinuityLogicTest : public AdjustFixture {};

TEST_F(WinContinuityLogicTest, StreakByLevelAndEvent) {
    Streak().Init();
    struct Case {
        const char* name;
        int level, streak;
        const char* event;
        int after;
        bool pending;
        int from, to;
    } cases[] = {
        {"a win at 24 starts the streak", 24, 0, "LevelCompleted", 1, false, 0, 0},
        {"a win at 24 sets 1 from any value", 24, 3, "LevelCompleted", 1, false, 0, 0},
        {"a win below 24 changes nothing", 20, 0, "LevelCompleted", 0, false, 0, 0},
        {"a win at 25 raises", 25, 1, "LevelCompleted", 2, true, 1, 2},
        {"a win at 3 stays", 30, 3, "LevelCompleted", 3, false, 0, 0},
        {"a failure ends it", 30, 2, "LevelFailure", 0, true, 2, 0},
        {"a quit ends it", 40, 2, "LevelQuit", 0, true, 2, 0},
        {"a failure at 0 does nothing", 30, 0, "LevelFailure", 0, false, 0, 0},
        {"a failure below 25 never touches it", 24, 1, "LevelFailure", 1, false, 0, 0},
    };
    auto& streak = Streak();
    // Every case runs on the same streak object, so the pending change of the case before is taken
    // away first. Without that, the win at 3 would still find the 1 to 2 change left by the win at
    // 25.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player().Level = c.level;
        Player().WinContinuityLevel = c.streak;
        streak.EatChangedEvent();
        LevelCompletedEventParams won;
        won.completedLevel = c.level;
        LevelFailureEventParams lost;
        // The comparison goes through string_view because == on two char pointers would compare
        // addresses, not text.
        bool win = std::string_view(c.event) == "LevelCompleted";
        // The two parameter types are unrelated to the conditional operator, so one branch is cast
        // to the base pointer to give it a common type.
        Send(c.event, win ? static_cast<BaseEventParams*>(&won) : &lost);
        EXPECT_EQ(Player().WinContinuityLevel, c.after);
        auto* change = streak.GetChangedEventParams();
        // A null result is the sign that nothing is pending. The assert also guards the reads of
        // from and to below.
        ASSERT_EQ(change != nullptr, c.pending);
        if (change) {
            EXPECT_EQ(change->from, c.from);
            EXPECT_EQ(change->to, c.to);
        }
    }
    // The streak is saved with the player record.
    Player().Level = 26;
    Player().WinContinuityLevel = 1;
    LevelCompletedEventParams won;
    won.completedLevel = 26;
    Send(YarvEventName::LevelCompleted, &won);
    // The test makes no save call of its own: handling the event has to write the raised value, 1
    // + 1 = 2, to the file.
    EXPECT_EQ(ReadRecordFile("PlayerData")["WinContinuityLevel"], 2);
}

TEST_F(WinContinuityLogicTest, RewardsUnlockAndThePopUp) {
    auto& streak = Streak();
    // Levels 1 to 3 pay their own number of each reward. 0, 4 and -1 lie outside that range and
    // pay nothing, so a bad stored value gives neither a large nor a negative count.
    for (int level : {0, 1, 2, 3, 4, -1}) {
        Player().WinContinuityLevel = level;
        int expected = level >= 1 && level <= 3 ? level : 0;
        EXPECT_EQ(streak.GetCurWCLevel_LightningRewardCount(), expected) << level;
        EXPECT_EQ(streak.GetCurWCLevel_ClockRewardCount(), expected) << level;
    }
    Player().Level = 24;
    EXPECT_FALSE(streak.IsUnlock());
    EXPECT_FALSE(streak.IsNeedPopUp());
    Player().Level = 25;
    EXPECT_TRUE(streak.IsUnlock());
    EXPECT_TRUE(streak.IsNeedPopUp());
    // Once marked as shown, the pop-up stays away at the same level, and the mark is in the saved
    // record too.
    streak.SetPoped();
    EXPECT_FALSE(streak.IsNeedPopUp());
    EXPECT_EQ(ReadRecordFile("PlayerData")["WinContinuityPopUp"], true);
}

TEST_F(WinContinuityLogicTest, TheDifficultyManagerScoresAWinWithTheStreakBeforeItsRaise) {
    Start(false); // the manager, then the streak
    Player().Level = 30;
    Player().WinContinuityLevel = 1;
    Record().CurLevelData = DefaultLevel(30);
    Record().CurLevel = 30;
    // With 100 s the figures are easy to follow: (100 - 65 - 3) / 100 = 0.32 before the raise and
    // (100 - 65 - 6) / 100 = 0.29 after it. The two fall in different scores, so the sum shows
    // which order was used.
    Record().CurLevelData->duration = 100;
    // 65 s and a streak of 1 (3 s): r 0.32, score 2; after the raise (6 s) it would score 1.
    Win(65);
    EXPECT_EQ(Record().PerfomanceScoreSum, 2);
    EXPECT_EQ(Player().WinContinuityLevel, 2);
}

} // namespace
