// A fresh headless start, from an empty data folder to level 1 running, against its floor: reading,
// deciphering and parsing once each the files that start opens, with the libraries alone (a C read,
// OpenSSL's Base64, GnuTLS's AES, zlib, the JSON library's parse into its own tree). Wall and process CPU time of both.
// `bench_start --floor` does the floor once and exits: the floor process for timing whole processes.
// The start's requests go to a closed loopback port (bench/loopback-settings.json), so that no figure
// waits on the machine's name server.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LibraryFloor.h"
#include "Paired.h"
#include "ResourcesDir.h"
#include "app/StartWiring.h"
#include "board/ToyTemplates.h"
#include "core/storage/SecurityUtil.h"
#include "core/util/ProductIdentity.h"
#include "data/tables/GameTable.h"
#include "data/tables/TableBase.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/MainThread.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "platform/RemoteConfigService.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/GameStart.h"
#include "shell/LogicMng.h"

namespace {

namespace fs = std::filesystem;

using Bench::Resources;

fs::path FreshDataDir() {
    std::random_device rd;
    auto dir = fs::temp_directory_path() / ("tessaly-bench-start-" + std::to_string(rd()));
    fs::create_directories(dir);
    return dir;
}

// ---- the floor: the files a fresh start to level 1 opens (as traced), each once ----

enum class Kind { Json, Table, Level };
struct File {
    std::string path;
    Kind kind;
};

std::vector<File> StartFiles() {
    const std::string levels = "levelData/levels/Assets/AssetsEncryptLevels/";
    std::vector<File> files = {
        {"settings.json", Kind::Json},
        {"Json/Items.json", Kind::Json},
        {levels + "levelConfig.txt", Kind::Level},
        {levels + "NewLevel/loopLevel.txt", Kind::Level},
        {levels + "NewLevel/Level0001.txt", Kind::Level},
        {levels + "PKRecords/levelConfig.txt", Kind::Level},
        {"Textures/ui.json", Kind::Json},
        {"Textures/common3d.json", Kind::Json},
        {"Textures/toys.json", Kind::Json},
        // Level 1 holds one kind of toy.
        {"Models/Toys/duck.gltf", Kind::Json},
        {"Audio/Music/bgm.json", Kind::Json},
    };
    // The start's first toy impacts pick five or six of these sounds at random.
    for (int i : {2, 3, 4, 5, 8, 9}) files.push_back({"Audio/Sound/Impact" + std::to_string(i) + ".json", Kind::Json});
    for (const auto& table : GameTable::CreateTables()) files.push_back({"Table/0/" + table->tableName, Kind::Table});
    for (File& f : files) f.path = (Resources() / f.path).string();
    return files;
}

struct Floor {
    std::vector<File> files = StartFiles();
    std::string tableKey, levelKey;

    /// The cipher keys, from the build's settings (untimed).
    bool Init() {
        try {
            Engine::Settings::Load(Resources());
            tableKey = Engine::Settings::Text("Keys/Table");
            levelKey = Engine::Settings::Text("Keys/Level");
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    /// The whole floor; false when a file is missing.
    bool Run() const {
        size_t bytes = 0;
        for (const File& f : files) {
            std::string text = Bench::Library::ReadFile(f.path);
            if (text.empty()) return false;
            switch (f.kind) {
            case Kind::Json: bytes += nlohmann::json::parse(text).size(); break;
            case Kind::Table: {
                const std::string plain = Bench::Library::Decipher(text, tableKey, SecurityUtil::ivString);
                const auto parsed = Bench::Library::ParseTable(plain);
                bytes += parsed.rows + parsed.numbers.size() + parsed.texts.size();
                break;
            }
            case Kind::Level:
                bytes += nlohmann::json::parse(Bench::Library::DecodeLevel(text, levelKey, SecurityUtil::ivString)).size();
                break;
            }
        }
        benchmark::DoNotOptimize(bytes);
        return true;
    }
};

// ---- the start ----

/// The servers' addresses of the benchmarks, beside this file.
const nlohmann::json& LoopbackSettings() {
    static const nlohmann::json settings = nlohmann::json::parse(Bench::Library::ReadFile(TESSALY_BENCH_DIR "/loopback-settings.json"));
    return settings;
}

/// What a new process of the game holds, then the launcher's steps up to the start scene.
void PrepareStart(const fs::path& data) {
    using namespace Engine;
    EngineLoop::Reset();
    Application::SetIdentity(ProductIdentity());
    MainThread::BindCurrentThread();
    Settings::Reset();
    Application::SetResourcesPath(Resources());
    Application::SetPersistentDataPath(data);
    Settings::Load(Resources());
    Settings::Overlay(LoopbackSettings());
    Debug::SetEnabled(false);
    LogicMng::Reset();
    GameStart::IsStarted = false;
    GameStart::isFirstOpen = false;
    GameStart::failure.reset();
    Platform::RemoteConfigService::Install(std::make_unique<Platform::LocalRemoteConfigService>());
    Time::setTargetFrameRate(30);
}

/// From the start scene to level 1 running, on the frame loop; the frames it took (-1: it did not).
long StartToLevelOne() {
    using namespace Engine;
    ToyTemplates::Install();
    App::StartWiring::Install();
    if (auto* local = dynamic_cast<Platform::LocalRemoteConfigService*>(&Platform::RemoteConfigService::Instance()))
        local->ServeFile(Application::resourcesPath() / "RemoteConfig.json");
    Scene::Instance().LoadSceneNow(0);
    for (long frames = 1; frames < 2000; ++frames) {
        EngineLoop::Step(frames == 1 ? 0.0f : 1.0f / 30.0f);
        if (GameCtrl::Instance().StateName() == "Running") return frames;
    }
    return -1;
}

void BM_StartToLevelOne(benchmark::State& state) {
    Floor floor;
    if (!floor.Init() || !floor.Run()) return state.SkipWithError("no resources (TESSALY_RESOURCES or build/bench/resources)");
    Bench::Paired paired(true);
    long frames = 0;
    for (auto _ : state) {
        fs::path data = FreshDataDir();
        PrepareStart(data);
        bool ran = true;
        paired.Pair(
            state, [&] { frames = StartToLevelOne(); }, [&] { ran = floor.Run(); });
        Engine::EngineLoop::Quit();
        Engine::EngineLoop::Reset();
        LogicMng::Reset();
        fs::remove_all(data);
        if (frames < 0 || !ran) return state.SkipWithError("level 1 did not start");
    }
    paired.Report(state, "ms");
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["floor_files"] = static_cast<double>(floor.files.size());
}
BENCHMARK(BM_StartToLevelOne)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// ---- the table step ----

/// The table step's floor: each table file read, deciphered and split into rows of converted cells.
/// The rows it read; 0 when a file is missing.
size_t LoadTablesFloor(const std::vector<File>& tables, const std::string& key) {
    size_t rows = 0, values = 0;
    for (const File& f : tables) {
        std::string stored = Bench::Library::ReadFile(f.path);
        if (stored.empty()) return 0;
        const std::string text = Bench::Library::Decipher(stored, key, SecurityUtil::ivString);
        const Bench::Library::TableValues parsed = Bench::Library::ParseTable(text);
        rows += parsed.rows;
        values += parsed.numbers.size() + parsed.texts.size();
    }
    benchmark::DoNotOptimize(values);
    return rows;
}

/// The start's table step (the table files read, then parsed one after another on the frame loop, into their records)
/// against reading, deciphering and parsing the same files with the libraries alone.
void BM_LoadTables(benchmark::State& state) {
    Floor floor;
    if (!floor.Init()) return state.SkipWithError("no settings");
    std::erase_if(floor.files, [](const File& f) { return f.kind != Kind::Table; });
    fs::path data = FreshDataDir();
    PrepareStart(data);
    Bench::Paired paired(true);
    size_t gameRows = 0, floorRows = 0;
    for (auto _ : state) {
        bool ok = true;
        paired.Pair(
            state,
            [&] {
                auto task = GameTable::ForceInit("Table");
                while (!task.IsCompleted()) Engine::EngineLoop::Step(1.0f / 30.0f);
                ok = GameTable::IsInit();
            },
            [&] { floorRows = LoadTablesFloor(floor.files, floor.tableKey); });
        // Both must have read the same rows.
        gameRows = 0;
        for (const auto& table : GameTable::TableList()) gameRows += table->tableData.size() - 1;
        // A start loads the tables into an empty registry: the last load's tables go untimed.
        GameTable::Reset();
        if (!ok || floorRows == 0 || floorRows != gameRows) {
            state.SkipWithError("the tables did not load, or the floor read other rows");
            break;
        }
    }
    paired.Report(state, "ms");
    state.counters["rows"] = static_cast<double>(gameRows);
    Engine::EngineLoop::Reset();
    fs::remove_all(data);
}
BENCHMARK(BM_LoadTables)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--floor") == 0) {
        Floor floor;
        return floor.Init() && floor.Run() ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
