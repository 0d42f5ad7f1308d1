// A bare Bullet world made of Bullet's own default parts, for the physics floors.
#pragma once
#include <btBulletDynamicsCommon.h>

namespace Bench {

struct BulletWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
};

} // namespace Bench
