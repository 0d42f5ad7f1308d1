// Cost of opening and closing a screen of 200 widgets through the screen manager, against the same
// tree of plain structs opened and closed in turn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <coroutine>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Paired.h"
#include "ScreenFloor.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/MainThread.h"
#include "engine/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIManager.h"
#include "ui/UIOpenEventParams.h"


namespace {

using Orvane::UI::BaseUI;
using Orvane::UI::UIManager;
namespace F = ScreenFloor;

/// "UI/Bench": a dimmed screen with 100 buttons, each with a label (200 widgets).
void RegisterBenchScreen() {
    Engine::Templates::Register("UI/Bench", [] {
        ScreenTemplate t("Bench");
        auto* ui = t.root->AddComponent<BaseUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        ui->IsPlaySound = false;
        Engine::GameObject* panel = t.Panel("Panel", 1000, 1800);
        for (int i = 0; i < 100; ++i) {
            Engine::Button* b = ScreenTemplate::AddButton(panel, "Btn" + std::to_string(i),
                                                          {-400.0f + 100 * (i % 10), -800.0f + 160 * (i / 10)}, {90, 140});
            ScreenTemplate::AddText(b->gameObject(), "Label", std::to_string(i), {0, 0}, {80, 60});
        }
        return t.root;
    });
}

UIManager* Setup() {
    Engine::EngineLoop::Reset();
    Engine::MainThread::BindCurrentThread();
    Engine::Debug::SetEnabled(false);
    RegisterBenchScreen();
    return UIManager::CreateRoot();
}

/// The opened screen's tree (walked between its open and its close), its template's alone for what
/// the template built; empty when they do not match or the close did not end at once.
F::ScreenShape Measure(UIManager* manager, UIOpenEventParams& request, BaseUI* ui) {
    F::ScreenShape shape;
    std::vector<F::NodeShape> built;
    auto prefab = Engine::Templates::Find("UI/" + request.uiName);
    if (!prefab || !ui) return {};
    Engine::GameObject* copy = Engine::Instantiate(prefab);
    Walk(copy, -1, built, nullptr);
    Engine::DestroyImmediate(copy);
    Walk(ui->gameObject(), -1, shape.nodes, nullptr);
    ui->Close().Forget();
    if (manager->GetUIByName(request.uiName) || built.size() > shape.nodes.size()) return {};
    if (!F::Complete(shape, built)) return {};
    return shape;
}

void ReportSizes(benchmark::State& state, const F::ScreenShape& shape) {
    size_t behaviours = 0;
    for (const auto& n : shape.nodes) behaviours += n.behaviours.size();
    state.counters["objects"] = static_cast<double>(shape.nodes.size());
    state.counters["components"] = static_cast<double>(behaviours);
}

/// A parked screen reopened and closed again (every open after the first), against the same tree's
/// reopen: found by name among the parked, enabled (each component's enable), linked under the open
/// root, stacked, Init hiding the mask, the open flow, then the close: mask shown, the tree disabled
/// and parked.
void BM_ReopenAndCloseParkedScreen(benchmark::State& state) {
    UIManager* manager = Setup();
    UIOpenEventParams request("Bench");
    const F::ScreenShape shape = Measure(manager, request, manager->OpenUI(&request));
    if (shape.nodes.empty()) {
        state.SkipWithError("the screen's tree did not come out as expected");
        return;
    }
    F::World world;
    world.templates[request.uiName] = {&shape, [] { return std::make_unique<F::Screen>(); }};
    F::Screen* parked = F::Open(world, request.uiName);
    parked->Close();
    Bench::Paired paired;
    for (auto _ : state) {
        paired.Pair(
            state,
            [&] {
                BaseUI* ui = manager->OpenUI(&request);
                ui->Close().Forget();
                benchmark::DoNotOptimize(ui);
            },
            [&] {
                F::Screen* s = F::Open(world, request.uiName);
                s->Close();
                benchmark::DoNotOptimize(s);
            });
    }
    paired.Report(state);
    ReportSizes(state, shape);
    world.Destroy(parked->nodes.front());
    Engine::EngineLoop::Reset();
}
BENCHMARK(BM_ReopenAndCloseParkedScreen)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The first open of a screen: its template built, then closed and destroyed again; against the
/// same tree built (objects named and placed, components made with the texts and pictures the
/// template gave them), linked under the open root (each component's awake and enable), the
/// manager's components and Init's mask added, Init and the open flow, the close (mask shown, tree
/// disabled and parked), then every component's destroy and the tree freed.
void BM_CreateOpenAndCloseScreen(benchmark::State& state) {
    UIManager* manager = Setup();
    UIOpenEventParams request("Bench");
    BaseUI* first = manager->OpenUI(&request);
    const F::ScreenShape shape = Measure(manager, request, first);
    if (shape.nodes.empty()) {
        state.SkipWithError("the screen's tree did not come out as expected");
        return;
    }
    Engine::DestroyImmediate(first->gameObject());
    F::World world;
    world.templates[request.uiName] = {&shape, [] { return std::make_unique<F::Screen>(); }};
    Bench::Paired paired;
    for (auto _ : state) {
        paired.Pair(
            state,
            [&] {
                BaseUI* ui = manager->OpenUI(&request);
                ui->Close().Forget();
                Engine::DestroyImmediate(ui->gameObject());
            },
            [&] {
                F::Screen* s = F::Open(world, request.uiName);
                s->Close();
                F::Node* root = s->nodes.front();
                benchmark::DoNotOptimize(root);
                world.Destroy(root);
            });
    }
    paired.Report(state);
    ReportSizes(state, shape);
    Engine::EngineLoop::Reset();
}
BENCHMARK(BM_CreateOpenAndCloseScreen)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
