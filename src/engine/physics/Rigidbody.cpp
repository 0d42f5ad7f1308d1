/*
 * Keeps a component's own velocities and pending forces, and forwards changes to the physics world
 * through an integer handle, where -1 means no body is registered. Enabling obtains the handle;
 * disabling or destruction gives it back. The velocity setters store the value first and push it
 * on if the world holds an up-to-date body, so they also work before one exists.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

// Copies settings alone: handle_ stays -1, so two components never share, and later remove, the
// same world body.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Cloneable(o), mass(o.mass), drag(o.drag), angularDrag(o.angularDrag), useGravity(o.useGravity),
      kinematic_(o.kinematic_) {}

Rigidbody::~Rigidbody() {
    // Existing() instead of Get(), so a component dying late does not bring a new world into
    // being.
    if (handle_ >= 0)
        if (auto* w = PhysicsWorld::Existing()) w->Remove(handle_);
    handle_ = -1;
}

void Rigidbody::OnEnable() {
    auto& w = PhysicsWorld::Get();
    if (handle_ < 0) handle_ = w.AddRigidbody(this);
    // Shapes that stood alone until now become part of this body.
    for (Collider* c : gameObject()->GetComponentsInChildren<Collider>())
        if (c->staticHandle_ >= 0 && c->attachedRigidbody() == this) {
            // Left registered, the collider would be in the world twice: as a static and as part
            // of this body.
            w.Remove(c->staticHandle_);
            c->staticHandle_ = -1;
        }
}

void Rigidbody::OnDisable() {
    if (handle_ >= 0)
        if (auto* w = PhysicsWorld::Existing()) w->Remove(handle_);
    handle_ = -1;
    velocity_ = {};
    angularVelocity_ = {};
}

void Rigidbody::setIsKinematic(bool on) {
    if (on == kinematic_) return;
    kinematic_ = on;
    if (on) {
        velocity_ = {};
        angularVelocity_ = {};
    }
    // Until the rebuild HasBody() is false, so velocities set meanwhile are just stored here.
    if (auto* w = PhysicsWorld::Existing(); w && handle_ >= 0) w->MarkDirty(handle_);
}

Vector3 Rigidbody::velocity() const { return velocity_; }

void Rigidbody::setVelocity(Vector3 v) {
    velocity_ = v;
    if (auto* w = PhysicsWorld::Existing(); w && w->HasBody(handle_) && !kinematic_) w->SetVelocity(handle_, v);
}

Vector3 Rigidbody::angularVelocity() const { return angularVelocity_; }

void Rigidbody::setAngularVelocity(Vector3 v) {
    angularVelocity_ = v;
    if (auto* w = PhysicsWorld::Existing(); w && w->HasBody(handle_) && !kinematic_) w->SetAngularVelocity(handle_, v);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (kinematic_) return;
    switch (mode) {
    case ForceMode::Force: pendingForce_ += force; break;
    case ForceMode::Acceleration: pendingForce_ += force * mass; break;
    // Impulse 10 at mass 2 adds 5 to the velocity; the floor on mass prevents division by zero.
    case ForceMode::Impulse: setVelocity(velocity_ + force / std::max(mass, 1e-4f)); break;
    case ForceMode::VelocityChange: setVelocity(velocity_ + force); break;
    }
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (kinematic_) return;
    Vector3 arm = position - transform()->position();
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        Vector3 f = mode == ForceMode::Force ? force : force * mass;
        pendingForce_ += f;
        pendingTorque_ += Vector3::Cross(arm, f);
        return;
    }
    // VelocityChange 3 at mass 2 becomes impulse 6. Without an up-to-date body the division below
    // turns it back into 3, and the offset adds no spin.
    Vector3 impulse = mode == ForceMode::Impulse ? force : force * mass;
    if (auto* w = PhysicsWorld::Existing(); w && w->HasBody(handle_)) w->ApplyImpulse(handle_, impulse, position);
    else setVelocity(velocity_ + impulse / std::max(mass, 1e-4f));
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (kinematic_) return;
    if (mode == ForceMode::Force) pendingTorque_ += torque;
    else if (mode == ForceMode::Acceleration) pendingTorque_ += torque * mass;
}

bool Rigidbody::IsSleeping() const {
    auto* w = PhysicsWorld::Existing();
    return w && w->HasBody(handle_) && w->IsSleeping(handle_);
}

void Rigidbody::WakeUp() {
    if (auto* w = PhysicsWorld::Existing(); w && w->HasBody(handle_)) w->WakeUp(handle_);
}

} // namespace Engine
