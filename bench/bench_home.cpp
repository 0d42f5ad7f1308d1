// Cost of the home screen's opening (template, Init, the after-open chain with nothing due) and
// closing, beside a placeholder screen's, as the home screen opens after every level; each against
// the same tree of plain structs built, opened, stepped, closed and freed in turn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <coroutine>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "Paired.h"
#include "ResourcesDir.h"
#include "ScreenFloor.h"
#include "data/records/DataMng.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/MainThread.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/HomeScreens.h"
#include "home/MainUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIOpenEventParams.h"


namespace ScreenFloor {

/// A flow of plain coroutines: started at once, each wait checked once a frame from the next one on.
struct Flow {
    struct promise_type {
        Flow get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
};
struct Until {
    World* world;
    Behaviour* owner;
    std::function<bool()> ready;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { world->waits.push_back({std::move(ready), h, owner}); }
    void await_resume() const noexcept {}
};


/// The home screen: its Init hands the pages, tabs and buttons their callbacks and writes its
/// numbers, and its opening runs the after-open chain: the page's short wait, home on top, ready.
struct HomeScreen : Screen {
    enum Role { None, LifeText, CashText, RankText };
    std::vector<TextBehaviour*> texts[4];
    std::function<void()> onSetting, onStart;
    std::function<void(int)> onPageChanged, onSelect;
    int page = -1, lives = 0, cash = 0;
    bool blocksRaycasts = false, readyToRankResult = false, readyToPopLogic = false, pageCanClick = false;

    std::unique_ptr<Behaviour> Make(const BehaviourShape& s) override {
        std::unique_ptr<Behaviour> p = MakeBehaviour(s);
        if (s.role) texts[s.role].push_back(static_cast<TextBehaviour*>(p.get()));
        return p;
    }
    void Init() override {
        Screen::Init();
        blocksRaycasts = false;
        HomeScreen* self = this;
        onSetting = [self] { if (self->canClick) ++self->calls; };
        onPageChanged = [self](int i) { self->page = i; };
        onSelect = [self](int i) { self->page = i; };
        onStart = [self] { self->Close(); };
        page = 1;
        for (TextBehaviour* t : texts[LifeText]) t->text = std::to_string(lives);
        for (TextBehaviour* t : texts[CashText]) t->text = std::to_string(cash);
        for (TextBehaviour* t : texts[RankText]) t->text.clear();
        readyToPopLogic = true;
        Chain();
    }
    Flow Chain() {
        pageCanClick = canClick = false;
        const double due = world->time + 0.1;
        co_await Until{world, this, [this, due] { return world->time >= due; }};
        pageCanClick = canClick = true;
        readyToRankResult = false;
        co_await Until{world, this, [this] { return !world->stack.empty() && world->stack.back() == this; }};
        blocksRaycasts = readyToRankResult = true;
        co_await Until{world, this, [this] { return readyToRankResult; }};
        readyToPopLogic = true;
        co_await Until{world, this, [this] { return readyToPopLogic; }};
    }
};

} // namespace ScreenFloor

namespace {

using Orvane::UI::BaseUI;
using Orvane::UI::UIManager;
namespace F = ScreenFloor;

constexpr float kFrame = 1.0f / 30.0f;

/// The benchmark's own data folder, for the records the home screen reads and saves; removed at exit.
struct DataFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("tessaly-bench-home-" + std::to_string(getpid()));
    DataFolder() {
        std::filesystem::create_directories(path);
        Engine::Application::SetPersistentDataPath(path);
    }
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

UIManager* Setup() {
    Engine::EngineLoop::Reset();
    static DataFolder data;
    Bench::UseResources();
    Engine::Application::SetPersistentDataPath(data.path);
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

/// The screen as the game builds it: its template's tree alone, then a cycle as the figure runs it,
/// walking the opened tree and counting the frames of its opening and of its closing. Empty when
/// they do not match.
F::ScreenShape Measure(UIManager* manager, UIOpenEventParams& request, const std::function<bool(BaseUI*)>& settled,
                      const std::function<int(const Engine::Component*)>& role) {
    F::ScreenShape shape;
    std::vector<F::NodeShape> built;
    auto prefab = Engine::Templates::Find("UI/" + request.uiName);
    if (!prefab) return {};
    Engine::GameObject* copy = Engine::Instantiate(prefab);
    Walk(copy, -1, built, role);
    Engine::DestroyImmediate(copy);

    BaseUI* ui = manager->OpenUI(&request);
    if (!ui) return {};
    Walk(ui->gameObject(), -1, shape.nodes, role);
    auto counted = [](int& frames, auto&& done) {
        return [&frames, done] {
            if (done()) return true;
            ++frames;
            return false;
        };
    };
    bool opened = Engine::EngineLoop::StepUntil(counted(shape.openFrames, [&] { return settled(ui); }), 100);
    ui->Close().Forget();
    bool closed = Engine::EngineLoop::StepUntil(
        counted(shape.closeFrames, [&] { return !manager->GetUIByName(request.uiName); }), 100);
    Engine::DestroyImmediate(ui->gameObject());
    if (!opened || !closed || built.size() > shape.nodes.size()) return {};
    if (!F::Complete(shape, built)) return {};
    return shape;
}

} // namespace

namespace {

/// Counts of the tree and of the frames, beside the figure's.
void ReportSizes(benchmark::State& state, const F::ScreenShape& shape, double floorSettled) {
    size_t behaviours = 0;
    for (const auto& n : shape.nodes) behaviours += n.behaviours.size();
    state.counters["objects"] = static_cast<double>(shape.nodes.size());
    state.counters["components"] = static_cast<double>(behaviours);
    state.counters["open_frames"] = shape.openFrames;
    state.counters["close_frames"] = shape.closeFrames;
    state.counters["floor_settled"] = floorSettled;
}

/// The game's cycle against the floor's: the same tree built (its objects named and placed, its
/// components made, the texts and pictures the template gave them copied), linked under the open
/// root with each component's awake and enable called, the manager's components and Init's mask
/// added, Init and the open flow, the same number of frames (starts, the frame callbacks of the
/// components whose types have them, the waits of the open chain), the close (mask shown, tree
/// disabled and parked), the closing's frames, then every component's destroy and the tree freed.
template <class FloorScreen>
void Run(benchmark::State& state, UIManager* manager, UIOpenEventParams& request,
         const std::function<bool(BaseUI*)>& settled, const std::function<bool(const FloorScreen&)>& floorSettled,
         const std::function<int(const Engine::Component*)>& role) {
    const F::ScreenShape shape = Measure(manager, request, settled, role);
    if (shape.nodes.empty()) {
        state.SkipWithError("the screen's tree or frames did not come out as expected");
        return;
    }
    F::World world;
    world.templates[request.uiName] = {&shape, [] { return std::unique_ptr<F::Screen>(std::make_unique<FloorScreen>()); }};
    long settledCount = 0;
    Bench::Paired paired;
    for (auto _ : state) {
        paired.Pair(
            state, [&] { Cycle(manager, request, settled); },
            [&] {
                auto* s = static_cast<FloorScreen*>(F::Open(world, request.uiName));
                for (int f = 0; f < shape.openFrames; ++f) world.Frame(kFrame);
                settledCount += floorSettled(*s) ? 1 : 0;
                s->Close();
                for (int f = 0; f < shape.closeFrames; ++f) world.Frame(kFrame);
                F::Node* root = s->nodes.front();
                benchmark::DoNotOptimize(root);
                world.Destroy(root);
            });
    }
    paired.Report(state);
    ReportSizes(state, shape, state.iterations() ? static_cast<double>(settledCount) / static_cast<double>(state.iterations()) : 0);
    Engine::EngineLoop::Reset();
}

void BM_HomeScreenOpenChainAndClose(benchmark::State& state) {
    UIManager* manager = Setup();
    UIOpenEventParams request(std::string(UIName::MainUI));
    auto settled = [](BaseUI* ui) {
        auto* home = static_cast<MainUI*>(ui);
        return home->BlocksRaycasts() && home->isReadyToRankResult && home->isReadyToPopLogic;
    };
    auto floorSettled = [](const F::HomeScreen& s) {
        return s.blocksRaycasts && s.readyToRankResult && s.readyToPopLogic;
    };
    auto role = [](const Engine::Component* c) {
        auto* home = c->gameObject()->GetComponentInParent<MainUI>();
        if (!home) return 0;
        if (c == home->lifeText) return static_cast<int>(F::HomeScreen::LifeText);
        if (c == home->cashText) return static_cast<int>(F::HomeScreen::CashText);
        if (c == home->rankText || c == home->rankTextUnselected) return static_cast<int>(F::HomeScreen::RankText);
        return 0;
    };
    Run<F::HomeScreen>(state, manager, request, settled, floorSettled, role);
}
BENCHMARK(BM_HomeScreenOpenChainAndClose)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PlaceholderOpenAndClose(benchmark::State& state) {
    UIManager* manager = Setup();
    UIOpenEventParams request("BenchPlaceholder");
    auto settled = [](BaseUI* ui) { return ui->CanClick(); };
    auto floorSettled = [](const F::Screen& s) { return s.canClick; };
    Run<F::Screen>(state, manager, request, settled, floorSettled, nullptr);
}
BENCHMARK(BM_PlaceholderOpenAndClose)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
