// The window's frame time under a display (Xvfb with software rendering in CI): a full board of toys
// (instanced by colour, lit, with the light's shadow) and the slot-row UI, stepped through the whole
// engine with the toys turning, so that every frame is drawn; against it, in turn, the same GL calls
// (the recorded draw list and the UI's quads) issued again with no engine and no scene walk around
// them (the GL floor); and the board at rest, whose frames equal the one on the screen and are not drawn,
// against the least such a frame does: its events taken, what it would draw gathered and compared.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench/bench_window
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <SDL2/SDL.h>

#include <benchmark/benchmark.h>

#include "Paired.h"
#include "ResourcesDir.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/MainThread.h"
#include "engine/desktop/DesktopHost.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace {

constexpr int kKinds = 10;
constexpr int kPerKind = 15;

/// Draws the board's toys each frame as one instanced draw per kind, as the batching does.
class BoardToys : public Cloneable<BoardToys> {
public:
    std::shared_ptr<Mesh> mesh = Mesh::CreateBox({0.8f, 0.8f, 0.8f});
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<std::vector<Matrix4x4>> placements;
    /// Turns every toy a little each frame.
    static inline bool turning = true;

    BoardToys() {
        for (int k = 0; k < kKinds; ++k) {
            auto m = std::make_shared<Material>(Shader::Find("Lit"));
            float h = static_cast<float>(k) / kKinds;
            m->setColor({0.3f + 0.7f * h, 1.0f - 0.6f * h, 0.4f + 0.5f * ((k * 7) % kKinds) / kKinds, 1});
            m->enableInstancing = true;
            materials.push_back(m);
            std::vector<Matrix4x4> at;
            for (int i = 0; i < kPerKind; ++i) {
                int n = k * kPerKind + i;
                Vector3 p{static_cast<float>(n % 10) - 4.5f, 0.4f + static_cast<float>(n / 100) * 0.8f,
                          static_cast<float>((n / 10) % 10) - 4.5f};
                at.push_back(Matrix4x4::TRS(p, Quaternion::Euler(0, static_cast<float>(n * 37 % 360), 0), Vector3::One()));
            }
            placements.push_back(std::move(at));
        }
    }

protected:
    void Update() override {
        if (turning) {
            Matrix4x4 turn = Matrix4x4::TRS({}, Quaternion::Euler(0, 0.5f, 0), Vector3::One());
            for (auto& at : placements)
                for (Matrix4x4& m : at) m = m * turn;
        }
        for (int k = 0; k < kKinds; ++k)
            Graphics::DrawMeshInstanced(mesh, 0, materials[k], placements[k], kPerKind);
    }
};

struct World {
    std::unique_ptr<Desktop::DesktopHost> host;
    BoardToys* toys = nullptr;
};

/// A frame at rest without the engine: the window's events taken, the frame's draws gathered into one
/// record (the camera's matrices and the light, each kind's placements, the slot row's quads built
/// from their rectangles) and compared with the record of the frame on the screen; nothing is drawn.
class RestingFloor {
public:
    RestingFloor(const BoardToys& toys, int width, int height) : toys_(toys) {
        const float scale = static_cast<float>(height) / 1920;
        for (int i = 0; i < 7; ++i) {
            const float x = static_cast<float>(width) / 2 + (static_cast<float>(i) - 3) * 140 * scale;
            const float y = static_cast<float>(height) * 0.12f;
            slots_.push_back({x - 65 * scale, y - 65 * scale, 130 * scale, 130 * scale});
        }
        Matrix4x4::TRS({0, 12, -9}, Quaternion::Euler(55, 0, 0), Vector3::One()).InverseAffine(view_);
        projection_ = Matrix4x4::TRS({}, Quaternion::Euler(0, 0, 0), {1.3f, 1.7f, -1.0f});
    }

    /// Whether the frame differs from the one shown (it never does at rest after the first).
    bool Frame() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) benchmark::DoNotOptimize(e);
        next_.clear();
        Put(view_);
        Put(projection_);
        Put(Vector3{0.5f, -0.7f, 0.4f});
        for (int k = 0; k < kKinds; ++k) {
            Put(toys_.materials[k].get());
            const auto& at = toys_.placements[k];
            const auto* bytes = reinterpret_cast<const unsigned char*>(at.data());
            next_.insert(next_.end(), bytes, bytes + at.size() * sizeof(Matrix4x4));
        }
        for (const Slot& s : slots_) {
            const float corners[4][2] = {{s.x, s.y}, {s.x + s.w, s.y}, {s.x + s.w, s.y + s.h}, {s.x, s.y + s.h}};
            for (const auto& c : corners) {
                const float vertex[8] = {c[0], c[1], 0, 0, 0.45f, 0.3f, 0.2f, 1};
                Put(vertex);
            }
        }
        const bool changed = next_ != shown_;
        if (changed) shown_.swap(next_);
        return changed;
    }

private:
    struct Slot {
        float x, y, w, h;
    };
    template <class T>
    void Put(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        next_.insert(next_.end(), bytes, bytes + sizeof value);
    }

    const BoardToys& toys_;
    std::vector<Slot> slots_;
    Matrix4x4 view_, projection_;
    std::vector<unsigned char> shown_, next_;
};

World* Open(benchmark::State& state) {
    static World world;
    if (world.host) return &world;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("needs a display: run under xvfb-run");
        return nullptr;
    }
    MainThread::BindCurrentThread();
    Bench::UseResources();
    Desktop::HostOptions options;
    options.audio = false;
    std::string error;
    world.host = Desktop::DesktopHost::Open(options, error);
    if (!world.host) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->backgroundColor = {0.2f, 0.25f, 0.35f, 1};
    cam->transform()->setPosition({0, 12, -9});
    cam->transform()->setRotation(Quaternion::Euler(55, 0, 0));
    GameObject* sun = GameObject::Create("Directional Light");
    sun->AddComponent<Light>()->shadows = LightShadows::Hard;
    sun->transform()->setRotation(Quaternion::Euler(50, -30, 0));
    GameObject* board = GameObject::Create("Board");
    world.toys = board->AddComponent<BoardToys>();
    GameObject* floor = GameObject::Create("Floor");
    (void)floor;
    // The slot row and a goal bar over the board.
    GameObject* ui = GameObject::CreateWith<RectTransform>("Canvas");
    ui->AddComponent<CanvasScaler>()->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    ui->GetComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
    ui->AddComponent<Canvas>();
    for (int i = 0; i < 7; ++i) {
        GameObject* slot = GameObject::CreateWith<RectTransform>("Slot", ui->transform());
        auto* rt = static_cast<RectTransform*>(slot->transform());
        rt->SetLayout({0.5f, 0.12f}, {0.5f, 0.12f}, {0.5f, 0.5f}, {130, 130}, {(static_cast<float>(i) - 3) * 140, 0});
        slot->AddComponent<Image>()->setColor({0.45f, 0.3f, 0.2f, 1});
    }
    EngineLoop::StepFrames(3);
    return &world;
}

void BM_FullBoardFrame(benchmark::State& state) {
    World* w = Open(state);
    if (!w) return;
    BoardToys::turning = true;
    long drawn = w->host->framesDrawn();
    long steps = 0;
    int draws = 0, floorDraws = 0;
    Bench::Paired paired;
    for (auto _ : state) {
        paired.Pair(
            state,
            [&] {
                EngineLoop::Step(1.0f / 30.0f);
                ++steps;
                draws = w->host->lastDrawCalls();
            },
            [&] {
                w->host->DrawRecordedScene();
                floorDraws = w->host->lastDrawCalls();
            });
    }
    paired.Report(state, "ms");
    state.counters["draws"] = draws;
    state.counters["floor_draws"] = floorDraws;
    // The floor's frames are drawn too; only the stepped ones count here.
    state.counters["drawn"] = static_cast<double>(w->host->framesDrawn() - drawn) / static_cast<double>(steps);
}
BENCHMARK(BM_FullBoardFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RestingBoardFrame(benchmark::State& state) {
    World* w = Open(state);
    if (!w) return;
    BoardToys::turning = false;
    EngineLoop::StepFrames(2);
    RestingFloor floor(*w->toys, 1280, 1024);
    floor.Frame();
    long drawn = w->host->framesDrawn();
    long floorChanged = 0;
    Bench::Paired paired;
    for (auto _ : state)
        paired.Pair(
            state, [] { EngineLoop::Step(1.0f / 30.0f); }, [&] { floorChanged += floor.Frame() ? 1 : 0; });
    paired.Report(state, "ms");
    state.counters["drawn"] = static_cast<double>(w->host->framesDrawn() - drawn) / static_cast<double>(state.iterations());
    state.counters["floor_changed"] = static_cast<double>(floorChanged);
    BoardToys::turning = true;
}
BENCHMARK(BM_RestingBoardFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
