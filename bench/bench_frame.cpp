// Cost of one frame with many components and many suspended flows, beside the floor it is held to:
// a plain loop of as many virtual calls and coroutine resumes.
#include <coroutine>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Task.h"

namespace {

struct Ticker : Engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

Engine::Task<void> Waiting(const bool* stop) {
    while (!*stop) co_await Engine::WaitForSeconds(0.5);
}

void BM_FrameWithComponentsAndTasks(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine::EngineLoop::Reset();
    for (int i = 0; i < n; ++i) Engine::GameObject::Create("Ticker")->AddComponent<Ticker>();
    bool stop = false;
    for (int i = 0; i < n; ++i) Waiting(&stop).Forget();
    Engine::EngineLoop::Step(0.0f);
    for (auto _ : state) Engine::EngineLoop::Step(1.0f / 60.0f);
    stop = true;
    Engine::EngineLoop::Reset();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithComponentsAndTasks)->Arg(1000)->Unit(benchmark::kMicrosecond);

// ---- the floor ----

struct Updatable {
    virtual ~Updatable() = default;
    virtual void Update() = 0;
};
struct Counter final : Updatable {
    int ticks = 0;
    void Update() override { ++ticks; }
};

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

Loop Spin(int* resumes) {
    for (;;) {
        ++*resumes;
        co_await std::suspend_always{};
    }
}

void BM_FloorVirtualCallsAndResumes(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Updatable>> objects;
    std::vector<std::coroutine_handle<Loop::promise_type>> flows;
    int resumes = 0;
    for (int i = 0; i < n; ++i) {
        objects.push_back(std::make_unique<Counter>());
        flows.push_back(Spin(&resumes).handle);
    }
    for (auto _ : state) {
        for (auto& o : objects) o->Update();
        for (auto h : flows) h.resume();
        benchmark::ClobberMemory();
    }
    for (auto h : flows) h.destroy();
    benchmark::DoNotOptimize(resumes);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FloorVirtualCallsAndResumes)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
