/*
 * Runs Bullet for rigid bodies and static shapes, each held as an entry that its component
 * addresses by handle. Adding or changing shapes only marks an entry dirty; the next step or sync
 * rebuilds its shape and body from the component tree. A step has a fixed order: poses and forces
 * flow into Bullet, the simulation advances once, poses and velocities flow back, and then begun
 * and ended contacts are reported. Contacts and ray hits find their collider through the body's
 * user index and the compound's child number, so both must agree with the entry's collider list.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_set>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {
// Made by the first Get; Existing leaves it null, so that clean-up and queries do not create a
// world.
PhysicsWorld* g_world = nullptr;

btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Walks depth first, an object's own colliders before its children's. An inactive object ends the
// walk for its whole branch, and so does a child with its own Rigidbody, whose descendants then
// belong to that body.
void CollectColliders(const GameObject* go, bool isRoot, std::vector<Collider*>& out) {
    if (!go->activeInHierarchy()) return;
    if (!isRoot && go->GetComponent<Rigidbody>()) return;  // a child body shapes itself
    for (Collider* c : go->GetComponents<Collider>())
        if (c->enabled()) out.push_back(c);
    for (Transform* child : go->transform()->children()) CollectColliders(child->gameObject(), false, out);
}

/// Convex hulls of meshes, shared by every body built from the same mesh, version, centre and scale:
/// a board's toys of one model reuse one hull instead of computing it for each body. The list holds
/// neither the meshes nor the hulls; a gone one is dropped when next looked past.
class HullCache {
public:
    // Searches and sweeps in one pass. The mesh must not be null. A new mesh version misses the
    // old hull and gets its own, and bodies still built on the old one keep it alive.
    std::shared_ptr<btCollisionShape> Get(const std::shared_ptr<Mesh>& mesh, Vector3 center, Vector3 scale) {
        for (size_t i = 0; i < list_.size();) {
            Item& item = list_[i];
            auto shape = item.hull.lock();
            auto owner = item.mesh.lock();
            if (!shape || !owner) {
                // The last item fills the gap, and the index stays put so that the moved item is
                // looked at too.
                item = std::move(list_.back());
                list_.pop_back();
                continue;
            }
            if (owner == mesh && item.version == mesh->version() && item.center == center && item.scale == scale)
                return shape;
            ++i;
        }
        std::shared_ptr<btCollisionShape> hull = MakeConvexHull(mesh->vertices(), center, scale);
        list_.push_back({mesh, mesh->version(), center, scale, hull});
        return hull;
    }

private:
    struct Item {
        // Weak references: a hull lives as long as some entry's childShapes holds it, and the
        // cache keeps nothing alive by itself.
        std::weak_ptr<Mesh> mesh;
        uint64_t version = 0;
        Vector3 center, scale;
        std::weak_ptr<btCollisionShape> hull;
    };
    std::vector<Item> list_;
};
HullCache g_hulls;

struct PointBits {
    uint32_t x, y, z;
    bool operator==(const PointBits&) const = default;
};
struct PointBitsHash {
    size_t operator()(const PointBits& p) const {
        return (size_t{p.x} * 73856093u) ^ (size_t{p.y} * 19349663u) ^ (size_t{p.z} * 83492791u);
    }
};

/// Bullet's pools of contact manifolds and collision algorithms. Bullet writes every slot when it
/// makes a pool, so a pool costs its whole size from the start (880 bytes a manifold): these are
/// sized for the opening levels (level 1 holds 15 of each) instead of Bullet's 4,096 each, and a
/// larger board (90 toys hold some 820 at the peak of their fall) takes the rest from the heap,
/// which Bullet does by itself beyond a pool, as fast in the toy benchmark.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 64;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
}

/// A convex hull whose support point, the one query the collision tests make again and again, scans
/// the points four at a time. It finds the very point Bullet's own scan finds: the same products and
/// sums of the same floats, the first of equal points. Its shape type is Bullet's custom convex type,
/// so that Bullet asks the shape itself instead of scanning the points on its own; margins, bounds
/// and everything else stay the hull's.
class HullShape final : public btConvexHullShape {
public:
    /// Takes the points as they are now; none may be added after.
    void Seal() {
        const int n = getNumPoints();
        // Rounds up to whole groups of four, so that four-wide loads stay inside the arrays: 5
        // points take 8 slots, 8 take 8 and none takes 0.
        const size_t padded = (static_cast<size_t>(n) + 3) & ~size_t{3};
        // Padding reads as "not a number", which no comparison picks.
        const float none = std::numeric_limits<float>::quiet_NaN();
        xs_.assign(padded, none);
        ys_.assign(padded, none);
        zs_.assign(padded, none);
        // Bullet's accessor indexes the first point, which an empty hull has not.
        const btVector3* points = n > 0 ? getUnscaledPoints() : nullptr;
        for (int i = 0; i < n; ++i) {
            xs_[i] = points[i].x();
            ys_[i] = points[i].y();
            zs_[i] = points[i].z();
        }
        // From here Bullet's switch on the shape type leads to the virtual scan below, so the
        // arrays must be filled by now.
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
    }

    // Optimised in every build: unoptimised, the four-wide scan is slower than Bullet's optimised one.
    [[gnu::optimize("O2")]] btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        // Without points, the centre (as Bullet's hull).
        if (getNumPoints() == 0) return {0, 0, 0};
        const btVector3& scaling = getLocalScalingNV();
        // Scaling the direction once gives the same products as scaling every point: for scaling
        // (2, 1, 1) and direction (1, 0, 0), each point's x is multiplied by 2.
        const float vxs = direction.x() * scaling.x(), vys = direction.y() * scaling.y(), vzs = direction.z() * scaling.z();
        const __m128 vx = _mm_set1_ps(vxs), vy = _mm_set1_ps(vys), vz = _mm_set1_ps(vzs);
        // Each lane starts below every finite product, with index -1 meaning that it has picked no
        // point yet.
        __m128 best = _mm_set1_ps(-std::numeric_limits<float>::infinity());
        __m128i bestIndex = _mm_set1_epi32(-1);
        __m128i index = _mm_setr_epi32(0, 1, 2, 3);
        const __m128i four = _mm_set1_epi32(4);
        const float* xs = xs_.data();
        const float* ys = ys_.data();
        const float* zs = zs_.data();
        const size_t count = xs_.size();
        for (size_t i = 0; i < count; i += 4) {
            const __m128 dot = _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_loadu_ps(xs + i), vx), _mm_mul_ps(_mm_loadu_ps(ys + i), vy)),
                                          _mm_mul_ps(_mm_loadu_ps(zs + i), vz));
            // Strictly greater: each lane keeps the first of its equal points.
            const __m128 greater = _mm_cmpgt_ps(dot, best);
            // A select made of masks: where the comparison held, the lane takes the new product,
            // elsewhere it keeps its old best. The index below is chosen by the same mask, so the
            // two stay paired.
            best = _mm_or_ps(_mm_and_ps(greater, dot), _mm_andnot_ps(greater, best));
            const __m128i take = _mm_castps_si128(greater);
            bestIndex = _mm_or_si128(_mm_and_si128(take, index), _mm_andnot_si128(take, bestIndex));
            // The lanes hold point numbers 0 to 3, then 4 to 7 and so on, so lane 1 sees only
            // points 1, 5, 9 and onward.
            index = _mm_add_epi32(index, four);
        }
        alignas(16) float dots[4];
        alignas(16) int32_t indices[4];
        _mm_store_ps(dots, best);
        _mm_store_si128(reinterpret_cast<__m128i*>(indices), bestIndex);
        // Joins the four lanes, with the lower index winning a tie. Products 3, 5, 5, 1 from
        // points 4, 9, 2, 7 pick 4, then 9, then 2, because 2 equals the best and comes before 9.
        int found = -1;
        float most = -std::numeric_limits<float>::infinity();
        for (int lane = 0; lane < 4; ++lane) {
            if (indices[lane] < 0) continue;
            if (dots[lane] > most || (dots[lane] == most && indices[lane] < found)) {
                most = dots[lane];
                found = indices[lane];
            }
        }
        // As Bullet's scan: without a comparable point, the first one.
        if (found < 0) found = 0;
        // The stored points are unscaled, so the scaling that went into the direction is applied
        // to the chosen point here.
        return getUnscaledPoints()[found] * scaling;
    }

private:
    std::vector<float> xs_, ys_, zs_;
};

} // namespace

// Points are taken relative to `center` and scaled here, so the hull itself needs only a rotation
// and an offset when placed in a body. A negative scale mirrors the points.
std::shared_ptr<btConvexHullShape> MakeConvexHull(const std::vector<Vector3>& vertices, Vector3 center, Vector3 scale) {
    auto hull = std::make_shared<HullShape>();
    std::unordered_set<PointBits, PointBitsHash> seen;
    seen.reserve(vertices.size());
    // Meshes often repeat a corner for each face that meets there: a cube stored as 24 vertices
    // leaves 8 points. The `false` puts off the bounds, which are computed once after the loop
    // instead of at every point.
    for (const Vector3& v : vertices) {
        const Vector3 p = Vector3::Scale(v - center, scale);
        // Bit patterns: equal corners meet, and no two different numbers are taken for one.
        if (seen.insert({std::bit_cast<uint32_t>(p.x), std::bit_cast<uint32_t>(p.y), std::bit_cast<uint32_t>(p.z)}).second)
            hull->addPoint(ToBt(p), false);
    }
    hull->recalcLocalAabb();
    // Replaces the points with the corners of their hull, so Seal, which copies the points, has to
    // come after it.
    hull->optimizeConvexHull();
    hull->Seal();
    return hull;
}

// One body in the world. Either `rigidbody` or `staticCollider` is set, never both, and `root` is
// the transform that the body follows or drives.
struct PhysicsWorld::Entry {
    // Grows with each entry and is not reused, unlike the handle, so it names one entry for the
    // world's whole life.
    uint64_t order = 0;
    int handle = -1;
    Rigidbody* rigidbody = nullptr;
    Collider* staticCollider = nullptr;
    Transform* root = nullptr;
    // Bullet keeps bare pointers to shapes and triangle data, so the entry owns them. The body is
    // declared after them and is therefore destroyed first.
    std::unique_ptr<btCompoundShape> shape;
    std::vector<std::shared_ptr<btCollisionShape>> childShapes;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;
    // Runs parallel to the compound's children: child 2 of the shape is collider 2 here. A null
    // marks a shape that went away since the last rebuild.
    std::vector<Collider*> colliders;
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
    bool dirty = true;
    // The pose, scale and layer last exchanged with Bullet. Sync compares the object with them to
    // notice changes made by code.
    Vector3 lastPos;
    Quaternion lastRot;
    Vector3 lastScale;
    int lastLayer = 0;

    // Only these bodies take forces and have their motion written back; kinematic and static ones
    // follow their transforms.
    bool Dynamic() const { return rigidbody && !rigidbody->isKinematic(); }
    GameObject* owner() const { return root->gameObject(); }
};

PhysicsWorld& PhysicsWorld::Get() {
    if (!g_world) g_world = new PhysicsWorld();
    return *g_world;
}

PhysicsWorld* PhysicsWorld::Existing() { return g_world; }

void PhysicsWorld::Destroy() {
    delete g_world;
    g_world = nullptr;
}

// Reads the settings from Physics, so values set before the world existed take effect. All layer
// bits start set, which lets every layer meet every other.
PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get())) {
    gravity = Physics::gravity();
    fixedDeltaTime = Physics::fixedDeltaTime();
    world_->setGravity(ToBt(gravity));
    std::fill(std::begin(layerMasks), std::end(layerMasks), 0xffffffffu);
}

// Bodies leave the Bullet world before they are freed. Handles go back to -1 because a component
// that outlives this world would otherwise hold a number with no meaning in the next one; a static
// collider also enters a world only while its handle is negative.
PhysicsWorld::~PhysicsWorld() {
    for (auto& e : entries_) {
        if (!e) continue;
        if (e->inWorld) world_->removeRigidBody(e->body.get());
        if (e->rigidbody) e->rigidbody->handle_ = -1;
        if (e->staticCollider) e->staticCollider->staticHandle_ = -1;
    }
}

// Null for a negative handle, one past the end, or one whose entry was removed.
PhysicsWorld::Entry* PhysicsWorld::At(int handle) const {
    if (handle < 0 || handle >= static_cast<int>(entries_.size())) return nullptr;
    return entries_[static_cast<size_t>(handle)].get();
}

// The handle freed last is reused first: after Remove(3), the next entry gets handle 3 but a new
// order. Code that must tell the two apart compares the order.
int PhysicsWorld::Add(std::unique_ptr<Entry> entry) {
    entry->order = nextOrder_++;
    if (!free_.empty()) {
        int h = free_.back();
        free_.pop_back();
        entry->handle = h;
        entries_[static_cast<size_t>(h)] = std::move(entry);
        return h;
    }
    entry->handle = static_cast<int>(entries_.size());
    entries_.push_back(std::move(entry));
    return static_cast<int>(entries_.size()) - 1;
}

// Only records the component. The Bullet body is made at the next Sync, because a new entry starts
// dirty, so several changes before then cost one build.
int PhysicsWorld::AddRigidbody(Rigidbody* body) {
    auto e = std::make_unique<Entry>();
    e->rigidbody = body;
    e->root = body->transform();
    return Add(std::move(e));
}

int PhysicsWorld::AddStatic(Collider* collider) {
    auto e = std::make_unique<Entry>();
    e->staticCollider = collider;
    e->root = collider->transform();
    return Add(std::move(e));
}

void PhysicsWorld::Remove(int handle) {
    Entry* e = At(handle);
    if (!e) return;
    // Bullet must let go of the body before the entry that owns it is freed below.
    if (e->inWorld) world_->removeRigidBody(e->body.get());
    // Contacts of a removed body end without a report.
    std::erase_if(touching_, [&](const auto& k) { return k.first == e->order || k.second == e->order; });
    entries_[static_cast<size_t>(handle)].reset();
    free_.push_back(handle);
}

void PhysicsWorld::MarkDirty(int handle) {
    if (Entry* e = At(handle)) e->dirty = true;
}

// Used when a shape is switched off or destroyed while its body lives on; the pointer must leave
// the entry at once, not at the next rebuild.
void PhysicsWorld::ForgetCollider(int handle, const Collider* collider) {
    Entry* e = At(handle);
    if (!e) return;
    // Indices of the compound's children stay valid until the rebuild; the gone shape is skipped.
    std::replace(e->colliders.begin(), e->colliders.end(), const_cast<Collider*>(collider), static_cast<Collider*>(nullptr));
    e->dirty = true;
}

// Bullet receives layer masks only when a body is added, so a changed mask reaches existing bodies
// through a rebuild.
void PhysicsWorld::MarkAllDirty() {
    for (auto& e : entries_)
        if (e) e->dirty = true;
}

// Builds shape, mass, flags and filter anew from the components as they are now. The btRigidBody
// is made once and then reused; the shapes are replaced each time. At the end the entry matches
// its object, so Sync finds no move to apply.
void PhysicsWorld::Rebuild(Entry& e) {
    // The component's values are the latest: setters and each step's write-back keep them.
    Vector3 velocity = e.rigidbody ? e.rigidbody->velocity_ : Vector3{};
    Vector3 spin = e.rigidbody ? e.rigidbody->angularVelocity_ : Vector3{};
    // Taken out first, because Bullet files a body by its bounds and filter when it is added, and
    // both may change below.
    if (e.inWorld) world_->removeRigidBody(e.body.get());
    e.inWorld = false;

    e.colliders.clear();
    if (e.rigidbody) CollectColliders(e.owner(), true, e.colliders);
    else if (e.staticCollider->enabled()) e.colliders.push_back(e.staticCollider);

    Vector3 rootPos = e.root->position();
    Quaternion rootRot = e.root->rotation();
    Quaternion inv = rootRot.Inverse();
    auto shape = std::make_unique<btCompoundShape>(false, static_cast<int>(e.colliders.size()));
    std::vector<std::shared_ptr<btCollisionShape>> children;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;
    std::vector<Collider*> used;
    for (Collider* c : e.colliders) {
        if (!c) continue;
        Transform* t = c->transform();
        Vector3 scale = Abs(t->lossyScale());
        std::shared_ptr<btCollisionShape> child;
        if (auto* box = dynamic_cast<BoxCollider*>(c)) {
            // Bullet takes half sizes: a size of (2, 1, 1) at scale (3, 1, 1) becomes (3, 0.5,
            // 0.5).
            child = std::make_shared<btBoxShape>(ToBt(Abs(Vector3::Scale(box->size, scale)) * 0.5f));
        } else if (auto* sphere = dynamic_cast<SphereCollider*>(c)) {
            // A sphere cannot stretch, so the largest axis counts: radius 0.5 at scale (1, 2, 1)
            // gives 1.
            child = std::make_shared<btSphereShape>(sphere->radius * std::max({scale.x, scale.y, scale.z}));
        } else if (auto* meshCollider = dynamic_cast<MeshCollider*>(c)) {
            const auto& mesh = meshCollider->sharedMesh;
            if (!mesh || mesh->vertexCount() == 0) continue;
            // Keeps the sign, unlike the scale for boxes and spheres, since a mirrored mesh has a
            // different shape.
            Vector3 s = t->lossyScale();
            // A rigid body gets the hull even without `convex`, because Bullet's triangle mesh
            // shape is meant for bodies that do not move.
            if (meshCollider->convex || e.rigidbody) {
                child = g_hulls.Get(mesh, c->center, s);
            } else {
                auto tri = std::make_unique<btTriangleMesh>();
                const auto& vs = mesh->vertices();
                for (int sm = 0; sm < mesh->subMeshCount(); ++sm) {
                    const auto& idx = mesh->GetTriangles(sm);
                    // Leftover indices that make no full triangle are ignored: 7 indices give two
                    // triangles.
                    for (size_t i = 0; i + 2 < idx.size(); i += 3)
                        tri->addTriangle(ToBt(Vector3::Scale(vs[idx[i]] - c->center, s)),
                                         ToBt(Vector3::Scale(vs[idx[i + 1]] - c->center, s)),
                                         ToBt(Vector3::Scale(vs[idx[i + 2]] - c->center, s)));
                }
                if (tri->getNumTriangles() == 0) continue;
                child = std::make_shared<btBvhTriangleMeshShape>(tri.get(), true);
                // The shape reads its triangles from this object, so it is kept for as long as the
                // shape.
                meshes.push_back(std::move(tri));
            }
        }
        if (!child) continue;
        // The child's place in the body's frame: the world offset from the root, turned back by
        // the root's rotation. For a root at (5, 0, 0) without rotation, a shape centred at (6, 0,
        // 0) sits at (1, 0, 0). Scale is already in the shape.
        Vector3 relPos = inv * (t->TransformPoint(c->center) - rootPos);
        Quaternion relRot = inv * t->rotation();
        shape->addChildShape(btTransform(ToBt(relRot), ToBt(relPos)), child.get());
        children.push_back(std::move(child));
        used.push_back(c);
    }
    // Colliders that gave no shape, such as one with an empty mesh, are dropped so that list
    // positions equal child numbers again.
    e.colliders = std::move(used);

    // One shape at the body's origin needs no compound around it (contacts with compounds cost more).
    btCollisionShape* bodyShape = shape.get();
    if (children.size() == 1) {
        // The limits allow only for rounding: an offset under a millionth of a unit and
        // practically no turn. A sphere with its centre moved stays in the compound, since the
        // bare shape would sit at the body's origin.
        const btTransform& t = shape->getChildTransform(0);
        if (t.getOrigin().length2() < 1e-12f && t.getRotation().angle(btQuaternion::getIdentity()) < 1e-6f)
            bodyShape = children[0].get();
    }
    // Mass 0 tells Bullet that forces do not move a body, so a dynamic one gets at least 0.0001,
    // even if its component says 0.
    float mass = e.Dynamic() ? std::max(e.rigidbody->mass, 1e-4f) : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (mass > 0) {
        // A body without shapes has nothing to measure, so it borrows the inertia of a cube with
        // sides of 1.
        if (!children.empty()) bodyShape->calculateLocalInertia(mass, inertia);
        else btBoxShape(btVector3(0.5f, 0.5f, 0.5f)).calculateLocalInertia(mass, inertia);
    }
    btTransform pose(ToBt(rootRot), ToBt(rootPos));
    if (!e.body) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, bodyShape, inertia);
        info.m_friction = 0.6f;
        info.m_restitution = 0;
        info.m_startWorldTransform = pose;
        e.body = std::make_unique<btRigidBody>(info);
    } else {
        e.body->setCollisionShape(bodyShape);
        e.body->setMassProps(mass, inertia);
        e.body->setWorldTransform(pose);
        e.body->setInterpolationWorldTransform(pose);
    }
    // The old shapes are released only now, after the body has been pointed at the new one.
    e.shape = std::move(shape);
    e.childShapes = std::move(children);
    e.meshes = std::move(meshes);

    btRigidBody* b = e.body.get();
    // Bullet marks every body of zero mass as static, so that flag is cleared first; a kinematic
    // body would otherwise carry both.
    int flags = b->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (!e.rigidbody) flags |= btCollisionObject::CF_STATIC_OBJECT;
    else if (e.rigidbody->isKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b->setCollisionFlags(flags);
    // The way back from Bullet: contacts and ray hits read this index to find the entry.
    b->setUserIndex(e.handle);
    if (e.rigidbody) {
        b->setDamping(std::clamp(e.rigidbody->drag, 0.0f, 1.0f), std::clamp(e.rigidbody->angularDrag, 0.0f, 1.0f));
        // Other flags (the implicit gyroscopic term, on by default) stay as Bullet set them.
        int bodyFlags = b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
        b->setFlags(e.rigidbody->useGravity ? bodyFlags : bodyFlags | BT_DISABLE_WORLD_GRAVITY);
        // Kinematic bodies must not fall asleep. The forced call is needed for the others, because
        // Bullet's plain setter does not leave the state that forbids sleeping, as after a switch
        // from kinematic to dynamic.
        if (e.rigidbody->isKinematic()) b->setActivationState(DISABLE_DEACTIVATION);
        else b->forceActivationState(ACTIVE_TAG);
    }
    int layer = std::clamp(e.owner()->layer(), 0, 31);
    // Without colliders, group and mask are 0: the body touches nothing and no ray meets it, yet a
    // dynamic one still moves.
    int group = e.colliders.empty() ? 0 : static_cast<int>(1u << layer);
    int mask = e.colliders.empty() ? 0 : static_cast<int>(layerMasks[layer]);
    world_->addRigidBody(b, group, mask);
    // The flag keeps the world's gravity from being set again, but a reused body may still hold
    // the pull from an earlier build, so it is cleared.
    if (e.rigidbody && !e.rigidbody->useGravity) b->setGravity(btVector3(0, 0, 0));
    e.inWorld = true;
    b->setLinearVelocity(ToBt(e.Dynamic() ? velocity : Vector3{}));
    b->setAngularVelocity(ToBt(e.Dynamic() ? spin : Vector3{}));
    e.lastPos = rootPos;
    e.lastRot = rootRot;
    e.lastScale = e.root->lossyScale();
    e.lastLayer = e.owner()->layer();
    e.dirty = false;
}

// Brings one entry up to date before a step or a ray cast. Scale and layer are baked into the
// shape and the filter, so a change in either needs a rebuild, while a changed pose only moves the
// body.
void PhysicsWorld::Sync(Entry& e) {
    if (!e.dirty && (e.root->lossyScale() != e.lastScale || e.owner()->layer() != e.lastLayer)) e.dirty = true;
    if (e.dirty) Rebuild(e);
    btRigidBody* b = e.body.get();
    Vector3 pos = e.root->position();
    Quaternion rot = e.root->rotation();
    if (pos != e.lastPos || rot != e.lastRot) {
        // Moved by code: the body jumps there and keeps its velocity.
        btTransform pose(ToBt(rot), ToBt(pos));
        b->setWorldTransform(pose);
        // Both poses are set, so that Bullet sees no travel between them and does not derive a
        // speed for a kinematic body from the jump.
        b->setInterpolationWorldTransform(pose);
        if (e.Dynamic()) b->activate(true);
        else world_->updateSingleAabb(b);
        e.lastPos = pos;
        e.lastRot = rot;
    }
    if (e.Dynamic()) {
        Rigidbody* r = e.rigidbody;
        if (r->pendingForce_ != Vector3{} || r->pendingTorque_ != Vector3{}) {
            b->applyCentralForce(ToBt(r->pendingForce_));
            b->applyTorque(ToBt(r->pendingTorque_));
            b->activate(true);
        }
        // Cleared once handed over, since Sync can run several times before a step and would add
        // the same force again. Bullet keeps the sum until it steps.
        r->pendingForce_ = {};
        r->pendingTorque_ = {};
    } else if (e.rigidbody) {
        // Dropped, so that forces gathered while kinematic do not burst out when the body turns
        // dynamic.
        e.rigidbody->pendingForce_ = {};
        e.rigidbody->pendingTorque_ = {};
    }
}

void PhysicsWorld::WriteBack(Entry& e) {
    if (!e.Dynamic()) return;
    const btTransform& t = e.body->getWorldTransform();
    e.root->setPosition(FromBt(t.getOrigin()));
    e.root->setRotation(FromBt(t.getRotation()));
    // Read back instead of copied from Bullet: going through a parent's transform can round the
    // values, and the next Sync would take the difference for a move made by code.
    e.lastPos = e.root->position();
    e.lastRot = e.root->rotation();
    e.rigidbody->velocity_ = FromBt(e.body->getLinearVelocity());
    e.rigidbody->angularVelocity_ = FromBt(e.body->getAngularVelocity());
}

void PhysicsWorld::SyncAll() {
    for (auto& e : entries_)
        if (e) Sync(*e);
}

// All entries are synced before the simulation and written back after it, so contact handlers see
// the finished step. They run last because they may add or remove entries, which must not happen
// during the loops over `entries_`.
void PhysicsWorld::Step(float dt) {
    for (auto& e : entries_)
        if (e) Sync(*e);
    world_->setGravity(ToBt(gravity));
    // With zero substeps allowed, Bullet advances by exactly `dt` once and keeps no time of its
    // own; Physics::Simulate does the splitting.
    world_->stepSimulation(dt, 0, dt);
    for (auto& e : entries_)
        if (e) WriteBack(*e);
    ++steps;
    ReportContacts();
}

// Compares the pairs touching now with those of the previous step: a new pair gives an enter event
// to both sides, a vanished one an exit event. Pairs are keyed by the entries' order and not by
// handle, because a reused handle could pass a new body off as the old one.
void PhysicsWorld::ReportContacts() {
    struct Contact {
        Entry* a;
        Entry* b;
        int childA, childB;
        Vector3 point, normalOnB;
    };
    std::map<std::pair<uint64_t, uint64_t>, Contact> now;
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        const btManifoldPoint* touching = nullptr;
        // Bullet keeps a manifold while two shapes are merely close, so points must be checked. A
        // gap of 0.0005 counts as touching, as does any overlap (a negative distance); a gap of
        // 0.02 does not.
        for (int k = 0; k < m->getNumContacts() && !touching; ++k)
            if (m->getContactPoint(k).getDistance() <= 0.001f) touching = &m->getContactPoint(k);
        if (!touching) continue;
        Entry* a = At(m->getBody0()->getUserIndex());
        Entry* b = At(m->getBody1()->getUserIndex());
        if (!a || !b) continue;
        // Only compounds number their children; other shapes may number triangles instead.
        int i0 = m->getBody0()->getCollisionShape()->isCompound() ? touching->m_index0 : 0;
        int i1 = m->getBody1()->getCollisionShape()->isCompound() ? touching->m_index1 : 0;
        Contact c{a, b, i0, i1, FromBt(touching->getPositionWorldOnB()),
                  FromBt(touching->m_normalWorldOnB)};
        // The older entry always comes first, so that a pair has one key whichever way Bullet
        // lists it. The normal turns round with the swap and still points from the second entry to
        // the first.
        if (a->order > b->order) {
            std::swap(c.a, c.b);
            std::swap(c.childA, c.childB);
            c.normalOnB = -c.normalOnB;
        }
        // Keeps the first contact found for a pair, so two bodies that meet in several manifolds
        // are reported once.
        now.emplace(std::make_pair(c.a->order, c.b->order), c);
    }
    // The Refs stand beside the plain pointers in `info`, so that delivery can check whether the
    // objects still exist.
    struct Event {
        bool enter;
        Ref<GameObject> self;
        Collision info;
        Ref<Collider> otherCollider;
        Ref<GameObject> other;
    };
    std::vector<Event> events;
    // Builds one side's view. The child number is clamped, so -1 names the first shape. Exit
    // events pass child 0 with a zero point and normal, as the contact they tell of is gone.
    auto side = [&](bool enter, Entry* self, Entry* other, int otherChild, Vector3 point, Vector3 normal) {
        Event ev;
        ev.enter = enter;
        ev.self = self->owner();
        Collider* oc = other->colliders.empty() ? nullptr
                                                : other->colliders[static_cast<size_t>(
                                                      std::clamp(otherChild, 0, static_cast<int>(other->colliders.size()) - 1))];
        ev.info.collider = oc;
        ev.otherCollider = oc;
        ev.info.rigidbody = other->rigidbody;
        ev.info.gameObject = other->owner();
        ev.other = other->owner();
        ev.info.relativeVelocity = FromBt(other->body->getLinearVelocity()) - FromBt(self->body->getLinearVelocity());
        ev.info.point = point;
        ev.info.normal = normal;
        events.push_back(std::move(ev));
    };
    for (const auto& [key, c] : now)
        if (!touching_.count(key)) {
            // Normal on B points from B to A: toward A for A's view, away from B's other for B.
            side(true, c.a, c.b, c.childB, c.point, c.normalOnB);
            side(true, c.b, c.a, c.childA, c.point, -c.normalOnB);
        }
    std::set<std::pair<uint64_t, uint64_t>> keys;
    for (const auto& [key, c] : now) keys.insert(key);
    for (const auto& key : touching_)
        if (!keys.count(key)) {
            Entry *a = nullptr, *b = nullptr;
            // The key holds no handle, so both entries are searched for by order. If either was
            // removed, no exit is reported.
            for (auto& e : entries_) {
                if (e && e->order == key.first) a = e.get();
                if (e && e->order == key.second) b = e.get();
            }
            if (a && b) {
                side(false, a, b, 0, {}, {});
                side(false, b, a, 0, {}, {});
            }
        }
    // Stored before any handler runs: a handler that removes a body makes Remove erase its pairs
    // from this new set.
    touching_ = std::move(keys);
    // Handlers may switch or destroy objects: everything is looked up again before each call.
    for (const Event& ev : events) {
        GameObject* self = ev.self.get();
        if (!self || !ev.other.get()) continue;
        Collision info = ev.info;
        if (!ev.otherCollider.get()) info.collider = nullptr;
        for (Component* c : self->GetComponents<Component>()) {
            auto* r = dynamic_cast<CollisionReceiver*>(c);
            if (!r || !c->isActiveAndEnabled()) continue;
            if (ev.enter) detail::RunCallback(*c, "OnCollisionEnter", [&] { r->OnCollisionEnter(info); });
            else detail::RunCallback(*c, "OnCollisionExit", [&] { r->OnCollisionExit(info); });
        }
    }
}

namespace {
// Gathers raw hits without judging them; Cast then finds the colliders, filters and sorts.
struct RayHits : btCollisionWorld::RayResultCallback {
    struct Raw {
        const btCollisionObject* object;
        int child;
        float fraction;
        btVector3 normal;
    };
    std::vector<Raw> raws;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int child = 0;
        // Bullet marks a compound's child with part -1 and puts its number in the triangle field.
        // A triangle mesh reports real part and triangle numbers instead; it occurs only in static
        // entries, whose single collider is child 0.
        if (r.m_collisionObject->getCollisionShape()->isCompound() && r.m_localShapeInfo &&
            r.m_localShapeInfo->m_shapePart == -1)
            child = r.m_localShapeInfo->m_triangleIndex;
        btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                              : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        raws.push_back({r.m_collisionObject, child, static_cast<float>(r.m_hitFraction), normal});
        // The value stays at its initial 1, so the ray keeps its full length; returning the hit's
        // own fraction would cut off everything behind it.
        return m_closestHitFraction;  // keep every hit
    }
};
} // namespace

std::vector<RaycastHit> PhysicsWorld::Cast(const Ray& ray, float maxDistance, int layerMask) const {
    std::vector<RaycastHit> out;
    Vector3 dir = ray.direction.Normalized();
    // A zero direction, a zero or negative distance and NaN all give no hits.
    if (dir == Vector3{} || !(maxDistance > 0)) return out;
    maxDistance = std::min(maxDistance, 1e6f);
    btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + dir * maxDistance);
    RayHits cb;
    // Layers are not chosen here, because Bullet's group holds the layer of the body's root, while
    // a child's collider may be on another one. Each collider's own layer is tested below.
    cb.m_collisionFilterGroup = -1;
    cb.m_collisionFilterMask = -1;
    world_->rayTest(from, to, cb);
    struct Sortable {
        RaycastHit hit;
        uint64_t order;
        int child;
    };
    std::vector<Sortable> hits;
    for (const auto& raw : cb.raws) {
        Entry* e = At(raw.object->getUserIndex());
        if (!e || e->colliders.empty()) continue;
        int child = std::clamp(raw.child, 0, static_cast<int>(e->colliders.size()) - 1);
        Collider* c = e->colliders[static_cast<size_t>(child)];
        // Switched off since the last step: no longer hit.
        if (!c || !c->isActiveAndEnabled()) continue;
        int layer = c->gameObject()->layer();
        if (layer < 0 || layer > 31 || !(static_cast<unsigned>(layerMask) & (1u << layer))) continue;
        RaycastHit h;
        h.collider = c;
        h.rigidbody = e->rigidbody;
        h.transform = e->root;
        // The direction has length 1, so this is in world units: a fraction of 0.25 on a ray of
        // 100 is 25.
        h.distance = raw.fraction * maxDistance;
        h.point = ray.origin + dir * h.distance;
        h.normal = FromBt(raw.normal).Normalized();
        hits.push_back({h, e->order, child});
    }
    // Ties go to the older entry and then to the lower child number, so the result does not depend
    // on the order in which Bullet visits bodies.
    std::sort(hits.begin(), hits.end(), [](const Sortable& a, const Sortable& b) {
        if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
        if (a.order != b.order) return a.order < b.order;
        return a.child < b.child;
    });
    for (auto& s : hits) out.push_back(s.hit);
    return out;
}

// False also while a rebuild is due, since the body's values are then about to be replaced by the
// component's.
bool PhysicsWorld::HasBody(int handle) const {
    Entry* e = At(handle);
    return e && e->body && !e->dirty;
}

// Needs a handle whose body has been built, which HasBody confirms; the same holds for
// AngularVelocity.
Vector3 PhysicsWorld::Velocity(int handle) const { return FromBt(At(handle)->body->getLinearVelocity()); }

Vector3 PhysicsWorld::AngularVelocity(int handle) const { return FromBt(At(handle)->body->getAngularVelocity()); }

// Has no effect on a kinematic body or on one not yet built or awaiting a rebuild. Bullet wants
// the point relative to the body's centre: at the centre, an impulse of (0, 2, 0) on mass 2 adds 1
// to the upward speed and no spin.
void PhysicsWorld::ApplyImpulse(int handle, Vector3 impulse, Vector3 worldPoint) {
    Entry* e = At(handle);
    if (!e || !e->body || e->dirty || !e->Dynamic()) return;
    e->body->applyImpulse(ToBt(impulse), ToBt(worldPoint - e->root->position()));
    e->body->activate(true);
    // Copied to the component at once, because a rebuild before the next step starts from its
    // values and would otherwise lose the impulse.
    e->rigidbody->velocity_ = FromBt(e->body->getLinearVelocity());
    e->rigidbody->angularVelocity_ = FromBt(e->body->getAngularVelocity());
}

void PhysicsWorld::SetVelocity(int handle, Vector3 v) {
    if (Entry* e = At(handle); e && e->body) {
        e->body->setLinearVelocity(ToBt(v));
        // Setting zero does not wake a sleeping body, which is already at rest. Before the body
        // exists nothing happens here; Rebuild takes the component's value.
        if (v != Vector3{}) e->body->activate(true);
    }
}

void PhysicsWorld::SetAngularVelocity(int handle, Vector3 w) {
    if (Entry* e = At(handle); e && e->body) {
        e->body->setAngularVelocity(ToBt(w));
        if (w != Vector3{}) e->body->activate(true);
    }
}

// True only once Bullet has put the body to sleep; one that merely wants to sleep still counts as
// awake.
bool PhysicsWorld::IsSleeping(int handle) const {
    Entry* e = At(handle);
    return e && e->body && e->body->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::WakeUp(int handle) {
    if (Entry* e = At(handle); e && e->body) e->body->activate(true);
}

int PhysicsWorld::Count() const {
    // Removed entries leave empty slots for reuse, so the list's size would count too many.
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e != nullptr; }));
}

} // namespace Engine
