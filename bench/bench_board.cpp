// Frame cost of the largest board of the level set: while its toys fall and settle after the spawn,
// and while a triple flies into the row, flies together and pops; the shipped toy models.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "board/IBoardHost.h"
#include "board/GroundMgr.h"
#include "board/GroundView.h"
#include "board/MatchLogic.h"
#include "board/TargetView.h"
#include "board/Toy.h"
#include "board/ToyTemplates.h"
#include "data/records/LevelData.h"
#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "levels/BundleDownloadConfig.h"
#include "levels/BundleManager.h"
#include "levels/LevelReader.h"
#include "levels/ToyAssetsLoader.h"
#include "levels/ToyItems.h"

namespace fs = std::filesystem;
using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 30;

fs::path Resources() {
    if (const char* r = std::getenv("TESSALY_RESOURCES")) return r;
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
}

/// A board with the largest level of the set loaded into it, on cube toys.
struct World {
    GroundView* board = nullptr;
    MatchLogic* logic = nullptr;
    std::vector<ToyDataPtr> level;
    int levelNumber = 0;
    std::string error;
    fs::path data;

    World() {
        EngineLoop::Reset();
        Application::SetResourcesPath(Resources());
        data = fs::temp_directory_path() / ("tessaly-bench-board-" + std::to_string(getpid()));
        fs::create_directories(data);
        Application::SetPersistentDataPath(data);
        LevelReader::Reset();
        auto text = Files::ReadText(Resources() / "Json" / "Items.json");
        if (!text) {
            error = "no catalogue (are the build's resources beside the benchmark?)";
            return;
        }
        ToyItems::Install(ToyItems::Parse(*text, nullptr));
        GameObject::Create("BundleManager")->AddComponent<BundleManager>()->Init(BundleDownloadConfig(false));
        std::optional<LevelData> largest;
        for (int n = 1; n <= 200; ++n) {
            auto d = LevelData::Load("normal", n);
            if (!d) break;
            if (!largest || d->GetItemsCount() > largest->GetItemsCount()) {
                largest = d;
                levelNumber = n;
            }
        }
        if (!largest) {
            error = "no level loads";
            return;
        }
        LevelData::InitRandomIds(levelNumber, *largest);
        for (const auto& [entries, goal] : {std::pair{&largest->goals, true}, std::pair{&largest->board, false}})
            for (const auto& e : *entries) {
                auto item = ToyItems::Instance().Find(e.id);
                for (int i = 0; item && i < e.count; ++i) {
                    auto t = std::make_shared<ToyData>();
                    t->toyItem = item;
                    t->index = static_cast<int>(level.size());
                    t->isSpecial = ToyItems::IsSpecialItem(item->id);
                    t->isGoal = goal && !t->isSpecial;
                    level.push_back(t);
                }
            }
        // The shipped toys: their models, fitted colliders and templates.
        ToyTemplates::Install();
        auto* scene = GameObject::Create("GameScene");
        logic = scene->AddComponent<MatchLogic>();
        scene->AddComponent<ToyAssetsLoader>();
        auto* mgr = scene->AddComponent<GroundMgr>();
        mgr->OnGameStart();
        board = mgr->groundView;
    }
    ~World() {
        BoardHost::Detach();
        EngineLoop::Reset();
        LevelReader::Reset();
        ToyItems::Reset();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    void Restart() {
        board->initGame();
        board->startGame(level);
    }
    /// Puts two toys of the first kind with three on the board into the row and lets it settle.
    Toy* PreparePair() {
        std::string kind;
        for (auto& ref : board->toys) {
            int n = 0;
            for (auto& other : board->toys) n += other->toyItem->id == ref->toyItem->id;
            if (n >= 3) {
                kind = ref->toyItem->id;
                break;
            }
        }
        auto next = [&]() -> Toy* {
            for (auto& ref : board->toys)
                if (ref->toyItem->id == kind) return ref.get();
            return nullptr;
        };
        board->onSelectToy(next());
        board->onSelectToy(next());
        EngineLoop::StepFrames(30, kFrame);
        return next();
    }
};

void BM_BoardSettling(benchmark::State& state) {
    World w;
    if (!w.error.empty()) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        // The first second after a spawn: every toy falls and comes to rest.
        if (frame++ % 30 == 0) {
            state.PauseTiming();
            w.Restart();
            state.ResumeTiming();
        }
        EngineLoop::Step(kFrame);
    }
    state.counters["toys"] = static_cast<double>(w.level.size());
    state.counters["level"] = w.levelNumber;
}
BENCHMARK(BM_BoardSettling)->Unit(benchmark::kMicrosecond);

void BM_BoardTriplePops(benchmark::State& state) {
    World w;
    if (!w.error.empty()) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        // One second from the third toy's tap: the flight in, the flight together and the pop.
        if (frame++ % 30 == 0) {
            state.PauseTiming();
            w.Restart();
            EngineLoop::StepFrames(90, kFrame);
            Toy* third = w.PreparePair();
            state.ResumeTiming();
            if (third) w.board->onSelectToy(third);
        }
        EngineLoop::Step(kFrame);
    }
    state.counters["toys"] = static_cast<double>(w.level.size());
}
BENCHMARK(BM_BoardTriplePops)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
