// Flows die with their owner, structural changes from inside callbacks, and contained exceptions.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/MainThread.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Singleton.h"
#include "engine/Task.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// Runs whole engine frames and checks what is left when objects go away, alter the scene from
// their own callbacks, or throw. Three of the tests loop over scenarios and call EngineLoop::Reset
// at the start of each one, so no object or flow carries over. Owner starts a coroutine whose
// local Guard writes to a Probe on the test's stack, which can still be read after the component
// is freed. Hooks turns component callbacks into lambdas, so a scenario can act or throw at a
// chosen point of the frame. Results are read from weak references, counters and the captured log.
class LifecycleTest : public TestSupport::EngineTest {};

// ---- flows die with their owner ----

enum class Gone { Destroy, DestroyImmediate, ParentDestroyed, SceneReload, Reset };
// The first three select the wait inside Flow, while Routine makes Start run Steps instead.
enum class Waits { Seconds, Predicate, CompletionSource, Routine };

// Kept outside the scene so that its counts outlast the owner. trigger and source are wake-ups the
// test fires only after the owner has gone.
struct Probe {
    bool trigger = false;
    TaskCompletionSource<void> source;
    int resumed = 0;
    int guardsRun = 0;
    // Must stay 0: a higher count means a coroutine frame was unwound after ~Owner had run.
    int guardsSawOwnerDead = 0;
};

struct Owner;

// A local of the flow: its destructor reads the owner, so a late unwind is a use after free.
struct Guard {
    Owner* owner;
    Probe* probe;
    // Defined below Owner, because it reads a member of a type that is only declared at this
    // point.
    ~Guard();
};

struct Owner : Component {
    Waits kind = Waits::Seconds;
    Probe* probe = nullptr;
    bool alive = true;
    // This body runs before the Component base destructor, so a flow unwound as late as the base's
    // destruction would already find alive false.
    ~Owner() override { alive = false; }

    // kind does not change while the flow runs, so exactly one of the three waits is taken, and
    // resumed is counted only if that wait ends.
    Task<void> Flow() {
        Guard g{this, probe};
        // Long enough to be pending when the owner goes, yet shorter than the 3 x 60 = 180 s the
        // test advances afterwards, so a flow that survived would show up in resumed.
        if (kind == Waits::Seconds) co_await WaitForSeconds(100);
        // Captures the probe pointer rather than this, so evaluating the predicate never touches
        // the owner.
        if (kind == Waits::Predicate) co_await WaitUntil([p = probe] { return p->trigger; });
        if (kind == Waits::CompletionSource) co_await probe->source.task();
        ++probe->resumed;
        (void)name(); // the body touches its owner
    }
    // The loop has no exit, so the guard can only run when the suspended frame is destroyed from
    // outside.
    Routine Steps() {
        Guard g{this, probe};
        for (;;) {
            co_yield nullptr;
            ++probe->resumed;
        }
    }
    // No RunOwned: a flow started from a callback belongs to the component by default.
    void Start() override {
        // kind and probe are set after AddComponent returns and before the first frame, so this
        // choice relies on Start running no earlier than that frame.
        if (kind == Waits::Routine) StartCoroutine(Steps());
        else Flow().Forget();
    }
};

Guard::~Guard() {
    // Runs both when the body finishes and when a suspended frame is destroyed; resumed tells the
    // two apart.
    ++probe->guardsRun;
    if (!owner->alive) ++probe->guardsSawOwnerDead;
}

// Covers 5 ways to go times 4 waits, 20 combinations. A correct run gives one guard call, made
// while the owner is alive, and no resume afterwards.
TEST_F(LifecycleTest, FlowsOfAGoneOwnerNeverResumeAndUnwindWhileItLives) {
    for (Gone gone : {Gone::Destroy, Gone::DestroyImmediate, Gone::ParentDestroyed, Gone::SceneReload, Gone::Reset})
        for (Waits kind : {Waits::Seconds, Waits::Predicate, Waits::CompletionSource, Waits::Routine}) {
            SCOPED_TRACE("gone " + std::to_string(int(gone)) + ", waiting " + std::to_string(int(kind)));
            EngineLoop::Reset();
            // Each combination has its own probe. Flows must be gone before it leaves scope, since
            // their guards write to it.
            Probe probe;
            auto* parent = GameObject::Create("Parent");
            auto* go = GameObject::Create("Owner", parent->transform());
            auto* owner = go->AddComponent<Owner>();
            owner->kind = kind;
            owner->probe = &probe;
            Frame();
            if (kind == Waits::Routine) Frame();
            // The deferred forms take effect at the end of the frame, after its updates.
            switch (gone) {
            case Gone::Destroy: Destroy(go); Frame(); break;
            // DestroyImmediate and Reset get no Frame here: their effect is expected by the time
            // the call returns.
            case Gone::DestroyImmediate: DestroyImmediate(go); break;
            case Gone::ParentDestroyed: Destroy(parent); Frame(); break;
            case Gone::SceneReload: Scene::Instance().LoadScene(0); Frame(); break;
            case Gone::Reset: EngineLoop::Reset(); break;
            }
            // Steps counts each turn of its loop and may already have resumed, so the later check
            // compares with this value and not with 0.
            int before = probe.resumed;
            EXPECT_EQ(probe.guardsRun, 1) << "the flow's frame is freed when its owner goes";
            EXPECT_EQ(probe.guardsSawOwnerDead, 0);
            // Every wait is now given its reason to end: the flag, the result, enough time, and
            // further frames for the routine.
            probe.trigger = true;
            probe.source.TrySetResult();
            Frames(3, 60.0f);
            EXPECT_EQ(probe.resumed, before) << "the body never resumes";
            EXPECT_EQ(detail::LiveFlowCount(), 0u);
        }
}

TEST_F(LifecycleTest, DetachedFlowsOutliveTheComponentThatStartedThem) {
    struct Starter : Component {
        bool* done;
        // Static, with the pointer copied into the coroutine frame, so the write after the wait
        // does not go through the destroyed Starter.
        static Task<void> Work(bool* done) {
            co_await WaitForSeconds(1);
            *done = true;
        }
        void Start() override { RunDetached([this] { return Work(done); }).Forget(); }
    };
    bool done = false;
    auto* go = GameObject::Create("Starter");
    go->AddComponent<Starter>()->done = &done;
    Frame();
    Destroy(go);
    // The destroy takes effect at the end of the first of these frames, at 0.5 s. The 1 s wait
    // therefore ends in a later one, when the component is gone; 3 x 0.5 = 1.5 s is enough for it.
    Frames(3, 0.5f);
    EXPECT_TRUE(done);
}

// ---- callback X does Y to Z ----

struct Hooks : Component {
    // An empty function is skipped, so a scenario sets only the hooks it needs.
    std::function<void(Hooks*)> disable, destroy, update;
    void OnDisable() override { if (disable) disable(this); }
    void OnDestroy() override { if (destroy) destroy(this); }
    void Update() override { if (update) update(this); }
};

struct NotCopyable : Component {};
struct DestroysItselfOnAwake : Component {
    void Awake() override { DestroyImmediate(gameObject()); }
};

TEST_F(LifecycleTest, StructuralChangesFromInsideCallbacksAreDeferredOrRefused) {
    struct Case {
        const char* name;
        std::function<void()> run;
        std::function<void()> check;
    };
    // These turn false once their object is destroyed, where a raw pointer would dangle. Each case
    // assigns the ones its check reads.
    Ref<GameObject> a, b, child;
    Coroutine self;
    int selfSteps = 0;
    // Kept as a named local because the coroutine reaches its captures through this closure, which
    // must outlive the routine.
    auto stopsItself = [&]() -> Routine {
        // Ensures self has been assigned before the body uses it, even if the first step runs
        // inside StartCoroutine.
        co_yield nullptr;
        ++selfSteps;
        self.Stop();
        co_yield nullptr;
        ++selfSteps; // never: the stop takes effect at the wait
    };
    std::vector<Case> cases{
        {"Awake destroys its own object at once",
         [&] {
             auto* go = GameObject::Create("A");
             a = go;
             // The object is used again on the next line, so the destroy asked for in Awake must
             // not free it yet.
             go->AddComponent<DestroysItselfOnAwake>();
             go->AddComponent<Hooks>();
             Frame();
         },
         [&] { EXPECT_FALSE(a) << "the destroy is done at the end of the frame"; }},
        {"OnDestroy destroys another root while the scene reloads",
         [&] {
             auto* first = GameObject::Create("A");
             auto* second = GameObject::Create("B");
             a = first;
             b = second;
             // The hook takes down a root that the reload is itself removing; B must end once and
             // the count must still reach 0.
             first->AddComponent<Hooks>()->destroy = [second](Hooks*) { DestroyImmediate(second); };
             Scene::Instance().LoadSceneNow(0);
         },
         [&] {
             EXPECT_FALSE(a);
             EXPECT_FALSE(b);
             EXPECT_EQ(Scene::Instance().ObjectCount(), 0u);
         }},
        {"OnDisable moves a child out of the tree being destroyed",
         [&] {
             auto* parent = GameObject::Create("A");
             auto* kid = GameObject::Create("Kid", parent->transform());
             a = parent;
             child = kid;
             // Becoming a root would let the kid escape the destruction. The refusal keeps it in
             // the tree, so it goes with its parent.
             parent->AddComponent<Hooks>()->disable = [kid](Hooks*) { kid->transform()->SetParent(nullptr); };
             DestroyImmediate(parent);
         },
         [&] {
             EXPECT_TRUE(log.Contains(LogLevel::Error, "SetParent refused for Kid"));
             EXPECT_FALSE(child);
             EXPECT_TRUE(Scene::Instance().RootObjects().empty());
         }},
        {"a routine stops itself",
         [&] {
             self = StartCoroutine(stopsItself());
             // With the loop's own Frame this makes three frames, so a routine that ignored its
             // stop would have time to raise selfSteps to 2.
             Frames(2);
         },
         [&] {
             EXPECT_EQ(selfSteps, 1);
             EXPECT_TRUE(self.IsDone());
         }},
        {"Update resets the engine",
         [&] {
             auto* go = GameObject::Create("A");
             a = go;
             // The component whose Update is on the stack would be freed by an immediate reset, so
             // the check expects a warning and an empty scene after the frame.
             go->AddComponent<Hooks>()->update = [](Hooks*) { EngineLoop::Reset(); };
             Frame();
         },
         [&] {
             EXPECT_TRUE(log.Contains(LogLevel::Warning, "RequestReset"));
             EXPECT_FALSE(a);
             EXPECT_EQ(Scene::Instance().ObjectCount(), 0u);
         }},
        {"a flow resets the engine",
         [&] {
             auto flow = []() -> Task<void> {
                 co_await NextFrame();
                 // The flow is running when it asks for the reset; the wait that follows gives it
                 // a point at which it can be ended.
                 EngineLoop::Reset();
                 co_await NextFrame();
             };
             a = GameObject::Create("A");
             flow().Forget();
             Frame();
         },
         [&] {
             EXPECT_FALSE(a);
             EXPECT_EQ(detail::LiveFlowCount(), 0u);
         }},
        {"Update instantiates a template that cannot be copied",
         [&] {
             auto* original = GameObject::Create("Template");
             // The component sits on a child, so the refusal concerns a part of the template and
             // not its root.
             GameObject::Create("Part", original->transform())->AddComponent<NotCopyable>();
             auto* go = GameObject::Create("A");
             go->AddComponent<Hooks>()->update = [original](Hooks*) { Instantiate(original); };
             Frame();
         },
         [&] {
             EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be copied"));
             // The three are Template, Part and A. The hook runs again in the loop's own Frame, so
             // two failed attempts must have left nothing behind.
             EXPECT_EQ(Scene::Instance().ObjectCount(), 3u) << "no half-built copy stays";
             EXPECT_EQ(GameObject::Find("Template(Clone)"), nullptr);
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineLoop::Reset();
        // Cleared after the reset, so that messages from the reset or an earlier case cannot
        // satisfy a Contains check.
        log.Clear();
        c.run();
        // Gives deferred work one more frame to finish before the check.
        Frame();
        c.check();
    }
}

// ---- contained exceptions ----

TEST_F(LifecycleTest, AThrowingCallbackLeavesTheRestOfTheFrameRunning) {
    enum class Thrower { Component, Predicate, CompletionCallback, QueuedClosure, NotAnException };
    for (Thrower t : {Thrower::Component, Thrower::Predicate, Thrower::CompletionCallback, Thrower::QueuedClosure,
                      Thrower::NotAnException}) {
        SCOPED_TRACE(int(t));
        EngineLoop::Reset();
        log.Clear();
        auto* thrower = GameObject::Create("Thrower");
        auto* hooks = thrower->AddComponent<Hooks>();
        int updates = 0;
        auto* counter = GameObject::Create("Counter")->AddComponent<Hooks>();
        counter->update = [&](Hooks*) { ++updates; };
        bool otherWaitResumed = false;
        TaskCompletionSource<void> source;
        Task<void> failing, other;
        switch (t) {
        case Thrower::Component:
            hooks->update = [](Hooks*) { throw std::runtime_error("update failed"); };
            break;
        case Thrower::Predicate:
            // Ties the flow to the thrower's component, which is how the log entry can name
            // Thrower.
            failing = RunOwned(*hooks, [] {
                return []() -> Task<void> {
                    co_await WaitUntil([]() -> bool { throw std::runtime_error("predicate failed"); });
                }();
            });
            break;
        case Thrower::CompletionCallback:
            // The inner task is passed as a parameter so that it lives in the coroutine frame for
            // as long as the wait does.
            failing = [](Task<void> wait) -> Task<void> { co_await wait; }(source.task());
            failing.OnCompleted([] { throw std::runtime_error("callback failed"); });
            // Posted, so that the result is set, and the callback throws, while the frame runs the
            // queue and not in the test body.
            MainThread::Post([&] { source.TrySetResult(); });
            break;
        case Thrower::QueuedClosure: MainThread::Post([] { throw std::runtime_error("closure failed"); }); break;
        // An int does not derive from std::exception, so only a catch-all handler can contain it.
        case Thrower::NotAnException: MainThread::Post([] { throw 42; }); break;
        }
        other = [&]() -> Task<void> {
            co_await WaitUntil([] { return true; });
            otherWaitResumed = true;
        }();
        bool queuedRan = false;
        // Queued behind the closures posted in the switch, so it shows that the queue goes on
        // after an entry that throws.
        MainThread::Post([&] { queuedRan = true; });
        auto* doomed = GameObject::Create("Doomed");
        Ref<GameObject> doomedRef(doomed);
        // Queued before the frame, to show that the destroys at its end are still carried out
        // after a throw.
        Destroy(doomed);
        Frame();
        EXPECT_EQ(updates, 1);
        EXPECT_TRUE(otherWaitResumed) << "the other waits of the batch still run";
        EXPECT_TRUE(queuedRan);
        EXPECT_FALSE(doomedRef) << "the queued destroy is done";
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in"));
        if (t == Thrower::Component) {
            EXPECT_TRUE(log.Contains("Exception in Update of Thrower: update failed"));
        }
        if (t == Thrower::Predicate) {
            EXPECT_TRUE(log.Contains("predicate of Thrower"));
            EXPECT_TRUE(failing.IsFaulted()) << "the exception is thrown at the wait";
        }
        Frame();
        EXPECT_EQ(updates, 2) << "later frames run too";
    }
}

// ---- singletons ----

struct Second : Singleton<Second> {};
struct First : Singleton<First> {
    // Creates another singleton while ResetAll is at work, so a single pass over the instances
    // known at the start would leave Second alive.
    ~First() { Second::Instance(); }
};

TEST_F(LifecycleTest, ResetAllEndsSingletonsThatDestructorsCreate) {
    First::Instance();
    Singletons::ResetAll();
    EXPECT_FALSE(First::HasInstance());
    EXPECT_FALSE(Second::HasInstance()) << "made while the first was reset";
}

} // namespace
