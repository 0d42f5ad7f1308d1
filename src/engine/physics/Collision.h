// Contacts reported to the objects of rigid bodies and static colliders.
#pragma once
#include "engine/Math.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;

/// One side's view of a new contact: the other shape and how fast the two met.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    /// The other body's velocity minus this one's, at the step the contact began.
    Vector3 relativeVelocity;
    Vector3 point;
    /// Points away from the other shape, toward this one.
    Vector3 normal;
};

/// Components that take contacts derive from it as well as from Component; the physics world calls
/// the enabled ones on the body's object after the fixed step in which the contact began or ended.
class CollisionReceiver {
public:
    virtual ~CollisionReceiver() = default;
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
};

} // namespace Engine
