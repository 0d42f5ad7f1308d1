// A cold headless start to the end of the start sequence, against only reading and deciphering
// the same design tables.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "app/StartWiring.h"
#include "core/storage/SecurityUtil.h"
#include "data/tables/GameTable.h"
#include "data/tables/TableBase.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/MainThread.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "shell/GameStart.h"
#include "shell/LogicMng.h"

namespace {

std::filesystem::path Resources() {
    const char* r = std::getenv("TESSALY_RESOURCES");
    return r ? std::filesystem::path(r) : std::filesystem::current_path() / "resources";
}

std::filesystem::path FreshDataDir() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("tessaly-bench-start-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

void Prepare(const std::filesystem::path& data) {
    Engine::EngineLoop::Reset();
    Engine::MainThread::BindCurrentThread();
    Engine::Settings::Reset();
    Engine::Application::SetResourcesPath(Resources());
    Engine::Application::SetPersistentDataPath(data);
    Engine::Settings::Load(Resources());
    Engine::Debug::SetEnabled(false);
}

/// From an empty data folder and a new process's state to the app-open record, on the frame loop.
void BM_ColdHeadlessStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto data = FreshDataDir();
        Prepare(data);
        LogicMng::Reset();
        GameStart::IsStarted = false;
        App::StartWiring::Install();
        state.ResumeTiming();
        Engine::Scene::Instance().LoadSceneNow(0);
        long frames = 0;
        while (!GameStart::IsStarted && frames < 100000) {
            Engine::EngineLoop::Step(1.0f / 30.0f);
            ++frames;
        }
        state.PauseTiming();
        if (!GameStart::IsStarted) state.SkipWithError("the start sequence did not finish");
        state.counters["frames"] = static_cast<double>(frames);
        Engine::EngineLoop::Reset();
        LogicMng::Reset();
        std::filesystem::remove_all(data);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdHeadlessStart)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

/// The start's table step alone: the 22 tables loaded one after another on the frame loop.
void BM_LoadTables(benchmark::State& state) {
    auto data = FreshDataDir();
    Prepare(data);
    for (auto _ : state) {
        auto task = GameTable::ForceInit("Table");
        while (!task.IsCompleted()) Engine::EngineLoop::Step(1.0f / 30.0f);
        if (!GameTable::IsInit()) state.SkipWithError("the tables did not load");
    }
    Engine::EngineLoop::Reset();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

/// Only reading and deciphering the 22 tables' files, as the start does.
void BM_ReadAndDecipherTables(benchmark::State& state) {
    auto data = FreshDataDir();
    Prepare(data);
    std::vector<std::string> paths;
    for (const auto& table : GameTable::CreateTables()) paths.push_back("Table/0/" + table->tableName);
    std::string key = Engine::Settings::Text("Keys/Table");
    for (auto _ : state) {
        size_t bytes = 0;
        for (const std::string& path : paths) {
            auto asset = Engine::Resources::LoadText(path);
            if (!asset) {
                state.SkipWithError(("no table at " + path).c_str());
                break;
            }
            bytes += SecurityUtil::Decrypt(asset->text, key).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    Engine::EngineLoop::Reset();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_ReadAndDecipherTables)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

BENCHMARK_MAIN();
