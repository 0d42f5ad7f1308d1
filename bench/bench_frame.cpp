// Cost of one frame with many updating components and many suspended flows, beside the floor it is
// held to: as many plain virtual calls and the resumes of exactly the flows due that frame.
#include <coroutine>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "Paired.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Task.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
/// A flow waits half a second: 30 frames.
constexpr int kCycle = 30;

struct Ticker : Engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

Engine::Task<void> Waiting(const bool* stop, long* resumes) {
    while (!*stop) {
        co_await Engine::WaitForSeconds(0.5);
        ++*resumes;
    }
}

} // namespace

// ---- the floor ----

// Outside the unnamed namespace, and each pointer hidden from the optimiser: with the one type of a
// file-local hierarchy in sight the compiler turns the calls into inline increments, and the floor
// would make no call at all.
namespace FrameFloor {
struct Updatable {
    virtual ~Updatable() = default;
    virtual void Update() = 0;
};
struct Counter : Updatable {
    int ticks = 0;
    [[gnu::noinline]] void Update() override { ++ticks; }
};
} // namespace FrameFloor

namespace {
using FrameFloor::Counter;
using FrameFloor::Updatable;

struct Loop {
    struct promise_type {
        Loop get_return_object() { return Loop{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

Loop Spin(long* resumes) {
    for (;;) {
        co_await std::suspend_always{};
        ++*resumes;
    }
}

/// The plain frame: every object's virtual call, then the flows that fall due this frame.
struct Floor {
    std::vector<std::unique_ptr<Updatable>> objects;
    std::vector<std::coroutine_handle<Loop::promise_type>> due[kCycle];
    long frame = 0;
    long resumes = 0;

    explicit Floor(int n) {
        for (int i = 0; i < n; ++i) {
            objects.push_back(std::make_unique<Counter>());
            due[i % kCycle].push_back(Spin(&resumes).handle);
        }
    }
    ~Floor() {
        for (auto& list : due)
            for (auto h : list) h.destroy();
    }
    void Frame() {
        for (auto& o : objects) {
            Updatable* u = o.get();
            benchmark::DoNotOptimize(u);
            u->Update();
        }
        for (auto h : due[frame++ % kCycle]) h.resume();
        benchmark::ClobberMemory();
    }
};

/// 1,000 components that update and 1,000 flows that each wait half a second, begun over one wait's
/// frames so that a thirtieth of them fall due each frame; an iteration is a whole wait (30 frames)
/// of the engine and then of the floor.
void BM_FrameWithComponentsAndTasks(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine::EngineLoop::Reset();
    for (int i = 0; i < n; ++i) Engine::GameObject::Create("Ticker")->AddComponent<Ticker>();
    bool stop = false;
    long resumes = 0;
    Engine::EngineLoop::Step(0.0f);
    for (int f = 0; f < kCycle; ++f) {
        for (int i = f; i < n; i += kCycle) Waiting(&stop, &resumes).Forget();
        Engine::EngineLoop::Step(kFrame);
    }
    Engine::EngineLoop::StepFrames(2 * kCycle, kFrame);
    resumes = 0;
    Floor floor(n);
    Bench::Paired paired;
    for (auto _ : state) {
        paired.Pair(state, [] { Engine::EngineLoop::StepFrames(kCycle, kFrame); },
                    [&] {
                        for (int f = 0; f < kCycle; ++f) floor.Frame();
                    });
    }
    paired.Report(state, "us", kCycle);
    const double frames = static_cast<double>(state.iterations()) * kCycle;
    state.counters["resumes_per_frame"] = static_cast<double>(resumes) / frames;
    state.counters["floor_resumes_per_frame"] = static_cast<double>(floor.resumes) / frames;
    stop = true;
    Engine::EngineLoop::Reset();
    state.SetItemsProcessed(state.iterations() * kCycle * n);
}
BENCHMARK(BM_FrameWithComponentsAndTasks)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
