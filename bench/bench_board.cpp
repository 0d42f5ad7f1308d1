// Frame cost of the largest board of the level set: while its toys fall and settle after the spawn,
// and while a triple flies into the row, flies together and pops; the shipped toy models. Each against
// the bare Bullet world of the same bodies (and the triple's poses moved by plain code), in turn.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "BulletWorld.h"
#include "Paired.h"
#include "ResourcesDir.h"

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
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "levels/BundleDownloadConfig.h"
#include "levels/BundleManager.h"
#include "levels/LevelReader.h"
#include "levels/ToyAssetsLoader.h"
#include "levels/ToyItems.h"

namespace fs = std::filesystem;
using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 30;

using Bench::Resources;

btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

/// The board's bodies straight in Bullet: the floor, the walls and the row's floor as the boxes of the
/// board's static colliders, each toy a convex hull of its model's points at its board scale (one
/// hull a model, kept from spawn to spawn as the models are), the engine's body settings (mass 1,
/// friction 0.6, angular damping 0.05), stepped by Bullet's own 0.02 s fixed steps.
struct BareBoard : Bench::BulletWorld {
    std::vector<std::unique_ptr<btCollisionShape>> wallShapes;
    std::vector<std::unique_ptr<btRigidBody>> walls;
    /// Held, so that no other model takes its address.
    struct Hull {
        std::shared_ptr<Mesh> mesh;
        Vector3 scale;
        std::unique_ptr<btConvexHullShape> shape;
        btVector3 inertia;
    };
    std::vector<Hull> hulls;
    /// A toy of the spawn: its record index, kind, hull and starting pose.
    struct Spawn {
        int index;
        const void* kind;
        btConvexHullShape* hull;
        btVector3 inertia;
        btTransform pose;
    };
    std::vector<Spawn> spawns;
    struct Body {
        int index;
        const void* kind;
        std::unique_ptr<btRigidBody> body;
    };
    std::vector<Body> toys;
    long steps = 0;

    explicit BareBoard(GroundView* board) {
        world.setGravity(ToBt(Physics::gravity()));
        AddWalls(board->transform());
    }
    ~BareBoard() {
        Clear();
        for (auto& b : walls) world.removeRigidBody(b.get());
    }
    void AddWalls(Transform* t) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) return;
        auto* box = go->GetComponent<BoxCollider>();
        if (box && box->enabled() && !go->GetComponentInParent<Rigidbody>()) {
            Vector3 s = Vector3::Scale(box->size, t->lossyScale());
            const btVector3 half = btVector3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)) * 0.5f;
            wallShapes.push_back(std::make_unique<btBoxShape>(half));
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, wallShapes.back().get());
            info.m_friction = 0.6f;
            info.m_startWorldTransform = btTransform(ToBt(t->rotation()), ToBt(t->TransformPoint(box->center)));
            walls.push_back(std::make_unique<btRigidBody>(info));
            world.addRigidBody(walls.back().get());
        }
        for (Transform* child : t->children()) AddWalls(child);
    }
    /// Takes the board's new spawn (poses, kinds), its hulls made once (untimed, as the game's models).
    void TakeSpawn(const GroundView& board) {
        Clear();
        spawns.clear();
        for (const auto& ref : board.toys) {
            Toy* toy = ref.get();
            auto* collider = toy ? toy->gameObject()->GetComponentInChildren<MeshCollider>() : nullptr;
            if (!collider || !collider->sharedMesh) continue;
            const std::shared_ptr<Mesh>& mesh = collider->sharedMesh;
            Vector3 scale = collider->transform()->lossyScale();
            auto hull =
                std::find_if(hulls.begin(), hulls.end(), [&](const Hull& h) { return h.mesh == mesh && h.scale == scale; });
            if (hull == hulls.end()) {
                auto shape = std::make_unique<btConvexHullShape>();
                for (const Vector3& v : mesh->vertices())
                    shape->addPoint(ToBt(Vector3::Scale(v - collider->center, scale)), false);
                shape->recalcLocalAabb();
                shape->optimizeConvexHull();
                btVector3 inertia;
                shape->calculateLocalInertia(1, inertia);
                hulls.push_back({mesh, scale, std::move(shape), inertia});
                hull = hulls.end() - 1;
            }
            Transform* t = toy->transform();
            spawns.push_back({toy->index, toy->toyItem.get(), hull->shape.get(), hull->inertia,
                              btTransform(ToBt(t->rotation()), ToBt(t->position()))});
        }
    }
    /// The spawn's bodies made and put into the world.
    void AddBodies() {
        for (const Spawn& s : spawns) {
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, s.hull, s.inertia);
            info.m_friction = 0.6f;
            info.m_restitution = 0;
            info.m_angularDamping = 0.05f;
            info.m_startWorldTransform = s.pose;
            toys.push_back({s.index, s.kind, std::make_unique<btRigidBody>(info)});
            world.addRigidBody(toys.back().body.get());
        }
    }
    /// One frame: the fixed steps due.
    void Frame() { steps += world.stepSimulation(kFrame, 16, Physics::fixedDeltaTime()); }
    /// Takes the toy of that record index out of the world.
    Body Take(int index) {
        auto it = std::find_if(toys.begin(), toys.end(), [&](const Body& b) { return b.index == index; });
        if (it == toys.end()) return {-1, nullptr, nullptr};
        Body taken = std::move(*it);
        toys.erase(it);
        world.removeRigidBody(taken.body.get());
        return taken;
    }
    void Clear() {
        for (auto& b : toys) world.removeRigidBody(b.body.get());
        toys.clear();
    }
};

/// The row's side of a triple in plain poses: the toys taken from the board wait at their slots,
/// bobbing; at the tap the row is laid out again, the third flying from its board pose to the slot
/// after its kind and each toy easing to its slot, scale and turn over 0.2 s; landed, the row is
/// searched for three of a kind, which fly to the middle one's slot (0.2 s), grow to 1.5 times
/// (0.4 s) and shrink to half (0.2 s), and their bodies are deleted.
struct BareRow {
    struct Item {
        BareBoard::Body toy;
        btVector3 pos, from, to;
        float scale, scaleFrom;
        btQuaternion rot, rotFrom;
        bool idle;
    };
    std::vector<Item> items;
    std::vector<btVector3> slots;
    float rowScale = 1;
    btQuaternion rowTurn = btQuaternion::getIdentity();
    enum class Phase { Fly, Gather, Pop, Done } phase = Phase::Done;
    float t = 0, phaseStart = 0;
    std::vector<size_t> triple;

    static constexpr float kMove = 0.2f, kGrow = 0.4f, kShrink = 0.2f;
    static float OutQuad(float k) { return -k * (k - 2); }

    /// A toy waiting at the next row position.
    void Wait(BareBoard::Body toy) {
        if (!toy.body) return;
        const btVector3 at = slots[std::min(items.size(), slots.size() - 1)];
        items.push_back({std::move(toy), at, at, at, rowScale, rowScale, rowTurn, rowTurn, true});
    }
    /// The tap: the toy's body is out of the world; it goes in after the last of its kind.
    void Add(BareBoard::Body toy) {
        if (!toy.body) return;
        const btTransform pose = toy.body->getWorldTransform();
        size_t at = items.size();
        for (size_t i = items.size(); i-- > 0;)
            if (items[i].toy.kind == toy.kind) {
                at = i + 1;
                break;
            }
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(at),
                     {std::move(toy), pose.getOrigin(), pose.getOrigin(), pose.getOrigin(), 1, 1, pose.getRotation(),
                      pose.getRotation(), false});
        for (size_t i = 0; i < items.size(); ++i) {
            Item& it = items[i];
            it.from = it.pos;
            it.to = slots[std::min(i, slots.size() - 1)];
            it.scaleFrom = it.scale;
            it.rotFrom = it.rot;
            it.idle = false;
        }
        phase = Phase::Fly;
        phaseStart = t;
    }
    void Frame(float dt) {
        t += dt;
        const float k = std::min((t - phaseStart) / kMove, 1.0f);
        switch (phase) {
        case Phase::Fly:
            for (Item& it : items) {
                const float e = OutQuad(k);
                it.pos = it.from.lerp(it.to, e);
                it.scale = it.scaleFrom + (rowScale - it.scaleFrom) * e;
                it.rot = it.rotFrom.slerp(rowTurn, e);
            }
            if (k >= 1) {
                for (Item& it : items) it.idle = true;
                // Three of a kind in the row.
                triple.clear();
                for (size_t i = 0; i < items.size() && triple.size() < 3; ++i) {
                    triple.assign(1, i);
                    for (size_t j = i + 1; j < items.size() && triple.size() < 3; ++j)
                        if (items[j].toy.kind == items[i].toy.kind) triple.push_back(j);
                }
                phase = Phase::Done;
                if (triple.size() == 3) {
                    for (size_t i : triple) {
                        items[i].idle = false;
                        items[i].from = items[i].pos;
                        items[i].to = items[triple[1]].to;
                    }
                    phase = Phase::Gather;
                    phaseStart = t;
                }
            }
            break;
        case Phase::Gather:
            for (size_t i : triple) items[i].pos = items[i].from.lerp(items[i].to, k);
            if (k >= 1) {
                phase = Phase::Pop;
                phaseStart = t;
            }
            break;
        case Phase::Pop:
            if (float a = t - phaseStart; a < kGrow) {
                for (size_t i : triple) items[i].scale = rowScale * (1 + 0.5f * OutQuad(a / kGrow));
            } else if (a < kGrow + kShrink) {
                for (size_t i : triple) items[i].scale = rowScale * (1.5f - OutQuad((a - kGrow) / kShrink));
            } else {
                for (size_t n = triple.size(); n-- > 0;)
                    items.erase(items.begin() + static_cast<std::ptrdiff_t>(triple[n]));
                triple.clear();
                phase = Phase::Done;
            }
            break;
        case Phase::Done: break;
        }
        // The waiting toys bob over their slots.
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].idle)
                items[i].pos = items[i].to + btVector3(0, std::sin(t + 0.02f * static_cast<float>(i)) * 0.2f, 0);
        benchmark::DoNotOptimize(items.data());
        benchmark::ClobberMemory();
    }
};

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

/// The first second after a spawn, frame by frame: every toy falls and comes to rest. The figure's
/// first frame puts the spawn's bodies into the world, as the floor's does; figures per frame.
void BM_BoardSettling(benchmark::State& state) {
    World w;
    if (!w.error.empty()) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    BareBoard bare(w.board);
    Bench::Paired paired;
    int frame = 0;
    long steps = 0;
    for (auto _ : state) {
        const bool spawn = frame++ % 30 == 0;
        if (spawn) {
            w.Restart();
            bare.TakeSpawn(*w.board);
        }
        const long before = Physics::stepCount();
        paired.Pair(
            state, [] { EngineLoop::Step(kFrame); },
            [&] {
                if (spawn) bare.AddBodies();
                bare.Frame();
            });
        steps += Physics::stepCount() - before;
    }
    paired.Report(state);
    state.counters["toys"] = static_cast<double>(w.level.size());
    state.counters["level"] = w.levelNumber;
    state.counters["floor_toys"] = static_cast<double>(bare.spawns.size());
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    state.counters["floor_steps"] =
        benchmark::Counter(static_cast<double>(bare.steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BoardSettling)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// One second from the third toy's tap, frame by frame: the flight in, the flight together and the
/// pop, the settled board stepping on. The floor's world went through the same spawn, frames and taps
/// before (untimed); figures per frame.
void BM_BoardTriplePops(benchmark::State& state) {
    World w;
    if (!w.error.empty()) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    BareBoard bare(w.board);
    BareRow row;
    for (int i = 0; i < 7; ++i) row.slots.push_back(ToBt(w.board->targetView->getLayoutWorldPosByIndex(i, {})));
    row.rowScale = w.board->targetView->RowScale();
    Bench::Paired paired;
    int frame = 0;
    long steps = 0, floorSteps = 0;
    for (auto _ : state) {
        Toy* third = nullptr;
        int thirdIndex = -1;
        const bool tap = frame++ % 30 == 0;
        if (tap) {
            w.Restart();
            bare.TakeSpawn(*w.board);
            bare.AddBodies();
            EngineLoop::StepFrames(90, kFrame);
            for (int f = 0; f < 90; ++f) bare.Frame();
            third = w.PreparePair();
            thirdIndex = third ? third->index : -1;
            row.items.clear();
            row.t = 0;
            for (const auto& ref : w.board->targetView->toys)
                if (Toy* toy = ref.get()) row.Wait(bare.Take(toy->index));
            for (int f = 0; f < 30; ++f) bare.Frame();
        }
        const long before = Physics::stepCount(), floorBefore = bare.steps;
        paired.Pair(
            state,
            [&] {
                if (third) w.board->onSelectToy(third);
                EngineLoop::Step(kFrame);
            },
            [&] {
                if (thirdIndex >= 0) row.Add(bare.Take(thirdIndex));
                bare.Frame();
                row.Frame(kFrame);
            });
        steps += Physics::stepCount() - before;
        floorSteps += bare.steps - floorBefore;
    }
    paired.Report(state);
    state.counters["toys"] = static_cast<double>(w.level.size());
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    state.counters["floor_steps"] =
        benchmark::Counter(static_cast<double>(floorSteps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BoardTriplePops)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
