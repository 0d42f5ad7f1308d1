// Battle-pass seasons: the first computation, a full season with its settlement, restarts, the
// status table, the popups and damaged records.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/track/TrackEventMng.h"
#include "PassTestSupport.h"

namespace PassTest {
namespace {

using S = GActivityStatus;

// Drives one pass through its seasons on a clock that the tests set, each season being a window of
// seven days. In the record, NextTimes holds the number of the window computed last and Times the
// one the progress belongs to, so Times below NextTimes means that a newer window waits to be
// joined.
class GoldenPassSeasonTest : public PassFixture {
protected:
    /// Notes every status the pass's activity takes.
    void WatchStatuses() {
        // Status() is read inside the callback, so the list shows the new status only as long as
        // the activity stores it before calling its listeners.
        Pass().activity->addListener([this] { seen.push_back(Status()); });
    }
    std::vector<S> seen;
};

TEST_F(GoldenPassSeasonTest, FirstComputationJoinsTheRunningSeasonAndAFreshProcessReadsTheSame) {
    std::vector<nlohmann::ordered_json> unlocks;
    // Registered before Compute, since the join is reported while that call runs. The same list is
    // counted again after the restart, where a second entry would mean that the season was joined
    // twice.
    Orvane::Track::TrackEventMng::Instance().AddEventListener(
        "BattlePassUnlock", Orvane::Track::TrackEventListener(this, [&](const Orvane::Track::TrackEvent& record) {
            unlocks.push_back(record.ToJson());
        }));
    MakeLogic();
    ASSERT_TRUE(Compute());
    // Both ends belong to the window: 19 May 04:00:00 to 26 May 03:59:59 is 604799 seconds, and
    // the next window opens one second later.
    const DateTime start = Utc(2023, 5, 19, 4, 0, 0), end = Utc(2023, 5, 26, 3, 59, 59);
    const DateTime now = Utc(2023, 5, 20, 10, 0, 0);
    EXPECT_EQ(Record().StartTime, start);
    EXPECT_EQ(Record().EndTime, end);
    EXPECT_EQ(Record().NextTimes, 1);
    EXPECT_EQ(Record().Times, 1);
    EXPECT_EQ(Record().ActivityNumber, 2);  // window 1 of the 8 weekly-toy rows
    EXPECT_TRUE(Record().inPass);
    EXPECT_FALSE(Record().gotReward);
    EXPECT_EQ(Record().CPassGroup, 1);
    // Seconds from the window's start to the moment of joining: 19 May 04:00 to 20 May 10:00 is 30
    // hours, or 108000. Together with the 496799 seconds left this makes up the whole 604799.
    EXPECT_EQ(Record().TimeStartTime, 30 * 3600);
    EXPECT_EQ(Status(), S::Go);
    const int left = static_cast<int>((end - now).TotalSeconds());
    EXPECT_EQ(Pass().getActivityLeftTime(), left);
    EXPECT_TRUE(Pass().isGo());
    EXPECT_TRUE(Pass().isActive());
    EXPECT_EQ(LiveTimers(), 1u);
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_EQ(unlocks[0]["BattlePassId"], "20230519");
    EXPECT_EQ(unlocks[0]["BattlePassStage"], 0);
    EXPECT_EQ(unlocks[0]["OpenTime"], 30 * 3600);
    EXPECT_EQ(unlocks[0]["LeftTime"], left);

    // Restart stands for a fresh process. The record is checked before Compute runs again, so
    // these values come from what was stored.
    Restart();
    EXPECT_EQ(Record().StartTime, start);
    EXPECT_EQ(Record().EndTime, end);
    EXPECT_EQ(Record().NextTimes, 1);
    ASSERT_TRUE(Compute());
    EXPECT_EQ(Record().NextTimes, 1);
    EXPECT_EQ(Status(), S::Go);
    EXPECT_EQ(Pass().getActivityLeftTime(), left);
    // Already joined: no second report.
    EXPECT_EQ(unlocks.size(), 1u);
}

TEST_F(GoldenPassSeasonTest, TheCountdownEndsInResultAndCollectingStartsTheNextSeason) {
    SetUtcNow(Utc(2023, 5, 26, 3, 59, 57));
    // A failed ASSERT inside a helper returns from the helper alone, so the wrapper is needed to
    // stop the test as well.
    ASSERT_NO_FATAL_FAILURE(StartRunningSeason());
    Record().Score = 7;
    Record().Step = 3;
    Record().RewardsClaimStatus = 5;
    Record().Save();
    // Called after the season has started, which keeps its first Go out of the expected list.
    WatchStatuses();
    // From 03:59:57 two seconds lead to 03:59:59, the window's last second, in which the season
    // still runs.
    Seconds(2);
    EXPECT_EQ(Status(), S::Go);
    Seconds(1);  // the window's end plus one second
    EXPECT_EQ(Status(), S::Result);
    EXPECT_TRUE(Pass().IsNeedResultToShow());
    EXPECT_EQ(LiveTimers(), 0u);

    Record().gotReward = true;
    Record().Save();
    // One call passes through two statuses: the collected Result becomes Over, and Over goes
    // straight on to Go because window 2 has been open since 04:00:00. Joining clears the old
    // season's score, step and claims and its gotReward and PopStart flags.
    Pass().updateStatus();
    EXPECT_EQ(seen, (std::vector<S>{S::Result, S::Over, S::Go}));
    EXPECT_EQ(Status(), S::Go);
    EXPECT_EQ(Record().NextTimes, 2);
    EXPECT_EQ(Record().Times, 2);
    EXPECT_EQ(Record().StartTime, Utc(2023, 5, 26, 4, 0, 0));
    EXPECT_EQ(Record().Score, 0);
    EXPECT_EQ(Record().Step, 0);
    EXPECT_EQ(Record().RewardsClaimStatus, 0);
    EXPECT_FALSE(Record().gotReward);
    EXPECT_FALSE(Record().PopStart);
    EXPECT_TRUE(Record().inPass);
    EXPECT_EQ(LiveTimers(), 1u);
}

TEST_F(GoldenPassSeasonTest, AnUncollectedResultSurvivesRestartsAndCollectingJoinsTheStoredWindow) {
    SetUtcNow(Utc(2023, 5, 26, 3, 59, 58));
    MakeLogic();
    ASSERT_TRUE(Compute());
    Record().Score = 4;
    Record().Save();
    // Leads to 04:00:00, when window 2 is already open, so the uncollected result of window 1 and
    // a newer window exist side by side.
    Seconds(2);
    ASSERT_EQ(Status(), S::Result);

    Restart();
    ASSERT_TRUE(Compute());
    EXPECT_EQ(Status(), S::Result);
    EXPECT_EQ(Record().NextTimes, 2);  // the current window is computed and stored ...
    EXPECT_EQ(Record().Times, 1);      // ... while the progress stays the ended season's
    EXPECT_EQ(Record().Score, 4);
    // The second restart shows that computing again within the same window leaves NextTimes at 2
    // instead of counting on.
    Restart();
    ASSERT_TRUE(Compute());
    EXPECT_EQ(Status(), S::Result);
    EXPECT_EQ(Record().NextTimes, 2);

    Record().gotReward = true;
    Pass().updateStatus();
    EXPECT_EQ(Status(), S::Go);
    EXPECT_EQ(Record().Times, 2);
    EXPECT_EQ(Record().Score, 0);
}

TEST_F(GoldenPassSeasonTest, TheWeeklyToyRowIsTheNextWindowNumberModuloTheRows) {
    // 8 weekly-toy rows: windows 6, 7, 8 take rows 7, 0 (the row with Id 1) and 1; row 8 never.
    struct Case {
        // The first and third moments are the opening seconds of windows 6 and 8; the middle one
        // lies inside window 7, open since 30 June 04:00. The row is (window + 1) modulo 8, so
        // window 7 gives 8 % 8 = 0.
        DateTime now;
        int number;
    } cases[] = {{Utc(2023, 6, 23, 4, 0, 0), 7}, {Utc(2023, 7, 1, 0, 0, 0), 0}, {Utc(2023, 7, 7, 4, 0, 0), 1}};
    MakeLogic();
    for (const auto& c : cases) {
        SetUtcNow(c.now);
        ASSERT_TRUE(Compute());
        EXPECT_EQ(Record().ActivityNumber, c.number) << c.now.ToIso8601();
        // Prepares the next round: Over with a collected reward is a state from which a newer
        // window can be joined, whereas an uncollected one would lead to Result.
        Record().gotReward = true;
        Pass().activity->status = S::Over;
    }
}

TEST_F(GoldenPassSeasonTest, BeforeTheOriginTheStoredWindowIsKept) {
    // One hour short of 12 May 04:00, which lies seven days before window 1 opens. No window is
    // computed, so the number stays -1 and the start stays MinValue.
    SetUtcNow(Utc(2023, 5, 12, 3, 0, 0));
    MakeLogic();
    ASSERT_TRUE(Compute());
    EXPECT_EQ(Record().NextTimes, -1);
    EXPECT_EQ(Record().StartTime, DateTime::MinValue());
    EXPECT_EQ(Status(), S::Over);
}

// One row of the table: the status to start from, the window, switch and reward it meets, then the
// expected outcome. Here joined means that Times moved up to NextTimes, and countdown that the
// activity has a timer afterwards.
struct TableCase {
    // Becomes the ending of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* label;
    S from;
    enum Window { Before, In, After } window;
    bool open;
    bool gotReward;
    bool newerWindow;  // Times below NextTimes
    S to;
    bool joined;
    bool countdown;
};

class StatusTable : public PassFixture, public ::testing::WithParamInterface<TableCase> {};

TEST_P(StatusTable, ReEvaluatesFromTheCurrentStatus) {
    const auto& c = GetParam();
    if (!c.open) SetRemote({{"GoldenPassIsOpen", false}});
    MakeLogic(false);  // no scheduler: the decided status is not followed by a next season
    const DateTime now = Utc(2023, 5, 20, 10, 0, 0);
    PassData& d = Record();
    // After starts eight days back, so its window ended one day and one second ago. In started
    // yesterday and has six days less one second to go.
    switch (c.window) {
    case TableCase::Before: d.StartTime = now.AddDays(1); break;
    case TableCase::In: d.StartTime = now.AddDays(-1); break;
    case TableCase::After: d.StartTime = now.AddDays(-8); break;
    }
    d.EndTime = d.StartTime.AddSeconds(604799);
    d.NextTimes = 3;
    d.Times = c.newerWindow ? 2 : 3;
    d.gotReward = c.gotReward;
    Pass().activity->status = c.from;
    // A marker value: a status that stays as it was must leave it untouched, which the last check
    // reads back.
    Pass().activity->leftTime = 7;
    Pass().updateStatus();
    EXPECT_EQ(Status(), c.to);
    // Times is already 3 in rows without a newer window, so the second condition keeps those from
    // counting as joined.
    EXPECT_EQ(d.Times == 3 && c.newerWindow, c.joined);
    EXPECT_EQ(Pass().activity->hasTimer(), c.countdown);
    if (c.to == c.from) {
        EXPECT_EQ(Pass().activity->leftTime, 7) << "kept";
    }
}

// An uncollected reward comes before a newer window: GoNewerWindowIsPending lies in an open window
// and still ends in Result, while ResultCollectedJoins moves on to Go. A change into Go or
// NotReady leaves a countdown running, a change into Result or Over leaves none. A status that is
// kept has its countdown too, except in OverNothingLeftDoesNothing, where neither a reward nor a
// window is left to wait for.
INSTANTIATE_TEST_SUITE_P(
    GoldenPass, StatusTable,
    ::testing::Values(
        TableCase{"NoneEvaluatesFirst", S::None, TableCase::In, true, true, true, S::Go, true, true},
        TableCase{"NotReadyOpens", S::NotReady, TableCase::In, true, true, true, S::Go, true, true},
        TableCase{"NotReadySwitchedOffKeeps", S::NotReady, TableCase::In, false, true, true, S::NotReady, false, true},
        TableCase{"NotReadyMissedIsOver", S::NotReady, TableCase::After, true, true, false, S::Over, false, false},
        TableCase{"NotReadyBeforeKeeps", S::NotReady, TableCase::Before, true, true, true, S::NotReady, false, true},
        TableCase{"GoEndedIsPending", S::Go, TableCase::After, true, false, false, S::Result, false, false},
        TableCase{"GoNewerWindowIsPending", S::Go, TableCase::In, true, false, true, S::Result, false, false},
        TableCase{"GoEndedCollectedIsOver", S::Go, TableCase::After, true, true, false, S::Over, false, false},
        TableCase{"GoInWindowKeeps", S::Go, TableCase::In, true, false, false, S::Go, false, true},
        TableCase{"ResultUncollectedKeeps", S::Result, TableCase::After, true, false, false, S::Result, false, true},
        TableCase{"ResultCollectedJoins", S::Result, TableCase::In, true, true, true, S::Go, true, true},
        TableCase{"ResultCollectedSwitchedOffIsOver", S::Result, TableCase::In, false, true, true, S::Over, false, false},
        TableCase{"ResultCollectedEndedIsOver", S::Result, TableCase::After, true, true, false, S::Over, false, false},
        TableCase{"OverPendingIsResult", S::Over, TableCase::After, true, false, false, S::Result, false, false},
        TableCase{"OverCollectedJoins", S::Over, TableCase::In, true, true, true, S::Go, true, true},
        TableCase{"OverSwitchedOffKeeps", S::Over, TableCase::In, false, true, true, S::Over, false, true},
        TableCase{"OverBeforeIsNotReady", S::Over, TableCase::Before, true, true, false, S::NotReady, false, true},
        TableCase{"OverNothingLeftDoesNothing", S::Over, TableCase::After, true, true, false, S::Over, false, false},
        TableCase{"ReadyKeeps", S::Ready, TableCase::In, true, true, false, S::Ready, false, true},
        TableCase{"FinishKeeps", S::Finish, TableCase::After, true, false, false, S::Finish, false, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(GoldenPassSeasonTest, SwitchingThePassOffDuringNotReadyKeepsItNotReadyInsideTheWindow) {
    SetUtcNow(Utc(2023, 5, 19, 3, 59, 58));
    MakeLogic();
    Record().StartTime = Utc(2023, 5, 19, 4, 0, 0);
    Record().EndTime = Utc(2023, 5, 26, 3, 59, 59);
    Record().NextTimes = 1;
    Pass().activity->status = S::Over;
    Pass().updateStatus();
    ASSERT_EQ(Status(), S::NotReady);
    SetRemote({{"GoldenPassIsOpen", false}});
    // Runs to 04:00:01, inside the window. With the pass off the season is not joined, so Times
    // keeps its -1.
    Seconds(3);
    EXPECT_EQ(Status(), S::NotReady);
    EXPECT_EQ(Record().Times, -1);
}

TEST_F(GoldenPassSeasonTest, AJoinedSeasonGoesOnAfterARestartWithThePassSwitchedOff) {
    MakeLogic();
    ASSERT_TRUE(Compute());
    // Switched off only after the join, when inPass is already true. That flag lets Compute go on
    // in the next process, as the second half shows by clearing it.
    SetRemote({{"GoldenPassIsOpen", false}});
    Restart();
    ASSERT_TRUE(Compute()) << "still in the season cycle";
    EXPECT_EQ(Status(), S::Go);
    EXPECT_EQ(Record().Times, 1);

    // Not in the cycle: nothing is computed while the pass is off.
    Record().inPass = false;
    Record().Save();
    Restart();
    EXPECT_FALSE(Compute());
    EXPECT_EQ(Status(), S::None);
}

TEST_F(GoldenPassSeasonTest, PopupsOfTheSeason) {
    MakeLogic();
    Pass().activity->status = S::Result;
    Record().gotReward = false;
    EXPECT_FALSE(Pass().IsNeedToShow());
    // In Result the call marks the start popup as done but opens no dialog.
    Pass().Show();
    EXPECT_TRUE(Record().PopStart);
    EXPECT_EQ(manager->GetUIByName("GoldenPassStartUI"), nullptr);
    EXPECT_TRUE(Pass().IsNeedResultToShow());
    Pass().ShowResult();
    Frames(5);
    EXPECT_NE(manager->GetUIByName("GoldenPassFinishUI"), nullptr);

    Restart();
    ASSERT_TRUE(Compute());
    // Cleared because the Show above had set it. The flag decides whether the start dialog is due,
    // and the next Show sets it again, so the last check reads false.
    Record().PopStart = false;
    EXPECT_TRUE(Pass().IsNeedToShow());
    Pass().Show();
    Frames(5);
    EXPECT_NE(manager->GetUIByName("GoldenPassStartUI"), nullptr);
    EXPECT_FALSE(Pass().IsNeedToShow());
}

TEST_F(GoldenPassSeasonTest, QueriesFollowTheLevelAndTheWindowEnd) {
    MakeLogic();
    ASSERT_TRUE(Compute());
    // Level 10 is still locked and 11 unlocks the pass. isGo asks for the level as well as for a
    // running season.
    EXPECT_FALSE(Pass().isUnlock(10));
    EXPECT_TRUE(Pass().isUnlock(11));
    EXPECT_FALSE(Pass().isGo(10));
    EXPECT_TRUE(Pass().isGoResult(-1));
    EXPECT_FALSE(Pass().hasPass());
    SetUtcNow(Record().EndTime);
    EXPECT_FALSE(Pass().isActive());  // the last second belongs to the window, not to isActive
    EXPECT_TRUE(SeasonTime::InWindow(SeasonTime::Now(), Record().StartTime, Record().EndTime));
    EXPECT_TRUE(Pass().updateStatusResult(S::Go)) << "at End the result is pending";
    // Re-evaluated by hand in the End second. In the countdown test the status is still Go at that
    // second, as the change comes one second later there.
    Pass().updateStatus();
    EXPECT_EQ(Status(), S::Result);
    // Both results fit rounding halves to the even number, 2.5 to 2 and 3.5 to 4. Rounding halves
    // up would give 3 for the first, cutting the fraction off would give 3 for the second.
    Pass().activity->leftTime = 2.5f;
    EXPECT_EQ(Pass().getActivityLeftTime(), 2);
    Pass().activity->leftTime = 3.5f;
    EXPECT_EQ(Pass().getDurationLeftTime(), 4);
}

} // namespace
} // namespace PassTest
