// Cost of a frame while 150 catalogue toys settle in the walled box (the engine's physics, the toys and
// their instanced drawing), against the bare Bullet step of the same bodies, in turn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "BulletWorld.h"
#include "Paired.h"
#include "ResourcesDir.h"
#include "board/Toy.h"
#include "board/ToyTemplates.h"
#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ModelLoader.h"
#include "levels/ToyItems.h"

using namespace Engine;

namespace {

constexpr int kToys = 150;
constexpr int kFrames = 300;  // ten seconds at 30 frames per second: 500 fixed steps
constexpr float kFrame = 1.0f / 30;

struct WallSpec {
    Vector3 pos, size;
};
// The first box is the floor, its top at y = 0 (centre -0.5, half height 0.5). The four sides are
// 1 thick and centred 5.5 out, so their inner faces stand at ±5, and they reach from the floor up
// to y = 20.
const WallSpec kWalls[] = {{{0, -0.5f, 0}, {12, 1, 12}},   {{-5.5f, 10, 0}, {1, 20, 12}}, {{5.5f, 10, 0}, {1, 20, 12}},
                           {{0, 10, -5.5f}, {12, 20, 1}}, {{0, 10, 5.5f}, {12, 20, 1}}};

// Layers of 5 by 5, two units apart; integer division picks the row and the layer. Toy 38 gives x
// = -4 + 3 * 2 = 2, y = 1.5 + 1 * 2 = 3.5, z = -4 + 2 * 2 = 0; the 150 toys fill six layers, the
// last at y = 11.5.
Vector3 Start(int i) { return {-4 + (i % 5) * 2.0f, 1.5f + (i / 25) * 2.0f, -4 + ((i / 5) % 5) * 2.0f}; }

// False for a missing text and also for an empty catalogue: both builders take the toy's index
// modulo the item count, which must not be zero.
bool LoadCatalogue() {
    Bench::UseResources();
    auto text = Resources::LoadText("Json/Items");
    if (!text) return false;
    ToyItems::Install(ToyItems::Parse(text->text, nullptr));
    ToyTemplates::Install();
    return !ToyItems::Instance().items.empty();
}

std::vector<Toy*> g_toys;
std::vector<Toy*> Object_FindToys() { return g_toys; }

void BuildBox() {
    g_toys.clear();
    EngineLoop::Reset();
    for (const auto& w : kWalls) {
        auto* go = GameObject::Create("Wall");
        go->transform()->setPosition(w.pos);
        go->AddComponent<BoxCollider>()->size = w.size;
    }
    const auto& items = ToyItems::Instance().items;
    for (int i = 0; i < kToys; ++i) {
        // The catalogue repeats once it runs out. BareBullet picks by the same index, so body i
        // has the same item, start and rotation on both sides.
        const auto& item = items[static_cast<size_t>(i) % items.size()];
        GameObject* go = Instantiate(Resources::LoadTemplate(item->prefab));
        go->transform()->setPosition(Start(i));
        go->transform()->setRotation(Quaternion::Euler(item->StableEularAngles()));
        auto* toy = go->GetComponent<Toy>();
        toy->toyItem = item;
        toy->resetNormal(true, true);
        g_toys.push_back(toy);
    }
}

/// The same bodies straight in Bullet: the same shapes at the toys' board scale, poses and step.
struct BareBullet : Bench::BulletWorld {
    // Bullet's bodies keep plain pointers to their shapes, so the shapes are owned here and
    // declared before the bodies: members are destroyed in reverse order, bodies first.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    BareBullet() {
        const auto& items = ToyItems::Instance().items;
        float scale = Toy::CurGroundRatio * Toy::ModeScale();
        // Set before any body is added, because Bullet hands the world's gravity to a dynamic body
        // on adding it.
        world.setGravity({0, -9.81f, 0});
        for (const auto& w : kWalls) {
            // Bullet takes half extents: the floor's {12, 1, 12} becomes {6, 0.5, 6}.
            shapes.push_back(std::make_unique<btBoxShape>(btVector3(w.size.x, w.size.y, w.size.z) * 0.5f));
            // Mass 0 makes the wall static.
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shapes.back().get());
            info.m_friction = 0.6f;
            info.m_startWorldTransform.setOrigin({w.pos.x, w.pos.y, w.pos.z});
            bodies.push_back(std::make_unique<btRigidBody>(info));
            world.addRigidBody(bodies.back().get());
        }
        for (int i = 0; i < kToys; ++i) {
            const auto& item = items[static_cast<size_t>(i) % items.size()];
            auto mesh = ModelLoader::LoadMesh(std::string(ToyTemplates::ModelPrefix) + item->id);
            auto hull = std::make_unique<btConvexHullShape>();
            // The false puts off the bounds' update, which would otherwise run over the points
            // again for every vertex; recalcLocalAabb does it once, before the inertia is worked
            // out from the shape.
            for (const Vector3& v : mesh->vertices()) hull->addPoint(btVector3(v.x, v.y, v.z) * scale, false);
            hull->recalcLocalAabb();
            hull->optimizeConvexHull();
            btVector3 inertia;
            hull->calculateLocalInertia(1, inertia);
            Quaternion q = Quaternion::Euler(item->StableEularAngles());
            Vector3 p = Start(i);
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, hull.get(), inertia);
            // The engine's defaults for a rigid body and its contacts.
            info.m_friction = 0.6f;
            info.m_angularDamping = 0.05f;
            info.m_startWorldTransform = btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z));
            shapes.push_back(std::move(hull));
            bodies.push_back(std::make_unique<btRigidBody>(info));
            world.addRigidBody(bodies.back().get());
        }
    }
    ~BareBullet() {
        // The world holds plain pointers to the bodies, so they leave it before the members are
        // freed.
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
    int Asleep() const {
        int asleep = 0;
        // Walls have an inverse mass of 0 and are not counted, so the result runs from 0 to kToys.
        for (auto& b : bodies) asleep += b->getActivationState() == ISLAND_SLEEPING && b->getInvMass() > 0 ? 1 : 0;
        return asleep;
    }
};

/// Ten seconds of settling through the engine, against the bare Bullet step of the same bodies (the
/// same 5/3 fixed steps per frame), in turn; figures per frame.
void BM_ToySettleFrame(benchmark::State& state) {
    if (!LoadCatalogue()) {
        state.SkipWithError("no catalogue in the resources");
        return;
    }
    Bench::Paired paired;
    int asleep = 0, floorAsleep = 0;
    for (auto _ : state) {
        // Both worlds are rebuilt for each pair, so each run starts from the falling toys and not
        // from a settled pile.
        BuildBox();
        EngineLoop::Step(0);
        auto bare = std::make_unique<BareBullet>();
        paired.Pair(
            state, [] { for (int f = 0; f < kFrames; ++f) EngineLoop::Step(kFrame); },
            [&] { for (int s = 0; s < kFrames * 5 / 3; ++s) bare->world.stepSimulation(0.02f, 0, 0.02f); });
        asleep = 0;
        for (auto* toy : Object_FindToys()) asleep += toy->rigidBody->IsSleeping() ? 1 : 0;
        floorAsleep = bare->Asleep();
    }
    paired.Report(state, "ms", kFrames);
    state.counters["asleep"] = asleep;
    state.counters["floor_asleep"] = floorAsleep;
    EngineLoop::Reset();
}
BENCHMARK(BM_ToySettleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
