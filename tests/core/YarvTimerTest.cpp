/*
 * Steps frames by hand and checks in which of them a timer's callback runs. The factory calls hand
 * back shared timers, which a manager component ticks once per frame against real time. A new
 * timer, or a finished one that is restarted, first waits in a pending list and is ticked from a
 * later frame on; a finished timer leaves the ticking list. Callbacks write to locals captured by
 * reference, which the tests read after stepping.
 */
#include <gtest/gtest.h>

#include "core/flow/YarvTimer.h"
#include "core/flow/YarvTimerManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

namespace {

class YarvTimerTest : public TestSupport::EngineTest {
protected:
    /// Steps frames of `dt` until the real time reaches `t`.
    static void RunTo(double t, float dt = 0.1f) {
        while (Engine::Time::realtimeSinceStartup() < t - 1e-9) Frame(dt);
    }
    static double Now() { return Engine::Time::realtimeSinceStartup(); }
};

TEST_F(YarvTimerTest, OneShotFiresAtTheFirstFrameAtOrAfterItsEnd) {
    int fired = 0;
    auto zero = YarvTimer::RegisterOnceTime(0, [&] { ++fired; });
    EXPECT_EQ(fired, 0) << "never during the factory call";
    EXPECT_NE(Engine::Scene::Instance().FindRoot("TimerManager"), nullptr);
    Frame();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(zero->IsDone());
    Frames(3);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(YarvTimer::manager->TickingCount(), 0u);

    // Real time: game time frozen does not stop it.
    Engine::Time::setTimeScale(0);
    double end = Now() + 0.5;
    double firedAt = -1;
    YarvTimer::RegisterOnceTime(0.5f, [&] { firedAt = Now(); });
    Frames(10, 0.1f);
    EXPECT_GE(firedAt, end - 1e-6);
    // Frames are 0.1 s long, so the callback may come up to one frame after the end but no later.
    EXPECT_LT(firedAt, end + 0.1);
}

TEST_F(YarvTimerTest, RepeaterKeepsToItsScheduleAndCatchesUpOnePerFrame) {
    RunTo(10.0);
    std::vector<double> calls;
    auto timer = YarvTimer::RepeaterTime(1.0f, [&] { calls.push_back(Now()); });
    RunTo(13.05);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_NEAR(calls[0], 11.0, 1e-6);
    EXPECT_NEAR(calls[1], 12.0, 1e-6);
    EXPECT_NEAR(calls[2], 13.0, 1e-6);

    // A long frame: 13.0 → 15.5 misses the ends at 14 and 15; they come one per frame.
    calls.clear();
    Frame(2.5f);
    EXPECT_EQ(calls.size(), 1u);
    Frame(0.01f);
    EXPECT_EQ(calls.size(), 2u);
    Frame(0.01f);
    EXPECT_EQ(calls.size(), 2u) << "the next end is 16.0";
    // Each call moves the end on by one span from the previous end and not from the time of the
    // call: 14, then 15, then 16. Counting from the late calls would shift the schedule for good.
    EXPECT_NEAR(timer->finalCompareTime, 16.0, 1e-6);

    timer->Cancel();
    RunTo(20.0);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(YarvTimerTest, IntervalTimerReportsProgressThenCompletes) {
    std::vector<float> progress;
    int completed = 0;
    YarvTimer::RegisterIntervalTimer(10.0f, 1.0f, [&](float p) { progress.push_back(p); }, [&] { ++completed; });
    RunTo(10.5, 0.25f);
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(progress.size(), 9u) << "no report of 1 in the completing tick";
    // Report i comes i + 1 seconds into the ten: the first is 0.1 and the ninth 0.9. The tenth
    // second belongs to the completion callback.
    for (size_t i = 0; i < progress.size(); ++i) EXPECT_NEAR(progress[i], 0.1f * (i + 1), 1e-4) << i;
}

TEST_F(YarvTimerTest, CancelRestartAndTimersMadeInCallbacks) {
    int a = 0, b = 0, inner = 0;
    auto first = YarvTimer::RegisterOnceTime(0, [&] {
        ++a;
        // Made during the tick: first ticked next frame.
        YarvTimer::RegisterOnceTime(0, [&] { ++inner; });
    });
    auto second = YarvTimer::RegisterOnceTime(0, [&] { ++b; });
    Frame();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(inner, 0);
    Frame();
    EXPECT_EQ(inner, 1);

    // A timer cancelled by an earlier one in the same frame stays silent.
    int late = 0;
    // Declared ahead of both timers so that the earlier callback can capture it by reference; it
    // is assigned before the frame that runs that callback.
    std::shared_ptr<YarvTimer> victim;
    YarvTimer::RegisterOnceTime(0, [&] { victim->Cancel(); });
    victim = YarvTimer::RegisterOnceTime(0, [&] { ++late; });
    Frame();
    EXPECT_EQ(late, 0);

    // Restart: a running timer is not listed again; a done one is, and runs from now.
    int rings = 0;
    auto t = YarvTimer::RegisterOnceTime(1.0f, [&] { ++rings; });
    Frame(0.5f);
    size_t listed = YarvTimer::manager->TickingCount();
    // Moves the end from 1.0 to 1.5 s after registration. The frame at 1.1 s passes the old end in
    // silence, and the one at 1.6 s rings.
    t->Restart();
    EXPECT_EQ(YarvTimer::manager->PendingCount(), 0u);
    Frame(0.6f);
    EXPECT_EQ(rings, 0) << "restarted at 0.5 s into its span";
    Frame(0.5f);
    EXPECT_EQ(rings, 1);
    t->Restart();
    EXPECT_EQ(YarvTimer::manager->PendingCount(), 1u);
    Frame(0.5f);
    Frame(0.5f);
    EXPECT_EQ(rings, 2);
    EXPECT_LE(YarvTimer::manager->TickingCount(), listed);

    // Cancelled and restarted within a frame: still ticked once per frame.
    int reps = 0;
    auto r = YarvTimer::RepeaterTime(0.1f, [&] { ++reps; });
    Frame(0.1f);
    r->Cancel();
    // No frame passes between the two calls, so the manager still lists the timer. Listing it
    // again would tick it twice per frame; the expected 6 is one call before the cancel plus five
    // after it.
    r->Restart();
    Frames(5, 0.1f);
    EXPECT_EQ(reps, 6) << "once per span, not twice";
}

TEST_F(YarvTimerTest, ACallbackErrorEndsOnlyThatFramesTick) {
    int after = 0;
    bool fail = true;
    YarvTimer::RegisterOnceTime(0, [&] {
        if (fail) throw std::runtime_error("broken callback");
    });
    YarvTimer::RegisterOnceTime(0, [&] { ++after; });
    fail = true;
    Frame();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "broken callback"));
    EXPECT_EQ(after, 0) << "later timers wait for the next frame";
    Frame();
    EXPECT_EQ(after, 1);
    // Both timers have left the list, the throwing one included, so its error is not repeated in
    // each frame.
    EXPECT_EQ(YarvTimer::manager->TickingCount(), 0u);
}

TEST_F(YarvTimerTest, AnInactiveTickingComponentIsNotAdopted) {
    auto* parked = Engine::GameObject::Create("ParkedTimers");
    parked->AddComponent<YarvTimerManager>();
    // An inactive component gets no frame updates, so a timer handed to it would not fire. The
    // factory has to end up with another manager.
    parked->SetActive(false);
    int fired = 0;
    YarvTimer::RegisterOnceTime(0, [&] { ++fired; });
    Frame();
    EXPECT_EQ(fired, 1);
    EXPECT_NE(YarvTimer::manager->gameObject(), parked);
}

} // namespace
