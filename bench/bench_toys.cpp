// Cost of a frame while 150 catalogue toys settle in the walled box (the engine's physics, the toys and
// their instanced drawing), against the bare Bullet step of the same bodies.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <filesystem>
#include <memory>
#include <vector>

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
const WallSpec kWalls[] = {{{0, -0.5f, 0}, {12, 1, 12}},   {{-5.5f, 10, 0}, {1, 20, 12}}, {{5.5f, 10, 0}, {1, 20, 12}},
                           {{0, 10, -5.5f}, {12, 20, 1}}, {{0, 10, 5.5f}, {12, 20, 1}}};

Vector3 Start(int i) { return {-4 + (i % 5) * 2.0f, 1.5f + (i / 25) * 2.0f, -4 + ((i / 5) % 5) * 2.0f}; }

bool LoadCatalogue() {
    auto resources = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
    Application::SetResourcesPath(resources);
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

void BM_ToySettleFrame(benchmark::State& state) {
    if (!LoadCatalogue()) {
        state.SkipWithError("no catalogue in the resources");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        BuildBox();
        EngineLoop::Step(0);
        state.ResumeTiming();
        for (int f = 0; f < kFrames; ++f) EngineLoop::Step(kFrame);
    }
    int asleep = 0;
    for (auto* toy : Object_FindToys()) asleep += toy->rigidBody->IsSleeping() ? 1 : 0;
    state.counters["asleep"] = asleep;
    state.counters["steps"] = static_cast<double>(Physics::stepCount());
    EngineLoop::Reset();
    // Seconds per frame of 1/30 s (the Bullet run steps the same 5/3 fixed steps per frame).
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(kFrames),
                                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ToySettleFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The same bodies straight in Bullet: the same shapes at the toys' board scale, poses and step.
void BM_BareBulletSettle(benchmark::State& state) {
    if (!LoadCatalogue()) {
        state.SkipWithError("no catalogue in the resources");
        return;
    }
    const auto& items = ToyItems::Instance().items;
    float scale = Toy::CurGroundRatio * Toy::ModeScale();
    for (auto _ : state) {
        state.PauseTiming();
        btDefaultCollisionConfiguration config;
        btCollisionDispatcher dispatcher(&config);
        btDbvtBroadphase broadphase;
        btSequentialImpulseConstraintSolver solver;
        btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
        world.setGravity({0, -9.81f, 0});
        std::vector<std::unique_ptr<btCollisionShape>> shapes;
        std::vector<std::unique_ptr<btRigidBody>> bodies;
        for (const auto& w : kWalls) {
            shapes.push_back(std::make_unique<btBoxShape>(btVector3(w.size.x, w.size.y, w.size.z) * 0.5f));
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
        state.ResumeTiming();
        for (int s = 0; s < kFrames * 5 / 3; ++s) world.stepSimulation(0.02f, 0, 0.02f);
        state.PauseTiming();
        int asleep = 0;
        for (auto& b : bodies) asleep += b->getActivationState() == ISLAND_SLEEPING && b->getInvMass() > 0 ? 1 : 0;
        state.counters["asleep"] = asleep;
        for (auto& b : bodies) world.removeRigidBody(b.get());
        state.ResumeTiming();
    }
    // Seconds per frame of 1/30 s (the Bullet run steps the same 5/3 fixed steps per frame).
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(kFrames),
                                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareBulletSettle)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
