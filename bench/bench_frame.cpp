// Cost of one frame with many components and many suspended flows.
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

} // namespace

BENCHMARK_MAIN();
