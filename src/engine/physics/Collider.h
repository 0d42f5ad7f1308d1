// Colliders: box, sphere and mesh shapes; on a rigid body's object they shape the body, elsewhere
// they are static (walls, floors).
#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Mesh.h"

namespace Engine {

class Rigidbody;

/// The base of every shape. Switching `enabled` off takes the shape out of contacts and ray casts.
class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& o) : Component(o), center(o.center) {}
    ~Collider() override;
    /// The shape's centre in the object's own space.
    Vector3 center;
    /// The rigid body this shape belongs to (on its object or a parent), or null for a static shape.
    Rigidbody* attachedRigidbody() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    int staticHandle_ = -1;
    Ref<Rigidbody> attached_;
};

class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    Vector3 size{1, 1, 1};
};

class SphereCollider : public Cloneable<SphereCollider, Collider> {
public:
    float radius = 0.5f;
};

/// A mesh's shape: its convex hull when `convex` (required on a moving body), else its triangles
/// (static shapes only; on a rigid body it acts as its hull).
class MeshCollider : public Cloneable<MeshCollider, Collider> {
public:
    std::shared_ptr<Mesh> sharedMesh;
    bool convex = false;
};

} // namespace Engine
