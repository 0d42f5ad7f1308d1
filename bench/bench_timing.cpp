// Cost of one frame with many running timers, and with many running tweens.
#include <benchmark/benchmark.h>

#include "core/tween/TweenShortcuts.h"
#include "core/flow/YarvTimer.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"

namespace {

void BM_FrameWithTimers(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine::EngineLoop::Reset();
    int fired = 0;
    std::vector<std::shared_ptr<YarvTimer>> timers;
    for (int i = 0; i < n; ++i) timers.push_back(YarvTimer::RepeaterTime(1.0f, [&] { ++fired; }));
    Engine::EngineLoop::Step(0.0f);
    for (auto _ : state) Engine::EngineLoop::Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(fired);
    Engine::EngineLoop::Reset();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithTimers)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTweens(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine::EngineLoop::Reset();
    for (int i = 0; i < n; ++i) {
        auto* t = Engine::GameObject::Create("Toy")->transform();
        Tweening::DOLocalMove(t, Engine::Vector3{1, 2, 3}, 1e9f);
    }
    Engine::EngineLoop::Step(0.0f);
    for (auto _ : state) Engine::EngineLoop::Step(1.0f / 60.0f);
    Engine::EngineLoop::Reset();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
