/*
 * Keeps gravity and the fixed step outside the world and passes calls on to the one PhysicsWorld.
 * Queries and Simulate use a world only if it exists and otherwise answer false, 0 or an empty
 * list, while Step and IgnoreLayerCollision make it. Simulate turns uneven frame times into whole
 * fixed steps and carries the rest over to the next frame.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {
// Saved with the settings so that they survive until the world is made.
Vector3 g_gravity{0, -9.81f, 0};
float g_fixed = Physics::kDefaultFixedDeltaTime;
constexpr double kMaxOwed = 0.33;
} // namespace

Vector3 Physics::gravity() { return g_gravity; }

void Physics::setGravity(Vector3 g) {
    g_gravity = g;
    if (auto* w = PhysicsWorld::Existing()) w->gravity = g;
}

float Physics::fixedDeltaTime() { return g_fixed; }

void Physics::setFixedDeltaTime(float seconds) {
    // Written this way round to refuse NaN along with zero and negatives; a step of 0 would keep
    // Simulate's loop from ending.
    if (!(seconds > 0)) return;
    g_fixed = seconds;
    if (auto* w = PhysicsWorld::Existing()) w->fixedDeltaTime = seconds;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    auto* w = PhysicsWorld::Existing();
    return w ? w->Cast(ray, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    auto& w = PhysicsWorld::Get();
    if (ignore) {
        // Both masks change together, since Bullet lets a pair meet only if each side's mask
        // accepts the other's group.
        w.layerMasks[a] &= ~(1u << b);
        w.layerMasks[b] &= ~(1u << a);
    } else {
        w.layerMasks[a] |= 1u << b;
        w.layerMasks[b] |= 1u << a;
    }
    w.MarkAllDirty();
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    auto* w = PhysicsWorld::Existing();
    return w && !(w->layerMasks[a] & (1u << b));
}

int Physics::Simulate(float scaledDelta) {
    auto* w = PhysicsWorld::Existing();
    if (!w || !(scaledDelta > 0)) return 0;
    // With a step of 0.02, a frame of 0.05 s runs two steps and leaves 0.01 owed; a frame of 2 s
    // is cut to 0.33 and runs 16.
    w->accumulator = std::min(w->accumulator + scaledDelta, kMaxOwed);
    int steps = 0;
    // A little slack, so that 0.02 s frames step once each despite rounding.
    while (w->accumulator >= w->fixedDeltaTime - 1e-6) {
        w->accumulator -= w->fixedDeltaTime;
        w->Step(w->fixedDeltaTime);
        ++steps;
    }
    // The slack can take the last step slightly early and leave a tiny negative rest.
    if (w->accumulator < 0) w->accumulator = 0;
    return steps;
}

void Physics::Step() {
    auto& w = PhysicsWorld::Get();
    w.Step(w.fixedDeltaTime);
}

void Physics::SyncTransforms() {
    if (auto* w = PhysicsWorld::Existing()) w->SyncAll();
}

long Physics::stepCount() {
    auto* w = PhysicsWorld::Existing();
    return w ? w->steps : 0;
}

int Physics::bodyCount() {
    auto* w = PhysicsWorld::Existing();
    return w ? w->Count() : 0;
}

void Physics::Reset() {
    PhysicsWorld::Destroy();
    g_gravity = {0, -9.81f, 0};
    g_fixed = kDefaultFixedDeltaTime;
}

} // namespace Engine
