// Rigid bodies: mass, velocity, forces and the kinematic switch of an object moved by the physics world.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Moves its object under gravity, forces and contacts, one fixed step at a time. Its shape is made of
/// the enabled colliders on its object and on children without a rigid body of their own.
class Rigidbody : public Cloneable<Rigidbody> {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& o);
    ~Rigidbody() override;

    float mass = 1;
    /// Linear and angular damping per second.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;

    /// A kinematic body follows its transform and pushes others, but no force or contact moves it.
    bool isKinematic() const { return kinematic_; }
    void setIsKinematic(bool on);
    Vector3 velocity() const;
    void setVelocity(Vector3 v);
    Vector3 angularVelocity() const;
    /// Radians per second about each axis.
    void setAngularVelocity(Vector3 w);
    /// Force and Acceleration act during the next fixed step only; Impulse and VelocityChange at once.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// The force at a world point: it also turns the body about its centre.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    bool kinematic_ = false;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 pendingForce_;
    Vector3 pendingTorque_;
    int handle_ = -1;
};

} // namespace Engine
