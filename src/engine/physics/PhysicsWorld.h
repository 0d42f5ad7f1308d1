// The Bullet world behind Physics: bodies by handle, kept in step with the scene's transforms.
#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/Physics.h"

class btCollisionShape;
class btCompoundShape;
class btConvexHullShape;
class btRigidBody;
class btTriangleMesh;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;

namespace Engine {

/// The convex hull Bullet makes of `vertices`, each moved by -center and scaled by `scale`. A corner
/// that several vertices repeat (a flat-shaded mesh repeats each one for every face it touches) is
/// handed to Bullet once: the same hull (Bullet may list its corners in another order), for a
/// fraction of the work and of the working memory.
std::shared_ptr<btConvexHullShape> MakeConvexHull(const std::vector<Vector3>& vertices, Vector3 center, Vector3 scale);

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class PhysicsWorld {
public:
    /// The world, made on first use.
    static PhysicsWorld& Get();
    /// The world when one exists (components unregister through it as they die).
    static PhysicsWorld* Existing();
    static void Destroy();
    ~PhysicsWorld();

    int AddRigidbody(Rigidbody* body);
    int AddStatic(Collider* collider);
    void Remove(int handle);
    /// The body's shape or settings changed; rebuilt before the next step.
    void MarkDirty(int handle);
    void MarkAllDirty();
    /// A collider of the body is going away: it is no longer reported before the rebuild.
    void ForgetCollider(int handle, const Collider* collider);
    /// Whether the body exists and is up to date (else its component's own values hold).
    bool HasBody(int handle) const;

    void Step(float dt);
    /// Pushes every transform moved by code (and every new shape) into the world.
    void SyncAll();
    std::vector<RaycastHit> Cast(const Ray& ray, float maxDistance, int layerMask) const;

    Vector3 Velocity(int handle) const;
    Vector3 AngularVelocity(int handle) const;
    void SetVelocity(int handle, Vector3 v);
    /// An impulse at a world point, on an up-to-date dynamic body only.
    void ApplyImpulse(int handle, Vector3 impulse, Vector3 worldPoint);
    void SetAngularVelocity(int handle, Vector3 w);
    bool IsSleeping(int handle) const;
    void WakeUp(int handle);
    int Count() const;

    Vector3 gravity{0, -9.81f, 0};
    float fixedDeltaTime = Physics::kDefaultFixedDeltaTime;
    double accumulator = 0;
    long steps = 0;
    uint32_t layerMasks[32];

private:
    struct Entry;
    PhysicsWorld();
    int Add(std::unique_ptr<Entry> entry);
    void Rebuild(Entry& e);
    void Sync(Entry& e);
    void WriteBack(Entry& e);
    void ReportContacts();
    Entry* At(int handle) const;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<int> free_;
    uint64_t nextOrder_ = 1;
    std::set<std::pair<uint64_t, uint64_t>> touching_;
};

} // namespace Engine
