// Cost of one frame with many running timers, and with many running tweens, each beside its floor:
// as many plain timers and plain tweens advanced by a loop over a vector.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "Paired.h"
#include "core/tween/TweenShortcuts.h"
#include "core/flow/YarvTimer.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// ---- the timers' floor ----

/// A repeating timer: the time left of its span, and the callback it was handed.
struct PlainTimer {
    double remaining = 0;
    double duration = 0;
    std::function<void()> onDue;
};

/// Every timer advanced by the frame; a due one starts its next span and calls its callback.
void AdvanceTimers(std::vector<PlainTimer>& timers, float dt) {
    for (auto& t : timers) {
        t.remaining -= dt;
        if (t.remaining <= 0) {
            t.remaining += t.duration;
            t.onDue();
        }
    }
    benchmark::ClobberMemory();
}

/// 1,000 timers repeating every second, all falling due together every 60th frame; an iteration is
/// one frame of the engine and then of the floor.
void BM_FrameWithTimers(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine::EngineLoop::Reset();
    int fired = 0;
    std::vector<std::shared_ptr<YarvTimer>> timers;
    for (int i = 0; i < n; ++i) timers.push_back(YarvTimer::RepeaterTime(1.0f, [&] { ++fired; }));
    Engine::EngineLoop::Step(0.0f);
    int floorFired = 0;
    std::vector<PlainTimer> plain;
    for (int i = 0; i < n; ++i) plain.push_back({1.0, 1.0, [&] { ++floorFired; }});
    Bench::Paired paired;
    for (auto _ : state)
        paired.Pair(state, [] { Engine::EngineLoop::Step(kFrame); }, [&] { AdvanceTimers(plain, kFrame); });
    paired.Report(state);
    benchmark::DoNotOptimize(fired);
    benchmark::DoNotOptimize(floorFired);
    const double frames = static_cast<double>(state.iterations());
    state.counters["fired_per_frame"] = fired / frames;
    state.counters["floor_fired_per_frame"] = floorFired / frames;
    Engine::EngineLoop::Reset();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithTimers)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---- the tweens' floor ----

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

/// A transform's own placement.
struct PlainTransform {
    Vec3 position;
    float rotation[4] = {0, 0, 0, 1};
    Vec3 scale{1, 1, 1};
};

/// A move of a transform's position from where it was to `end` over `duration` seconds.
struct PlainTween {
    PlainTransform* target = nullptr;
    Vec3 start, end;
    float elapsed = 0;
    float duration = 0;
    bool done = false;
};

/// Every tween advanced by the frame and its transform placed at the eased progress (out-quad, the
/// tweens' default ease); one at its end is placed on the end and dropped.
void AdvanceTweens(std::vector<PlainTween>& tweens, float dt) {
    bool anyDone = false;
    for (auto& tw : tweens) {
        tw.elapsed = std::min(tw.elapsed + dt, tw.duration);
        if (tw.elapsed >= tw.duration) {
            tw.target->position = tw.end;
            tw.done = anyDone = true;
            continue;
        }
        float t = tw.elapsed / tw.duration;
        float p = -t * (t - 2);
        tw.target->position = {tw.start.x + (tw.end.x - tw.start.x) * p, tw.start.y + (tw.end.y - tw.start.y) * p,
                               tw.start.z + (tw.end.z - tw.start.z) * p};
    }
    if (anyDone) std::erase_if(tweens, [](const PlainTween& tw) { return tw.done; });
    benchmark::ClobberMemory();
}

/// 1,000 transforms each moving over a very long time; an iteration is one frame of the engine and
/// then of the floor.
void BM_FrameWithTweens(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine::EngineLoop::Reset();
    Engine::Transform* first = nullptr;
    for (int i = 0; i < n; ++i) {
        auto* t = Engine::GameObject::Create("Toy")->transform();
        if (!first) first = t;
        Tweening::DOLocalMove(t, Engine::Vector3{1, 2, 3}, 1e9f);
    }
    Engine::EngineLoop::Step(0.0f);
    std::vector<PlainTransform> transforms(static_cast<size_t>(n));
    std::vector<PlainTween> tweens;
    for (auto& t : transforms) tweens.push_back({&t, t.position, {1, 2, 3}, 0, 1e9f});
    Bench::Paired paired;
    for (auto _ : state)
        paired.Pair(state, [] { Engine::EngineLoop::Step(kFrame); }, [&] { AdvanceTweens(tweens, kFrame); });
    paired.Report(state);
    // Both moved as far: the same progress after the same frames.
    state.counters["z"] = first->localPosition().z;
    state.counters["floor_z"] = transforms.front().position.z;
    Engine::EngineLoop::Reset();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithTweens)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
