#include <gtest/gtest.h>

#include "core/flow/FrameRoutine.h"
#include "core/flow/TTask.h"
#include "core/flow/TaskManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

using Orvane::FrameRoutine;

namespace {

class TTaskTest : public TestSupport::EngineTest {};

/// Counts its steps; each step waits one frame; ends after `steps` steps.
FrameRoutine Counter(int* count, int steps) {
    for (int i = 0; i < steps; ++i) {
        ++*count;
        co_yield nullptr;
    }
}

TEST_F(TTaskTest, StartsAtOnceAndReportsHowItEnded) {
    int steps = 0;
    std::vector<std::pair<bool, bool>> finished; // (manual, same task)
    TTask task(Counter(&steps, 3));
    EXPECT_EQ(steps, 1) << "the first step runs inside the constructor";
    EXPECT_TRUE(task.Running());
    task.Finished().AddListener([&](bool manual, TTask who) { finished.emplace_back(manual, who == task); });
    task.Start();
    EXPECT_EQ(steps, 1) << "starting a running task again does nothing";
    Frame();
    EXPECT_EQ(steps, 2) << "one step per frame, not two";
    Frames(5);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(task.Running());
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], std::make_pair(false, true));

    int other = 0;
    bool manual = false;
    int calls = 0;
    TTask stopped(Counter(&other, 100), false, "named", LifeTime::Scene);
    EXPECT_EQ(other, 0) << "not started without autoStart";
    EXPECT_EQ(stopped.Name(), "named");
    stopped.Finished().AddListener([&](bool m, TTask) { manual = m; ++calls; });
    stopped.Start();
    Frame();
    stopped.Stop();
    EXPECT_EQ(calls, 0) << "raised at the runner's next resumption";
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(manual);
    EXPECT_EQ(other, 2);
    Frames(3);
    EXPECT_EQ(other, 2);
}

TEST_F(TTaskTest, PauseHoldsTheRoutineUntilUnpaused) {
    int steps = 0;
    TTask task(Counter(&steps, 100));
    task.Pause();
    Frames(10);
    EXPECT_EQ(steps, 1) << "a paused task takes no steps at all";
    EXPECT_TRUE(task.Paused());
    task.Unpause();
    Frames(2);
    EXPECT_EQ(steps, 3);

    task.Pause();
    Frame();
    task.Stop();
    Frames(3);
    EXPECT_EQ(steps, 3) << "stopped while paused: no further step";
    EXPECT_FALSE(task.Running());
}

TEST_F(TTaskTest, HonoursTheWaitsOfTheRoutine) {
    std::vector<int64_t> frames;
    auto nested = [&]() -> FrameRoutine {
        frames.push_back(Engine::Time::frameCount());
        co_yield nullptr;
        frames.push_back(Engine::Time::frameCount());
    };
    auto routine = [&]() -> FrameRoutine {
        co_yield Engine::WaitForSeconds(0.5);
        frames.push_back(Engine::Time::frameCount());
        co_yield nested();
        frames.push_back(Engine::Time::frameCount());
    };
    TTask task(routine());
    Frames(10, 0.1f);
    EXPECT_EQ(frames, (std::vector<int64_t>{5, 5, 6, 6}));
    EXPECT_FALSE(task.Running());

    int unused = 0;
    FrameRoutine r = Counter(&unused, 1);
    EXPECT_THROW(r.Reset(), Orvane::NotSupportedException);
}

TEST_F(TTaskTest, SceneTasksEndWithTheSceneAndLastingOnesRunOn) {
    int scene = 0, lasting = 0, cleared = 0;
    TTask a(Counter(&scene, 100));
    TTask b(Counter(&lasting, 100), true, LifeTime::App);
    TTask c(Counter(&cleared, 100));
    bool aFinished = false;
    a.Finished().AddListener([&](bool, TTask) { aFinished = true; });
    EXPECT_NE(Engine::Scene::Instance().FindRoot("TaskManager"), nullptr);
    EXPECT_NE(Engine::Scene::Instance().FindRoot("ZombieTaskManager"), nullptr);

    TaskManager::ClearAllTask();
    Frames(2);
    EXPECT_FALSE(c.Running());
    EXPECT_FALSE(a.Running());
    EXPECT_TRUE(aFinished) << "a cleared task ends as if stopped";
    EXPECT_TRUE(b.Running()) << "ClearAllTask leaves lasting tasks alone";
    EXPECT_EQ(lasting, 3);

    TTask d(Counter(&scene, 100));
    bool dFinished = false;
    d.Finished().AddListener([&](bool, TTask) { dFinished = true; });
    Engine::Scene::Instance().SetSceneBuilder(0, [] {});
    Engine::Scene::Instance().LoadScene(0);
    Frames(3);
    EXPECT_FALSE(d.Running()) << "ended with the scene's runner";
    EXPECT_FALSE(dFinished) << "without Finished";
    EXPECT_TRUE(b.Running());
    EXPECT_EQ(lasting, 6);

    // New scene tasks get a new runner.
    int fresh = 0;
    TTask e(Counter(&fresh, 2));
    Frames(3);
    EXPECT_EQ(fresh, 2);
}

TEST_F(TTaskTest, AnErrorEndsTheTaskWithoutFinished) {
    auto failing = []() -> FrameRoutine {
        co_yield nullptr;
        throw std::runtime_error("routine broke");
    };
    TTask task(failing());
    bool finished = false;
    task.Finished().AddListener([&](bool, TTask) { finished = true; });
    Frames(2);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(task.Running());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "routine broke"));
}

TEST_F(TTaskTest, FrameRoutinesRunAsEngineRoutinesToo) {
    int steps = 0;
    auto co = Engine::StartCoroutine(FrameRoutine::Run(Counter(&steps, 3)));
    EXPECT_EQ(steps, 1);
    Frames(5);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(co.IsDone());
}

} // namespace

namespace {

TEST_F(TTaskTest, RestartedAfterStopStepsOncePerFrame) {
    int steps = 0, finished = 0;
    TTask task(Counter(&steps, 100));
    task.Finished().AddListener([&](bool, TTask) { ++finished; });
    Frame();
    ASSERT_EQ(steps, 2);
    // Stopped and started again before the runner saw the stop: one runner only.
    task.Stop();
    task.Start();
    EXPECT_EQ(steps, 3) << "the restart takes its first step at once";
    Frames(3);
    EXPECT_EQ(steps, 6) << "one step per frame, not two";
    EXPECT_TRUE(task.Running());
    task.Stop();
    Frames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(steps, 6);
}

} // namespace
