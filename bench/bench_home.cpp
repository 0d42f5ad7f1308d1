// Cost of the home screen's opening (template, Init, the after-open chain with nothing due) and
// closing, beside a placeholder screen's, as the home screen opens after every level.
#include <benchmark/benchmark.h>

#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/MainThread.h"
#include "home/HomeScreens.h"
#include "home/MainUI.h"
#include <functional>
#include "ui/ScreenTemplate.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIOpenEventParams.h"

namespace {

using Orvane::UI::BaseUI;
using Orvane::UI::UIManager;

UIManager* Setup() {
    Engine::EngineLoop::Reset();
    Engine::MainThread::BindCurrentThread();
    Engine::Debug::SetEnabled(false);
    DataMng::ResetInstance();
    HomeScreens::Register();
    ScreenTemplate::RegisterPlaceholder("BenchPlaceholder");
    return UIManager::CreateRoot();
}

/// Built from its template, opened, its chain run to the end, closed and destroyed.
void Cycle(UIManager* manager, UIOpenEventParams& request, const std::function<bool(BaseUI*)>& settled) {
    BaseUI* ui = manager->OpenUI(&request);
    Engine::EngineLoop::StepUntil([&] { return settled(ui); }, 100);
    ui->Close().Forget();
    Engine::EngineLoop::StepUntil([&] { return !manager->GetUIByName(request.uiName); }, 100);
    Engine::DestroyImmediate(ui->gameObject());
    benchmark::DoNotOptimize(ui);
}

void BM_HomeScreenOpenChainAndClose(benchmark::State& state) {
    UIManager* manager = Setup();
    UIOpenEventParams request(std::string(UIName::MainUI));
    auto settled = [](BaseUI* ui) {
        auto* home = static_cast<MainUI*>(ui);
        return home->BlocksRaycasts() && home->isReadyToRankResult && home->isReadyToPopLogic;
    };
    for (auto _ : state) Cycle(manager, request, settled);
    Engine::EngineLoop::Reset();
}
BENCHMARK(BM_HomeScreenOpenChainAndClose)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_PlaceholderOpenAndClose(benchmark::State& state) {
    UIManager* manager = Setup();
    UIOpenEventParams request("BenchPlaceholder");
    auto settled = [](BaseUI* ui) { return ui->CanClick(); };
    for (auto _ : state) Cycle(manager, request, settled);
    Engine::EngineLoop::Reset();
}
BENCHMARK(BM_PlaceholderOpenAndClose)->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
