/*
 * Puts shapes into the physics world and takes them out as their components switch on, off or go
 * away: a shape under a rigid body marks that body for rebuilding, any other holds a static entry
 * of its own.
 */
#include "engine/physics/Collider.h"

#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Collider::~Collider() {
    auto* w = PhysicsWorld::Existing();
    if (!w) return;
    if (staticHandle_ >= 0) w->Remove(staticHandle_);
    else if (Rigidbody* rb = attached_.get(); rb && rb->handle_ >= 0) w->ForgetCollider(rb->handle_, this);
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : nullptr; }

void Collider::OnEnable() {
    auto& w = PhysicsWorld::Get();
    Rigidbody* rb = attachedRigidbody();
    // Remembered, since the body found above the object may be another one by the time the shape
    // is switched off.
    attached_ = rb;
    if (rb) {
        // A body not yet in the world gathers its shapes when it enters.
        if (rb->handle_ >= 0) w.MarkDirty(rb->handle_);
    } else if (staticHandle_ < 0) {
        staticHandle_ = w.AddStatic(this);
    }
}

void Collider::OnDisable() {
    auto* w = PhysicsWorld::Existing();
    if (!w) return;
    if (staticHandle_ >= 0) {
        w->Remove(staticHandle_);
        staticHandle_ = -1;
    } else if (Rigidbody* rb = attached_.get(); rb && rb->handle_ >= 0) {
        w->ForgetCollider(rb->handle_, this);
    }
}

} // namespace Engine
