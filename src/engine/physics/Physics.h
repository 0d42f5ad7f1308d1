// The physics world: the fixed step, gravity, layer collisions and ray casts (Bullet underneath).
#pragma once
#include <vector>

#include "engine/Math.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    /// The collider's rigid body, or null for a static shape.
    Rigidbody* rigidbody = nullptr;
    /// The transform of the body (or of the static shape).
    Transform* transform = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

class Physics {
public:
    /// Every layer but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr float kDefaultFixedDeltaTime = 0.02f;

    static Vector3 gravity();
    static void setGravity(Vector3 g);
    /// Seconds of one fixed step.
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);

    /// The nearest shape the ray meets within `maxDistance` on the layers of `layerMask`; false on a miss.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e6f, int layerMask = DefaultRaycastLayers);
    /// Every shape the ray meets, nearest first; equal distances in the order the bodies were made.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = 1e6f,
                                              int layerMask = DefaultRaycastLayers);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    /// Runs the fixed steps that `scaledDelta` seconds of game time owe (at most 0.33 s worth); the frame
    /// loop calls it once per frame, so physics follows the time scale. Returns the steps run.
    static int Simulate(float scaledDelta);
    /// One fixed step now: transforms moved by code move their bodies, the world steps, bodies move
    /// their transforms, then contacts are reported.
    static void Step();
    /// Brings shapes made or moved by code since the last step into the world without stepping, so
    /// that a ray cast sees them at once (a board fitting its walls on the frame it is made).
    static void SyncTransforms();
    /// Fixed steps run since the last reset.
    static long stepCount();
    /// Bodies in the world (rigid bodies and static shapes).
    static int bodyCount();
    /// An empty world with default settings.
    static void Reset();
};

} // namespace Engine
