// The level clock: shown against real time, added time, freezes, loop-level scaling and countdown texts.
#include <gtest/gtest.h>

#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "engine/Time.h"
#include "play/ctrl/GameCtrl.h"
#include "play/ctrl/MatchRecordLogic.h"
#include "play/ctrl/TimerLogic.h"
#include "support/EngineTest.h"

namespace {

// Each test drives the real GameCtrl and its clock through their singletons. Start replaces the
// level record and restarts the clock, so several cases can run one after another in the same
// test.
class LevelClockTest : public TestSupport::EngineTest {
protected:
    static GameCtrl& ctrl() { return GameCtrl::Instance(); }
    static GameTimeMgr& clock() { return GameCtrl::Instance().timeMgr; }

    /// A level of `shown` seconds whose plan gives `real` seconds, started as level `level`.
    void Start(int shown, float real, int level = 5, const std::string& badge = "normal", int selfGrade = 0,
               int competingGrade = 0) {
        // The record is filled before OnLevelStart, because the clock takes the shown and the real
        // duration from it. Start(120, 150) therefore gives a clock that shows 120 seconds and
        // lasts 150.
        auto& record = *DataMng::Instance().LevelAdjustData;
        LevelData data;
        data.duration = shown;
        data.badge = badge;
        record.CurLevelData = data;
        record.CurLevelRealDuration = real;
        record.SelfSchameGrade = selfGrade;
        record.CompetingSchameGrade = competingGrade;
        ctrl().Init();
        ctrl().PlayingLevel = level;
        clock().OnLevelStart(level);
        ctrl().isGaming = true;
        ctrl().gameTimerStart();
    }
    /// One frame of running play as the in-level screen hands it on.
    void Play(float seconds, float dt = 0.25f) {
        // The small tolerance keeps float rounding in the running sum from adding one frame too
        // many. With the default step, Play(55) runs 220 frames of 0.25 seconds.
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            Engine::Time::BeginFrame(dt);
            // A frozen frame goes to the freeze countdown instead of the clock, so a frame uses up
            // either level time or freeze time and not both.
            if (ctrl().isFreezing) ctrl().onFreezingCountdown();
            else clock().OnGameUpdate(Engine::Time::deltaTime());
        }
    }
};

TEST_F(LevelClockTest, ShownTimeFollowsRealTime) {
    // Shown time is the real time left, scaled by shown/real and cut to whole seconds. With 120
    // shown, 150 real and 111 used, 39 real seconds remain and 39 * 120 / 150 = 31.2 reads as 31.
    // The warning is off at 31 shown seconds and on at 30.
    struct Case {
        int shown;
        float real;
        float used;
        int shownLeft, realLeft;
        bool warning;
    } cases[] = {
        {60, 60, 59.0f, 1, 1, true},
        {60, 60, 59.5f, 0, 0, true},  // the time-out: under a second of real time left
        {120, 150, 75, 60, 75, false},
        {120, 150, 111.0f, 31, 39, false},
        {120, 150, 111.5f, 30, 38, true},
        {120, 150, 200, 0, 0, true},
        {100, 0, 0, 0, 0, true},  // no real time: out at once, no division by zero
    };
    for (const Case& c : cases) {
        Start(c.shown, c.real);
        clock().OnGameUpdate(c.used);
        EXPECT_EQ(clock().GetGameLeftTime(), c.shownLeft) << c.shown << "/" << c.real << " used " << c.used;
        EXPECT_EQ(clock().GetGameRealLeftTime(), c.realLeft) << c.shown << "/" << c.real << " used " << c.used;
        EXPECT_EQ(ctrl().isGameCountDownWarning(), c.warning) << c.shown << "/" << c.real << " used " << c.used;
    }
    // The text has to agree with the cut value: half a second is left, yet the player already
    // reads zero at the moment the level times out.
    Start(60, 60);
    clock().OnGameUpdate(59.5f);
    EXPECT_EQ(TimerLogic::formatCountdown(TimerLogic().getGameLeftTime()), "0:00");
}

TEST_F(LevelClockTest, AddedTimeGrowsBothDurationsAndTimeOutContinuesSyncThem) {
    Start(120, 150);
    // Without the sync flag both durations grow by the same 10 seconds, so their difference of 30
    // stays: 130 shown, 160 real.
    clock().AddExtraTime(10, false);
    EXPECT_EQ(clock().displayDuration, 130);
    EXPECT_EQ(clock().GetRealLevelDurationWithAddons(), 160);

    Start(120, 150);
    clock().OnGameUpdate(150);
    // With the flag set, the shown duration is made equal to the real one: 150 + 60 = 210 for
    // both, not 120 + 60 = 180 for the shown one. From here a shown second is a real second.
    clock().AddExtraTime(60, true);
    EXPECT_EQ(clock().displayDuration, 210);
    EXPECT_EQ(clock().realDuration, 210);
    EXPECT_EQ(clock().GetGameLeftTime(), clock().GetGameRealLeftTime());
    // Added time leaves the original durations alone, and GetRealLevelDuration also reports the
    // level without its additions.
    EXPECT_EQ(clock().GetOriDisplayLevelDuration(), 120);
    EXPECT_EQ(clock().GetOriRealLevelDuration(), 150);
    EXPECT_EQ(clock().GetRealLevelDuration(), 150);
}

TEST_F(LevelClockTest, AFreezeStopsTheClockForItsLengthOfRunningPlay) {
    Start(60, 60);
    Play(55);
    ASSERT_EQ(clock().GetGameRealLeftTime(), 5);
    // The freeze begins with 5 seconds left. The 4 seconds played before the pause and the 6 after
    // it make up its 10, so it ends exactly with the second Play.
    ctrl().freezeItemEffect(10);
    Play(4);
    ctrl().gameTimerPause();  // a dialog: the freeze waits with the level
    EXPECT_TRUE(ctrl().isGamingTouch) << "taps stay on while frozen";
    ctrl().gameTimerResume();
    Play(6);
    EXPECT_FALSE(ctrl().isFreezing);
    EXPECT_EQ(clock().GetGameLeftTime(), 5);
    EXPECT_EQ(clock().GetGameRealLeftTime(), 5);
    // Frozen seconds are kept apart from used ones: 55 used and 10 frozen add up to 65 only in the
    // getter that asks for both.
    EXPECT_EQ(clock().GetRealFinishTime(), 55);
    EXPECT_EQ(clock().GetFreezeTime(), 10);
    EXPECT_EQ(clock().GetReadFinishTimeWithFreezeTime(), 65);
    EXPECT_EQ(clock().freezeDuration, 0);
    // Once the freeze is over, frames reach the clock again and use up the 5 seconds it had kept.
    Play(5);
    EXPECT_EQ(clock().GetGameRealLeftTime(), 0);

    // A second start clears the used and frozen time.
    ctrl().gameTimerStart();
    EXPECT_EQ(clock().GetReadFinishTimeWithFreezeTime(), 0);
}

TEST_F(LevelClockTest, LoopLevelsScaleByGradeWhenHard) {
    // Scaling needs a level above 2000 and a badge other than normal; otherwise the 100 seconds
    // stand. The self grade 1 gives 160, while with a self grade of 0 the competing grade decides:
    // 1 gives 130 and 2 gives 100.
    struct Case {
        int level;
        const char* badge;
        int self, competing;
        float expected;
    } cases[] = {
        {2001, "hard", 1, 0, 160}, {2001, "extreme", 9, 0, 50}, {2001, "normal", 1, 0, 100},
        {2000, "hard", 1, 0, 100}, {2001, "hard", 0, 2, 100},   {2001, "hard", 0, 1, 130},
        {2001, "hard", 40, 0, 50},  // a damaged grade reads the table's last row
    };
    for (const Case& c : cases) {
        Start(100, 100, c.level, c.badge, c.self, c.competing);
        EXPECT_EQ(clock().realDuration, c.expected) << c.level << " " << c.badge << " " << c.self << "/" << c.competing;
        EXPECT_EQ(clock().displayDuration, c.expected) << c.level << " " << c.badge;
        // The scale changes the running durations only; the original one still reads as the plan
        // gave it.
        EXPECT_EQ(clock().GetOriRealLevelDuration(), 100);
    }
}

TEST_F(LevelClockTest, CountdownTexts) {
    // Hours appear from 3600 seconds on and do not roll over into days: 86400 + 3661 seconds is
    // 25:01:01. A negative time is written as its positive text with a minus in front, so -75
    // gives -1:15.
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "0:00"},           {5, "0:05"},        {75, "1:15"},          {3599, "59:59"},
        {3600, "1:00:00"},     {86399, "23:59:59"}, {86400, "24:00:00"},  {86459, "24:00:59"},
        {86400 + 3661, "25:01:01"}, {2 * 86400 + 1800, "48:30:00"}, {-75, "-1:15"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimerLogic::formatCountdown(c.seconds), c.text) << c.seconds;
}

TEST_F(LevelClockTest, LifeCountdowns) {
    auto& player = *DataMng::Instance().PlayerData;
    TimerLogic timer;
    const int max = player.getCurrentEnergyMax();
    // Life starts below the maximum to show that reading a running unlimited time also fills the
    // lives up.
    player.Life = 3;
    player.UnlimitedLifeTime = DateTimeUtil::Now().AddSeconds(600);
    int left = timer.getUnlimitedLifeTime();
    // A second may pass between setting the end time and reading it, so 599 is accepted too.
    EXPECT_GE(left, 599);
    EXPECT_LE(left, 600);
    EXPECT_EQ(player.Life, max);

    player.Life = 3;
    // An end time already past reads as 0, not as -1, and leaves the lives as they were.
    player.UnlimitedLifeTime = DateTimeUtil::Now().AddSeconds(-1);
    EXPECT_EQ(timer.getUnlimitedLifeTime(), 0);
    EXPECT_EQ(player.Life, 3);
}

TEST_F(LevelClockTest, AddTimeSuggestion) {
    MatchRecordLogic logic;
    logic.Init();
    DataMng::Instance().MatchRecordData->LeftMatchTimeDic[3] = {7000};
    EXPECT_EQ(logic.getAddTimeByLeft(3), 60) << "fixed by default, whatever is recorded";
    struct Case {
        bool fixed;
        int recorded, expected;
    } cases[] = {{true, 7, 60}, {false, 2, 10}, {false, 7, 25}, {false, 10, 30}, {false, 0, 60}};
    // When not fixed, the recorded value times 3 is rounded up to a multiple of five: 7 gives 21
    // and then 25, 2 gives 6 and then 10. With nothing recorded, or when fixed, the 60000 handed
    // in comes back as 60.
    for (const Case& c : cases)
        EXPECT_EQ(MatchRecordLogic::SuggestAddTime(60000, c.fixed, 3.0f, c.recorded), c.expected) << c.recorded;
}

} // namespace
