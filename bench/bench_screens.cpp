// Cost of opening and closing a screen of 200 widgets through the screen manager.
#include <benchmark/benchmark.h>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/MainThread.h"
#include "engine/Prefab.h"
#include "engine/ui/Canvas.h"
#include "ui/BaseUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIManager.h"
#include "ui/UIOpenEventParams.h"

namespace {

using Orvane::UI::BaseUI;
using Orvane::UI::UIManager;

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

/// A parked screen reopened and closed again (every open after the first).
void BM_ReopenAndCloseParkedScreen(benchmark::State& state) {
    UIManager* manager = Setup();
    UIOpenEventParams request("Bench");
    manager->OpenUI(&request)->Close().Forget();
    for (auto _ : state) {
        BaseUI* ui = manager->OpenUI(&request);
        ui->Close().Forget();
        benchmark::DoNotOptimize(ui);
    }
    Engine::EngineLoop::Reset();
}
BENCHMARK(BM_ReopenAndCloseParkedScreen)->Iterations(1000)->Unit(benchmark::kMicrosecond);

/// The first open of a screen: its template built, then closed and destroyed again.
void BM_CreateOpenAndCloseScreen(benchmark::State& state) {
    UIManager* manager = Setup();
    UIOpenEventParams request("Bench");
    for (auto _ : state) {
        BaseUI* ui = manager->OpenUI(&request);
        ui->Close().Forget();
        Engine::DestroyImmediate(ui->gameObject());
    }
    Engine::EngineLoop::Reset();
}
BENCHMARK(BM_CreateOpenAndCloseScreen)->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
