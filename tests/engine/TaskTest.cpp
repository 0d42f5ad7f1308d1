/*
 * Checks the coroutine tasks and routines that run on the engine's frame loop. A flow runs at once
 * up to its first real wait, and later frames, a completion source or a posted call carry it on.
 * Its result, failure or cancellation passes to whatever awaits it. The tests step frames by hand,
 * compare the frame number or step count at which code resumes, and use the count of live flows to
 * show that coroutine frames are freed. Locals captured by reference have to outlive the flows
 * that use them.
 */
#include <thread>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/MainThread.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class TaskTest : public TestSupport::EngineTest {};

// The result goes out through a pointer, so the caller's variable must live until the flow ends or
// is freed.
Task<void> DelayThenMark(double seconds, int* resumedAtFrame) {
    co_await WaitForSeconds(seconds);
    *resumedAtFrame = static_cast<int>(Time::frameCount());
}

TEST_F(TaskTest, DelayResumesAtTheFrameWhoseGameTimeReachesIt) {
    struct Case { double delay; float dt; int frame; };
    // With 0.1 s frames, a delay of 0.25 is passed at frame 3 (0.3), not at frame 2 (0.2). A delay
    // of 0 still waits for frame 1.
    for (Case c : {Case{0.25, 0.1f, 3}, Case{0.3, 0.1f, 3}, Case{1.0, 0.5f, 2}, Case{0.0, 0.1f, 1}}) {
        // Restarts the frame count, so that each case can expect a frame number counted from its
        // own start.
        Engine::EngineLoop::Reset();
        int resumed = -1;
        auto t = DelayThenMark(c.delay, &resumed);
        EXPECT_EQ(resumed, -1) << "a delay never completes inside the call";
        for (int i = 0; i < 5 && resumed < 0; ++i) Frame(c.dt);
        EXPECT_EQ(resumed, c.frame) << "delay " << c.delay << " with frames of " << c.dt;
        EXPECT_TRUE(t.IsSucceeded());
    }
}

TEST_F(TaskTest, DelayNeverCompletesWhileTimeScaleIsZero) {
    int resumed = -1;
    auto t = DelayThenMark(1.0, &resumed);
    Time::setTimeScale(0);
    Frames(100, 0.1f);
    EXPECT_EQ(resumed, -1);
    Time::setTimeScale(1);
    Frames(10, 0.1f);
    // The 100 frames at scale 0 raise the frame count but add no game time. Ten more frames of 0.1
    // then make up the full second, hence 110.
    EXPECT_EQ(resumed, 110);
}

TEST_F(TaskTest, WaitUntilCompletesAtTheFirstFrameThePredicateHolds) {
    int calls = 0;
    bool flag = false;
    int resumedAt = -1;
    // A coroutine lambda keeps its captures in the lambda object, not in the coroutine frame. The
    // named variable therefore has to stay alive while the flow can still resume; a temporary
    // would be gone after the first wait.
    auto flow = [&]() -> Task<void> {
        co_await WaitUntil([&] { ++calls; return flag; });
        resumedAt = static_cast<int>(Time::frameCount());
    };
    auto t = flow();
    EXPECT_EQ(calls, 0) << "the predicate is first checked by the frame loop";
    Frames(3);
    EXPECT_EQ(calls, 3);
    flag = true;
    Frame();
    EXPECT_EQ(resumedAt, 4);
    Frames(2);
    EXPECT_EQ(calls, 4) << "no checks after completion";

    bool already = true;
    int at = -1;
    auto quick = [&]() -> Task<void> {
        co_await WaitUntil([&] { return already; });
        at = static_cast<int>(Time::frameCount());
    };
    auto q = quick();
    EXPECT_EQ(at, -1);
    Frame();
    // Six frames have run by now (3 + 1 + 2), so the next is frame 7. A condition that already
    // holds still waits for it.
    EXPECT_EQ(at, 7);
}

// Waits one frame before throwing, so the exception is stored in the task and not raised in the
// caller's own call.
Task<int> Fails() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

TEST_F(TaskTest, ExceptionReachesTheAwaitingFlow) {
    std::string caught;
    auto outer = [&]() -> Task<int> {
        try {
            // The await has to stand inside the try block, because that is where the stored
            // exception is thrown again.
            co_return co_await Fails();
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
        co_return -1;
    };
    auto t = outer();
    Frame();
    EXPECT_EQ(caught, "boom");
    EXPECT_EQ(t.Result(), -1);
    EXPECT_FALSE(log.Contains("Unobserved"));
}

TEST_F(TaskTest, ExceptionOfAForgottenTaskIsLoggedOnce) {
    // Nobody will ask this task for its result, so the failure is reported through the log
    // instead.
    Fails().Forget();
    Frames(3);
    EXPECT_EQ(log.Count("Unobserved task exception: boom"), 1u);
}

enum class End { Value, FailAtOnce, FailLater, ThrowLater, Cancel };

// Ends in the way the argument asks for. FailAtOnce skips the wait and so has failed before the
// caller gets the task, while the others end one frame later. Awaiting Fail ends the flow there;
// if it resumed, the breaks would lead to a result of 0 and hide the failure.
Task<int> Ends(End end) {
    if (end != End::FailAtOnce) co_await NextFrame();
    switch (end) {
    case End::Value: co_return 7;
    case End::FailAtOnce: co_await Fail(std::out_of_range("at once")); break;
    case End::FailLater: co_await Fail(std::out_of_range("later")); break;
    case End::ThrowLater: throw std::out_of_range("thrown");
    case End::Cancel: throw TaskCanceled();
    }
    co_return 0;
}

// Counts its live instances through the pointer. Held as a local in a coroutine, it shows whether
// that coroutine's locals were destroyed, even when the body never resumed.
struct Alive {
    explicit Alive(int* n) : count(n) { ++*count; }
    ~Alive() { --*count; }
    int* count;
};

TEST_F(TaskTest, PassFailureEndsTheAwaitingFlowTheWayTheAwaitedOneEndedWithoutResumingIt) {
    struct Case { End end; const char* error; }; // "" a value, null a cancellation
    for (Case c : {Case{End::Value, ""}, Case{End::FailAtOnce, "at once"}, Case{End::FailLater, "later"},
                   Case{End::ThrowLater, "thrown"}, Case{End::Cancel, nullptr}}) {
        int alive = 0;
        bool resumed = false;
        auto outer = [&](End end) -> Task<int> {
            Alive local(&alive);
            // On failure the lines after this must not run, yet the local above must still be
            // destroyed. On success 7 comes through and the flow returns 8.
            int v = co_await PassFailure(Ends(end));
            resumed = true;
            co_return v + 1;
        };
        // Two levels, as a request passes its failure up to the one that handles it.
        auto twice = [&](End end) -> Task<int> { co_return co_await PassFailure(outer(end)); };
        auto t = twice(c.end);
        Frames(2);
        ASSERT_TRUE(t.IsCompleted()) << c.error;
        EXPECT_EQ(alive, 0) << "the frame is freed";
        // Holds while t is still in scope, so a finished task keeps its outcome without keeping
        // the coroutine frame.
        EXPECT_EQ(detail::LiveFlowCount(), 0u);
        if (!c.error) {
            EXPECT_TRUE(t.IsCanceled());
            EXPECT_FALSE(resumed);
        } else if (!*c.error) {
            EXPECT_TRUE(resumed);
            EXPECT_EQ(t.Result(), 8);
        } else {
            EXPECT_FALSE(resumed) << c.error;
            ASSERT_TRUE(t.IsFaulted());
            try {
                t.Result();
                ADD_FAILURE() << "no exception";
            } catch (const std::out_of_range& e) {
                EXPECT_STREQ(e.what(), c.error) << "the awaited task's own exception";
            }
        }
    }
    EXPECT_FALSE(log.Contains("Unobserved"));
}

TEST_F(TaskTest, PassFailureOnATaskAnotherFlowAwaitsIsRefusedAndTheFlowGoesOn) {
    TaskCompletionSource<int> source;
    Task<int> shared = source.task();
    // This flow takes the one place as awaiter of the shared task, which is what makes the second
    // wait below a logic error.
    auto first = [&]() -> Task<int> { co_return co_await shared; };
    bool refused = false;
    bool resumed = false;
    auto second = [&]() -> Task<void> {
        try {
            co_await PassFailure(shared);
        } catch (const std::logic_error&) {
            refused = true;
        }
        co_await NextFrame();
        resumed = true;
    };
    auto a = first();
    auto b = second();
    Frame();
    EXPECT_TRUE(refused);
    EXPECT_TRUE(resumed) << "the refused wait leaves nothing behind that ends the flow";
    EXPECT_TRUE(b.IsSucceeded());
    // No frame is needed after this: setting the result resumes the first flow inside the call.
    source.TrySetResult(3);
    EXPECT_EQ(a.Result(), 3);
}

TEST_F(TaskTest, TryGivesTheValueOrTheFailureOfTheAwaitedTask) {
    struct Case { End end; std::string seen; };
    for (const Case& c : {Case{End::Value, "7"}, Case{End::FailAtOnce, "failed: at once"},
                          Case{End::FailLater, "failed: later"}, Case{End::ThrowLater, "failed: thrown"},
                          Case{End::Cancel, "canceled: The task was canceled"}}) {
        // Puts a passing level between the failing task and Try, so the outcome is also checked
        // after it was handed on.
        auto passed = [](End end) -> Task<int> { co_return co_await PassFailure(Ends(end)); };
        auto flow = [&](End end) -> Task<std::string> {
            Outcome<int> o = co_await Try(passed(end));
            if (o) co_return std::to_string(*o);
            if (!o.Canceled()) {
                try {
                    // Checks the type of the stored exception. Anything but out_of_range would
                    // escape the flow, and the success check below would fail.
                    std::rethrow_exception(o.Error());
                } catch (const std::out_of_range&) {
                }
            }
            co_return (o.Canceled() ? "canceled: " : "failed: ") + o.What();
        };
        auto t = flow(c.end);
        Frames(2);
        ASSERT_TRUE(t.IsSucceeded()) << c.seen;
        EXPECT_EQ(t.Result(), c.seen);
    }
    EXPECT_FALSE(log.Contains("Unobserved"));
}

TEST_F(TaskTest, ResultsFlowThroughNestedTasksAndSynchronousCompletion) {
    auto inner = [](int v) -> Task<int> {
        if (v > 1) co_await NextFrame();
        co_return v * 10;
    };
    auto outer = [&]() -> Task<std::string> {
        // inner(1) returns 10 without waiting, so the flow goes straight on to inner(2), which
        // gives 20 one frame later. The sum is 30.
        int a = co_await inner(1); // completes without suspending
        int b = co_await inner(2);
        co_return std::to_string(a + b);
    };
    auto t = outer();
    EXPECT_FALSE(t.IsCompleted());
    Frame();
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), "30");
}

TEST_F(TaskTest, WhenAnyReportsTheFirstToComplete) {
    auto slow = []() -> Task<void> { co_await WaitForSeconds(5); };
    auto fast = []() -> Task<int> { co_await WaitForSeconds(1); co_return 7; };
    int winner = -1;
    // The result is the zero-based position of the winner among the arguments, so the faster
    // second task gives 1.
    auto race = [&]() -> Task<void> { winner = co_await WhenAny(slow(), fast()); };
    auto t = race();
    Frames(9, 0.1f);
    EXPECT_EQ(winner, -1);
    Frame(0.1f);
    EXPECT_EQ(winner, 1);
    // The losing task is not cancelled. It needs 5 s in total, and 60 frames of 0.1 s cover that,
    // so nothing is left pending.
    Frames(50, 0.1f); // the loser runs out without harm
    EXPECT_EQ(Scheduler::PendingCount(), 0u);
}

TEST_F(TaskTest, CompletionSourceResumesTheAwaiter) {
    TaskCompletionSource<std::string> tcs;
    std::string got;
    auto flow = [&]() -> Task<void> { got = co_await tcs.task(); };
    auto t = flow();
    EXPECT_TRUE(tcs.TrySetResult(std::string("done")));
    // The first result wins. A second attempt returns false and leaves the value alone.
    EXPECT_FALSE(tcs.TrySetResult(std::string("again")));
    EXPECT_EQ(got, "done");
}

TEST_F(TaskTest, WorkerResultIsHandledInTheNextFrameOnTheMainThread) {
    TaskCompletionSource<int> tcs;
    std::thread::id handledOn;
    int got = 0;
    auto flow = [&]() -> Task<void> {
        got = co_await tcs.task();
        handledOn = std::this_thread::get_id();
    };
    auto t = flow();
    std::thread worker([&] { MainThread::Post([&tcs] { tcs.TrySetResult(42); }); });
    // Joining first makes sure the call has been posted, so the 0 below shows that it is waiting
    // for a frame and not that the worker was slow.
    worker.join();
    EXPECT_EQ(got, 0) << "nothing runs before the next frame";
    Frame();
    EXPECT_EQ(got, 42);
    EXPECT_EQ(handledOn, std::this_thread::get_id());
}

// An empty component that gives flows and routines an owner to be tied to.
struct Holder : Component {};

TEST_F(TaskTest, FlowOfADestroyedOwnerNeverResumes) {
    auto* go = GameObject::Create("Owner");
    auto* holder = go->AddComponent<Holder>();
    bool resumed = false;
    bool predicateCalledAfterDeath = false;
    bool dead = false;
    auto flow = [&]() -> Task<void> {
        co_await WaitForSeconds(1);
        resumed = true;
    };
    auto polling = [&]() -> Task<void> {
        co_await WaitUntil([&] { if (dead) predicateCalledAfterDeath = true; return false; });
    };
    auto t = RunOwned(*holder, flow);
    auto p = RunOwned(*holder, polling);
    Frame(0.5f);
    DestroyImmediate(go);
    // Set only after the destruction, so that predicate calls made while the owner lived do not
    // count.
    dead = true;
    // Adds 2.5 s, well past the one-second delay, which would have resumed the flow had it
    // survived.
    Frames(5, 0.5f);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(predicateCalledAfterDeath);
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_TRUE(p.IsCanceled());
    EXPECT_EQ(detail::LiveFlowCount(), 0u) << "cancelled frames are freed";
}

TEST_F(TaskTest, OwnerPassesToNestedTasksAndCancellationReachesOtherAwaiters) {
    auto* go = GameObject::Create("Owner");
    auto* holder = go->AddComponent<Holder>();
    bool innerResumed = false;
    auto inner = [&]() -> Task<void> {
        co_await NextFrame();
        co_await WaitForSeconds(10);
        innerResumed = true;
    };
    // The lambda only calls inner() and returns its task. The owner reaches that task because it
    // is started within RunOwned.
    auto owned = RunOwned(*holder, [&] { return inner(); });
    bool canceledSeen = false;
    auto watcher = [&]() -> Task<void> {
        try {
            co_await owned;
        } catch (const TaskCanceled&) {
            canceledSeen = true;
        }
    };
    auto w = watcher();
    // Takes the inner flow past its first wait, so the cancellation meets it in the ten-second
    // delay.
    Frame();
    Destroy(go);
    Frames(2);
    EXPECT_FALSE(innerResumed);
    EXPECT_TRUE(canceledSeen) << "an unowned awaiter learns of the cancellation";
    EXPECT_TRUE(w.IsSucceeded());
}

TEST_F(TaskTest, ResetFreesFlowsThatWouldWaitForever) {
    TaskCompletionSource<void> never;
    auto a = [&]() -> Task<void> { co_await never.task(); };
    auto b = []() -> Task<void> { co_await WaitUntil([] { return false; }); };
    a().Forget();
    b().Forget();
    // Both flows are counted although their tasks were forgotten; the source's own task is not a
    // flow and adds nothing.
    EXPECT_EQ(detail::LiveFlowCount(), 2u);
    EngineLoop::Reset();
    EXPECT_EQ(detail::LiveFlowCount(), 0u);
}

TEST_F(TaskTest, EndOfFrameWaitCompletesAfterLateUpdateOfTheSameFrame) {
    std::vector<std::string> order;
    struct Late : Component {
        std::vector<std::string>* order;
        void LateUpdate() override { order->push_back("late"); }
    };
    GameObject::Create("L")->AddComponent<Late>()->order = &order;
    auto flow = [&]() -> Task<void> {
        // Brings the flow into a running frame first, so that the end it then waits for is the end
        // of that same frame.
        co_await NextFrame();
        order.push_back("frame");
        co_await WaitForEndOfFrame();
        order.push_back("end");
    };
    auto t = flow();
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"frame", "late", "end"}));
}

// Takes one step before each wait. After the last step it still has a wait to get through, so it
// ends one frame after the count reaches n.
Routine Counter(int* steps, int n) {
    for (int i = 0; i < n; ++i) {
        ++*steps;
        co_yield nullptr;
    }
}

TEST_F(TaskTest, RoutinesStepOncePerFrameAndCanBeAwaitedAndStopped) {
    int steps = 0;
    Coroutine c = StartCoroutine(Counter(&steps, 3));
    EXPECT_EQ(steps, 1) << "a routine runs to its first wait at once";
    bool awaited = false;
    auto flow = [&]() -> Task<void> {
        co_await c.Wait();
        awaited = true;
    };
    auto t = flow();
    Frames(2);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(awaited);
    Frame();
    EXPECT_TRUE(c.IsDone());
    EXPECT_TRUE(awaited);

    int other = 0;
    Coroutine s = StartCoroutine(Counter(&other, 100));
    Frames(3);
    s.Stop();
    Frames(3);
    // One step at the start and one in each of three frames make 4; the three frames after Stop
    // add none.
    EXPECT_EQ(other, 4);
    EXPECT_TRUE(s.IsDone());
}

// Takes the other routine's handle by value, so the coroutine frame holds its own copy across the
// waits.
Routine WaitsForOther(Coroutine other, bool* after) {
    co_yield other;
    co_yield WaitForSeconds(0.5);
    *after = true;
}

TEST_F(TaskTest, RoutineWaitsForAnotherRoutineAndStopsWithItsOwner) {
    int steps = 0;
    bool after = false;
    Coroutine first = StartCoroutine(Counter(&steps, 2));
    StartCoroutine(WaitsForOther(first, &after));
    // The first routine ends in the second frame. The half second can only start after that and
    // takes at least two frames of 0.25, which the three frames below cover.
    Frames(2, 0.25f);
    EXPECT_FALSE(after);
    Frames(3, 0.25f);
    EXPECT_TRUE(after);

    auto* go = GameObject::Create("Runner");
    auto* holder = go->AddComponent<Holder>();
    int owned = 0;
    Coroutine r = StartCoroutine(Counter(&owned, 100), holder);
    Frame();
    DestroyImmediate(go);
    Frames(3);
    // One step at the start and one in the single frame before the owner is destroyed.
    EXPECT_EQ(owned, 2);
    EXPECT_TRUE(r.IsDone());
}

} // namespace
