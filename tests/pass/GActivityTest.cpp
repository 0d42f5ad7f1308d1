// The timed activity: status changes, ordered listeners, nested updates and the countdown.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/flow/YarvTimer.h"
#include "core/flow/YarvTimerManager.h"
#include "pass/GActivity.h"
#include "support/EngineTest.h"

namespace {

using S = GActivityStatus;

// Checks the timed activity, whose updateStatus changes the status, calls the listeners in order
// when it really changed, and then restarts the countdown. Tests start a countdown, step frames of
// a chosen length and look at leftTime, timeOverAction and the number of live timers. That order
// of steps explains what happens when a listener updates the activity again or throws.
class GActivityTest : public TestSupport::EngineTest {
protected:
    /// Countdowns the timer manager still ticks after one more frame (cancelled ones are dropped).
    static size_t LiveTimers() {
        // A frame of zero length lets the manager drop cancelled timers without moving any
        // countdown on. Without it, a timer that was just replaced could still be counted.
        Frame(0);
        return YarvTimer::manager ? YarvTimer::manager->TickingCount() + YarvTimer::manager->PendingCount() : 0;
    }
};

/// A listener owner that notes each call.
struct Recorder {
    // A pointer, so that several recorders write to one list and the order between owners can be
    // read from it.
    std::vector<std::string>* calls;
    std::string name;
    void On() { calls->push_back(name); }
    void Other() { calls->push_back(name + "-other"); }
};

struct CountdownCase {
    const char* label;
    S from;
    S to;
    float duration;
    int listenerCalls;
    // The value of leftTime as soon as updateStatus returns, before any frame. -1 means that no
    // countdown is left.
    float leftAtOnce;
    bool timeOverAtOnce;
    bool timerRuns;
};

class Countdowns : public GActivityTest, public ::testing::WithParamInterface<CountdownCase> {};

// The duration decides about the timer, whether or not the status changed. Above zero starts a
// countdown, zero ends it at once and runs timeOverAction inside updateStatus, and below zero
// leaves no timer and does not run timeOverAction.
TEST_P(Countdowns, SetStatusLeftTimeAndTimer) {
    const auto& c = GetParam();
    GActivity a(GActivityType::GoldenPass, c.from);
    int calls = 0, overs = 0;
    a.addListener([&] { ++calls; });
    a.timeOverAction = [&] { ++overs; };
    a.updateStatus(c.to, c.duration);
    EXPECT_EQ(a.status, c.to);
    EXPECT_EQ(calls, c.listenerCalls);
    EXPECT_FLOAT_EQ(a.leftTime, c.leftAtOnce);
    EXPECT_EQ(overs, c.timeOverAtOnce ? 1 : 0);
    EXPECT_EQ(a.hasTimer(), c.timerRuns);
    // Checked last because it steps a frame, while the values above must be those right after the
    // call.
    EXPECT_EQ(LiveTimers(), c.timerRuns ? 1u : 0u);
}

// The label becomes part of the test's name, so it may hold only letters, digits and underscores.
// The zero and -1 cases both end with leftTime at -1, and the timeOverAction count tells them
// apart.
INSTANTIATE_TEST_SUITE_P(
    GActivity, Countdowns,
    ::testing::Values(CountdownCase{"sameStatusNoListener", S::Go, S::Go, 50, 0, 50, false, true},
                      CountdownCase{"resultZeroRunsTimeOverInside", S::Go, S::Result, 0, 1, -1, true, false},
                      CountdownCase{"overBelowZeroLeavesNoTimer", S::Go, S::Over, -1, 1, -1, false, false},
                      CountdownCase{"goHundred", S::None, S::Go, 100, 1, 100, false, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(GActivityTest, TheCountdownFallsEachSecondAndEndsOneSecondAfterItsDuration) {
    GActivity a(GActivityType::GoldenPass, S::None);
    int overs = 0;
    a.timeOverAction = [&] { ++overs; };
    a.updateStatus(S::Go, 100);
    Frame(1);
    EXPECT_NEAR(a.leftTime, 99.01f, 0.01f);
    // After 100 frames of one second there is still a little under a second left and the end has
    // not come. Frame 101 brings it, which is the extra second in the test's name.
    Frames(99, 1);
    EXPECT_EQ(overs, 0);
    EXPECT_NEAR(a.leftTime, 0.99f, 0.01f);
    Frame(1);
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(a.leftTime, -1);
    EXPECT_FALSE(a.hasTimer());
}

TEST_F(GActivityTest, ARestartReplacesTheCountdown) {
    GActivity a(GActivityType::GoldenPass, S::Go);
    int overs = 0;
    a.timeOverAction = [&] { ++overs; };
    a.updateStatus(S::Go, 100);
    // Same status, so no listener would run, yet the new duration takes over. The 5 second
    // countdown ends within 6 frames.
    a.updateStatus(S::Go, 5);
    Frames(6, 1);
    EXPECT_EQ(overs, 1);
    // Long enough for the first 100 second countdown to have ended as well. The count staying at 1
    // shows that it was cancelled and not merely overtaken.
    Frames(100, 1);
    EXPECT_EQ(overs, 1);
}

TEST_F(GActivityTest, ListenersRunInOrderAddedTwiceTwiceAndRemovalTakesTheNewestEqualEntry) {
    std::vector<std::string> calls;
    Recorder a{&calls, "a"}, b{&calls, "b"};
    GActivity act(GActivityType::GoldenPass, S::None);
    act.addListener(GActivityListener(&a, &Recorder::On));
    act.addListener(GActivityListener(&b, &Recorder::On));
    act.addListener(GActivityListener(&a, &Recorder::On));
    act.addListener(GActivityListener(&a, &Recorder::Other));
    // A duration of -1 keeps timers out of the test. Adding the same entry twice is allowed, so a
    // is called twice.
    act.updateStatus(S::Go, -1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a", "a-other"}));

    // Same owner, other member, or other owner: not equal.
    EXPECT_TRUE(act.delListener(GActivityListener(&a, &Recorder::On)));
    calls.clear();
    act.updateStatus(S::Over, -1);
    // The later of the two equal entries has gone. Removing the earlier one would have given b, a,
    // a-other.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a-other"}));
    Recorder c{&calls, "c"};
    // The same member on another owner does not match, so nothing is removed and the answer is
    // false.
    EXPECT_FALSE(act.delListener(GActivityListener(&c, &Recorder::On)));
}

TEST_F(GActivityTest, ATokenRemovesExactlyTheEntryItWasGivenFor) {
    std::vector<std::string> calls;
    GActivity act(GActivityType::PKActivity, S::None);
    // Lambdas have no owner and member to compare, so the returned token is the way to remove one.
    // The first and third do the same thing but get separate tokens.
    auto first = act.addListener([&] { calls.push_back("1"); });
    act.addListener([&] { calls.push_back("2"); });
    auto again = act.addListener([&] { calls.push_back("1"); });
    EXPECT_TRUE(act.delListener(first));
    // A used token matches nothing any more. In particular it does not remove the third listener
    // in place of the first.
    EXPECT_FALSE(act.delListener(first));
    act.updateStatus(S::Go, -1);
    EXPECT_EQ(calls, (std::vector<std::string>{"2", "1"}));
    EXPECT_TRUE(act.delListener(again));
    calls.clear();
    act.updateStatus(S::Over, -1);
    EXPECT_EQ(calls, (std::vector<std::string>{"2"}));
}

TEST_F(GActivityTest, ANestedUpdateRunsWholeAndTheOuterCallKeepsItsCountdown) {
    GActivity act(GActivityType::GoldenPass, S::None);
    std::vector<std::string> seen;
    act.addListener([&] {
        seen.push_back(std::string(GActivityStatusName(act.status)));
        // The nested call keeps the status at Go, so it calls no listeners and cannot recurse. It
        // does start its countdown, which is why the second listener already reads 50 although the
        // outer call has not reached its own countdown yet.
        if (act.status == S::Go) act.updateStatus(S::Go, 50);
    });
    act.addListener([&] { seen.push_back("second:" + std::to_string(static_cast<int>(act.leftTime))); });
    act.updateStatus(S::Go, 50);
    EXPECT_EQ(seen, (std::vector<std::string>{"Go", "second:50"}));
    EXPECT_EQ(act.status, S::Go);
    EXPECT_EQ(act.leftTime, 50);
    // The outer call then starts its countdown in place of the nested one, leaving one timer
    // instead of two.
    EXPECT_EQ(LiveTimers(), 1u);

    // A listener that moves on: the status is the inner call's, the countdown the outer call's.
    GActivity moving(GActivityType::GoldenPass, S::None);
    moving.addListener([&] {
        // The inner update calls this listener again with Result, and the check on Go ends the
        // recursion there. The inner -1 clears the countdown, then the outer call goes on and
        // starts its 30 seconds.
        if (moving.status == S::Go) moving.updateStatus(S::Result, -1);
    });
    moving.updateStatus(S::Go, 30);
    EXPECT_EQ(moving.status, S::Result);
    EXPECT_EQ(moving.leftTime, 30);
    EXPECT_TRUE(moving.hasTimer());
}

TEST_F(GActivityTest, AThrowingListenerStopsThatUpdateAndLeavesOneCountdown) {
    GActivity act(GActivityType::GoldenPass, S::None);
    act.updateStatus(S::NotReady, 100);  // a countdown already running
    bool laterRan = false, thrown = false;
    act.addListener([&] {
        if (act.status == S::Go) act.updateStatus(S::Go, 40);
    });
    act.addListener([&] {
        // Throws a single time, so that the later update to Over can run through.
        if (thrown) return;
        thrown = true;
        throw std::runtime_error("listener broke");
    });
    act.addListener([&] { laterRan = true; });
    act.updateStatus(S::Go, 40);
    // The exception does not leave updateStatus: it is logged, the remaining listeners are skipped
    // and the new status stays.
    EXPECT_FALSE(laterRan);
    EXPECT_EQ(act.status, S::Go);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "listener broke"));
    // The first listener's nested call had already replaced the 100 second countdown with 40
    // seconds, so exactly one is left.
    EXPECT_EQ(LiveTimers(), 1u);
    // The next update runs normally.
    act.updateStatus(S::Over, -1);
    EXPECT_EQ(LiveTimers(), 0u);

    // Without a nested call the throw skips the countdown restart: the running one goes on.
    GActivity other(GActivityType::GoldenPass, S::NotReady);
    int overs = 0;
    other.timeOverAction = [&] { ++overs; };
    // Starts 100 seconds without a change of status. The throwing listener is added afterwards.
    other.updateStatus(S::NotReady, 100);
    other.addListener([] { throw std::runtime_error("listener broke"); });
    other.updateStatus(S::Go, 5);
    EXPECT_EQ(other.status, S::Go);
    Frames(10, 1);
    // A 5 second countdown would have ended within these 10 frames. No end means that the 100
    // second one is still running.
    EXPECT_EQ(overs, 0);
    EXPECT_EQ(LiveTimers(), 1u);
}

TEST_F(GActivityTest, ADestroyedActivityLeavesNoCountdown) {
    int overs = 0;
    {
        GActivity act(GActivityType::GoldenPass, S::None);
        act.timeOverAction = [&] { ++overs; };
        act.updateStatus(S::Go, 2);
    }
    // The countdown of 2 seconds would have ended by now. Destroying the activity has to cancel
    // it, since the timer manager lives on and would otherwise call into an object that is gone.
    Frames(5, 1);
    EXPECT_EQ(overs, 0);
}

} // namespace
