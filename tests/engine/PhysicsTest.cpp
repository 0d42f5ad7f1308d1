// Rigid bodies, colliders, the fixed step, ray casts and contacts on the Bullet world.
#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>

#include <btBulletDynamicsCommon.h>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ModelLoader.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// Checks the physics layer against values worked out by hand and against Bullet itself. Wall makes
// static shapes, which have a collider but no Rigidbody, and Body makes dynamic ones; the scene
// tests step these and read transforms, velocities, ray hits and contacts. The hull tests build
// one shape with MakeConvexHull and another with Bullet's own class from the same vertices, then
// compare corners, support points and motion. The repeated Settle run and the last two tests
// compare raw float bits, so even a change in the order of operations can fail them.
GameObject* Wall(Vector3 pos, Vector3 size, int layer = 0) {
    auto* go = GameObject::Create("Wall");
    go->transform()->setPosition(pos);
    go->AddComponent<BoxCollider>()->size = size;
    go->setLayer(layer);
    return go;
}

// The default unit cube rests with its centre 0.5 above whatever it lies on, which the resting
// checks rely on.
GameObject* Body(Vector3 pos, Vector3 size = {1, 1, 1}) {
    auto* go = GameObject::Create("Body");
    go->transform()->setPosition(pos);
    go->AddComponent<Rigidbody>();
    go->AddComponent<BoxCollider>()->size = size;
    return go;
}

/// A floor at y 0 and four walls around x, z in -4..4.
void WalledBox() {
    Wall({0, -0.5f, 0}, {10, 1, 10});
    // Centre -4.5 plus half the thickness of 1 puts the inner face at x = -4; a height of 10
    // around y 5 makes the wall start at the floor.
    Wall({-4.5f, 5, 0}, {1, 10, 10});
    Wall({4.5f, 5, 0}, {1, 10, 10});
    Wall({0, 5, -4.5f}, {10, 10, 1});
    Wall({0, 5, 4.5f}, {10, 10, 1});
}

using PhysicsTest = TestSupport::EngineTest;

TEST_F(PhysicsTest, FixedStepsFollowScaledTime) {
    Body({0, 10, 0});
    struct Case { float timeScale; std::vector<float> frames; long steps; };
    // The counts follow from a fixed step of 0.02 s. Two frames of 0.04 s at half speed give 0.04
    // s, so 2 steps; the 5 s stall is cut to about 0.333 s, and 0.333 / 0.02 = 16.7 leaves 16
    // whole steps.
    const Case cases[] = {
        {1, {0.02f, 0.02f, 0.02f}, 3},
        {1, {1.0f / 30, 1.0f / 30, 1.0f / 30}, 5},  // 0.1 s
        {0.5f, {0.04f, 0.04f}, 2},
        {0, {0.1f, 0.1f}, 0},
        {1, {5.0f}, 16},  // a long stall runs at most a third of a second
    };
    for (const Case& c : cases) {
        // Clears the step count and the clock between rows. The time scale is set after both
        // resets, so that they cannot undo it.
        Physics::Reset();
        Time::Reset();
        Body({0, 10, 0});
        Time::setTimeScale(c.timeScale);
        for (float dt : c.frames) EngineLoop::Step(dt);
        EXPECT_EQ(Physics::stepCount(), c.steps) << "time scale " << c.timeScale << ", " << c.frames.size() << " frames";
    }
}

TEST_F(PhysicsTest, BodiesFallRestAndStayWhereKinematicHoldsThem) {
    Wall({0, -0.5f, 0}, {10, 1, 10});
    auto* falling = Body({0, 3, 0});
    auto* held = Body({2, 3, 0});
    held->GetComponent<Rigidbody>()->setIsKinematic(true);
    EngineLoop::StepFrames(90);
    EXPECT_NEAR(falling->transform()->position().y, 0.5f, 0.02f) << "rests on the floor";
    // Compared exactly, without a tolerance, because a kinematic body must not be moved at all.
    EXPECT_EQ(held->transform()->position().y, 3) << "kinematic: no gravity";
    EXPECT_EQ(held->GetComponent<Rigidbody>()->velocity(), Vector3{});

    held->GetComponent<Rigidbody>()->setIsKinematic(false);
    EngineLoop::StepFrames(90);
    EXPECT_NEAR(held->transform()->position().y, 0.5f, 0.02f) << "falls once dynamic again";

    // Moved by code: the body jumps and keeps its velocity.
    auto* rb = falling->GetComponent<Rigidbody>();
    falling->transform()->setPosition({0, 8, 0});
    rb->setVelocity({1, 0, 0});
    Physics::Step();
    // One step of gravity moves the body only about 9.81 x 0.02 x 0.02 = 0.004, well inside the
    // tolerance, so a larger difference means the jump was lost.
    EXPECT_NEAR(falling->transform()->position().y, 8, 0.05f);
    EXPECT_NEAR(rb->velocity().x, 1, 0.01f);
}

TEST_F(PhysicsTest, ForceActsForOneStepAndOffCentreForceSpins) {
    // With gravity off and angular drag at 0, the forces below are the only source of a change in
    // velocity.
    Physics::setGravity({0, 0, 0});
    auto* a = Body({0, 5, 0});
    auto* rb = a->GetComponent<Rigidbody>();
    rb->angularDrag = 0;
    Physics::Step();
    rb->AddForce({0, 0, 100});
    Physics::Step();
    // A force of 100 over 0.02 s on a mass of 1 gives a speed of 2. A force kept for the next step
    // would make it 4.
    EXPECT_NEAR(rb->velocity().z, 100 * 0.02f, 1e-4f);
    Physics::Step();
    EXPECT_NEAR(rb->velocity().z, 2, 1e-4f) << "no second push";
    EXPECT_EQ(rb->angularVelocity(), Vector3{});

    // The lever arm (0, -0.5, 0) crossed with the force (0, 0, 100) gives a torque of (-50, 0, 0),
    // hence a spin about x. The push also adds its full 2 to the linear speed, as if it had hit
    // the centre.
    rb->AddForceAtPosition({0, 0, 100}, a->transform()->position() + Vector3{0, -0.5f, 0});
    Physics::Step();
    EXPECT_NEAR(rb->velocity().z, 4, 1e-3f);
    EXPECT_GT(std::fabs(rb->angularVelocity().x), 0.1f) << "a push below the centre spins the body";
}

TEST_F(PhysicsTest, RaysFindShapesByLayerInAStableOrder) {
    LayerMask::SetLayerName(8, "plane");
    auto* near = Wall({0, 0, 5}, {4, 4, 1});
    auto* far = Wall({0, 0, 10}, {4, 4, 1}, 8);
    // Two walls at the same place create a tie in distance, which only a fixed rule can order the
    // same way each time.
    auto* twinA = Wall({0, 0, 20}, {4, 4, 1});
    auto* twinB = Wall({0, 0, 20}, {4, 4, 1});
    auto* body = Body({0, 0, 15});
    body->GetComponent<Rigidbody>()->setIsKinematic(true);
    Physics::Step();
    Ray ray{{0, 0, 0}, {0, 0, 1}};

    RaycastHit hit;
    // The mask limits the hit to the named layer; later calls pass -1, which has every bit set and
    // so accepts all layers.
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, LayerMask::GetMask({"Default"})));
    EXPECT_EQ(hit.transform, near->transform());
    // The wall is 1 thick around z = 5, so its front face is at 4.5, and the normal points back
    // towards the ray's origin.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, LayerMask::GetMask({"plane"})));
    EXPECT_EQ(hit.transform, far->transform());
    // The nearest face is at 4.5, just beyond a ray of length 4.
    EXPECT_FALSE(Physics::Raycast(ray, hit, 4, -1)) << "too short";
    EXPECT_FALSE(Physics::Raycast({{10, 0, 0}, {0, 0, 1}}, hit, 100, -1)) << "beside everything";

    auto all = Physics::RaycastAll(ray, 100, -1);
    // The front faces lie at 4.5, 9.5, 14.5, 19.5 and 19.5, which gives the order checked below.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].transform, near->transform());
    EXPECT_EQ(all[1].transform, far->transform());
    EXPECT_EQ(all[2].transform, body->transform());
    EXPECT_EQ(all[2].rigidbody, body->GetComponent<Rigidbody>());
    EXPECT_EQ(all[3].transform, twinA->transform()) << "equal distances: the older shape first";
    EXPECT_EQ(all[4].transform, twinB->transform());

    // No Physics::Step follows this or the destroy below, so both changes must reach the queries
    // at once.
    near->GetComponent<BoxCollider>()->setEnabled(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, -1)) << "a switched-off shape is not hit, even before the next step";
    EXPECT_EQ(hit.transform, far->transform());
    DestroyImmediate(far);
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, -1));
    EXPECT_EQ(hit.transform, body->transform());
}

struct ContactLog : Component, CollisionReceiver {
    std::vector<std::string> entered;
    int exits = 0;
    bool destroyOnHit = false;
    void OnCollisionEnter(const Collision& c) override {
        // Stores a copy of the name, so the entry stays readable after the other object is
        // destroyed.
        entered.push_back(c.gameObject->name());
        // Destroys its own object in the middle of the contact report, when the other side may not
        // have been told yet.
        if (destroyOnHit) DestroyImmediate(gameObject());
    }
    void OnCollisionExit(const Collision&) override { ++exits; }
};

TEST_F(PhysicsTest, ContactsAreReportedOnceToBothSides) {
    auto* floor = Wall({0, -0.5f, 0}, {10, 1, 10});
    floor->setName("Floor");
    auto* floorLog = floor->AddComponent<ContactLog>();
    auto* box = Body({0, 2, 0});
    box->setName("Box");
    auto* boxLog = box->AddComponent<ContactLog>();
    EngineLoop::StepFrames(60);
    // The box rests on the floor for many steps, yet only the start of the contact is reported,
    // once to each side.
    EXPECT_EQ(boxLog->entered, std::vector<std::string>{"Floor"});
    EXPECT_EQ(floorLog->entered, std::vector<std::string>{"Box"});

    // Lifting the box ends the contact, which gives the one exit; its second landing is a new
    // entry.
    box->transform()->setPosition({0, 5, 0});
    EngineLoop::StepFrames(60);
    EXPECT_EQ(boxLog->exits, 1);
    EXPECT_EQ(boxLog->entered.size(), 2u) << "lands again";

    // Two units from the box and one unit wide, so it falls beside the box and meets only the
    // floor.
    auto* doomed = Body({2, 2, 0});
    doomed->AddComponent<ContactLog>()->destroyOnHit = true;
    EngineLoop::StepFrames(60);
    // Two landings of Box and one of the doomed body make three.
    EXPECT_EQ(floorLog->entered.size(), 3u) << "the floor still hears of the box that destroyed itself";
    EXPECT_EQ(Physics::bodyCount(), 2);
}

// Returns the resting positions as a flat list of x, y, z for each body, so callers step through
// it by three.
std::vector<float> Settle(int count) {
    // Both runs must start from the same state; anything left over from the first would show as a
    // difference in the second.
    EngineLoop::Reset();
    WalledBox();
    std::vector<GameObject*> bodies;
    for (int i = 0; i < count; ++i) {
        auto* go = GameObject::Create("Body");
        // Fills layers of 6 by 6. For i = 149 the column is 5, the row 0 and the layer 4, so the
        // body starts at (3, 5.8, -3). The spacing of 1.2 exceeds the box diagonal of about 1.12,
        // so no two bodies overlap at the start, however they are turned.
        go->transform()->setPosition({-3 + (i % 6) * 1.2f, 1 + (i / 36) * 1.2f, -3 + ((i / 6) % 6) * 1.2f});
        go->transform()->setRotation(Quaternion::Euler(i * 7.0f, i * 13.0f, 0));
        go->AddComponent<Rigidbody>();
        go->AddComponent<BoxCollider>()->size = {0.8f, 0.6f, 0.5f};
        bodies.push_back(go);
    }
    EngineLoop::StepFrames(300);
    std::vector<float> out;
    for (auto* b : bodies) {
        Vector3 p = b->transform()->position();
        out.insert(out.end(), {p.x, p.y, p.z});
    }
    return out;
}

TEST_F(PhysicsTest, ABoxOfBodiesSettlesInsideTheWallsTheSameWayTwice) {
    auto first = Settle(150);
    for (size_t i = 0; i < first.size(); i += 3) {
        EXPECT_GT(first[i], -4.0f);
        EXPECT_LT(first[i], 4.0f);
        EXPECT_GT(first[i + 1], 0.0f);
        EXPECT_GT(first[i + 2], -4.0f);
        EXPECT_LT(first[i + 2], 4.0f);
    }
    auto second = Settle(150);
    // Must hold before the memcmp, which reads first.size() floats from both lists.
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0) << "bit for bit";
}

} // namespace

// Every toy's hull, made from its distinct corners, has the corners of the hull Bullet makes of all
// its vertices (Bullet may list them in another order).
TEST_F(PhysicsTest, AToysHullFromItsDistinctCornersIsTheHullOfAllItsVertices) {
    // An off-centre origin and an uneven scale make sure that MakeConvexHull applies both,
    // subtracting the centre before scaling.
    const Vector3 center{0.1f, -0.2f, 0.05f}, scale{1.5f, 0.75f, 1.5f};
    using Corner = std::array<float, 3>;
    // Sorting removes the order of the points, so only the set of corners is compared, and by
    // exact float value.
    auto corners = [](const btConvexHullShape& hull) {
        std::vector<Corner> out;
        for (int i = 0; i < hull.getNumPoints(); ++i) {
            const btVector3& p = hull.getUnscaledPoints()[i];
            out.push_back({p.x(), p.y(), p.z()});
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    int models = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TestSupport::BuildResources() / "Models" / "Toys")) {
        if (entry.path().extension() != ".gltf") continue;
        auto mesh = ModelLoader::ReadGltf(entry.path());
        btConvexHullShape all;
        for (const Vector3& v : mesh->vertices()) {
            const Vector3 p = Vector3::Scale(v - center, scale);
            // Passing false puts off the bounding box update, which is then done once for all
            // points by recalcLocalAabb.
            all.addPoint({p.x, p.y, p.z}, false);
        }
        all.recalcLocalAabb();
        // Replaces the points with the corners of their hull, so interior vertices drop out before
        // the comparison.
        all.optimizeConvexHull();
        auto hull = MakeConvexHull(mesh->vertices(), center, scale);
        EXPECT_EQ(corners(*hull), corners(all)) << entry.path();
        ++models;
    }
    // Without a minimum, a folder with no models in it would pass the test without comparing
    // anything.
    EXPECT_GE(models, 40);
}

namespace {

/// The hull as Bullet's own class makes it from the same points, taken as MakeConvexHull takes them:
/// each distinct corner once, in order, then optimised.
std::unique_ptr<btConvexHullShape> PlainHull(const std::vector<Vector3>& vertices) {
    auto plain = std::make_unique<btConvexHullShape>();
    // Coordinates are compared as bit patterns, so 0.0 and -0.0 count as different corners.
    std::vector<std::array<uint32_t, 3>> seen;
    for (const Vector3& v : vertices) {
        std::array<uint32_t, 3> bits;
        std::memcpy(bits.data(), &v.x, 4);
        std::memcpy(bits.data() + 1, &v.y, 4);
        std::memcpy(bits.data() + 2, &v.z, 4);
        // Skipping later repeats keeps the order of first appearance. That order matters, because
        // it can decide which of several equally far points a support query returns.
        if (std::find(seen.begin(), seen.end(), bits) != seen.end()) continue;
        seen.push_back(bits);
        plain->addPoint({v.x, v.y, v.z}, false);
    }
    plain->recalcLocalAabb();
    plain->optimizeConvexHull();
    return plain;
}

// Looks at x, y and z only and ignores the fourth float of btVector3. It is stricter than ==,
// since 0.0 and -0.0 differ here.
bool SameBits(const btVector3& a, const btVector3& b) { return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(float)) == 0; }

std::vector<btVector3> Directions() {
    // The zero vector, the axes and the diagonals provoke ties. The square of 1e-20 falls below
    // the smallest normal float and the square of 1e20 overflows to infinity, so the extremes of
    // the arithmetic are covered too.
    std::vector<btVector3> out = {{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1},
                                  {1, 1, 0}, {1, 1, 1}, {-1, 1, -1}, {1e-20f, 0, 0}, {1e20f, -1e20f, 3e19f}};
    // A fixed seed gives the same directions on each run, so a mismatch can be reproduced.
    uint32_t seed = 12345;
    auto next = [&seed] {
        // Unsigned arithmetic wraps modulo 2^32, which is well defined and part of the generator.
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly. Divided by 2^24 they lie in [0, 1) and are then
        // stretched to [-1, 1); a value of 2^23, for example, gives 0.
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    };
    // Braces evaluate their elements from left to right, so x, y and z take successive values in a
    // fixed order.
    for (int i = 0; i < 2000; ++i) out.push_back({next(), next(), next()});
    return out;
}

} // namespace

// The game's hull answers every support query with Bullet's own answer, bit for bit: for each toy and
// for point sets full of ties (a cube's corners, a grid, repeated points).
TEST_F(PhysicsTest, AHullsSupportPointIsBulletsOwn) {
    std::vector<std::pair<std::string, std::vector<Vector3>>> sets;
    for (const auto& entry : std::filesystem::directory_iterator(TestSupport::BuildResources() / "Models" / "Toys"))
        if (entry.path().extension() == ".gltf") sets.emplace_back(entry.path().stem().string(), ModelLoader::ReadGltf(entry.path())->vertices());
    // Along an axis, four corners of the cube are equally far, so the answer depends on how ties
    // are broken.
    std::vector<Vector3> cube, grid;
    for (float x : {-1.f, 1.f})
        for (float y : {-1.f, 1.f})
            for (float z : {-1.f, 1.f}) cube.push_back({x, y, z});
    // Makes 25 points. x * x + z * z is 8 only where both are 2 or -2, so the four corners are
    // raised to 1 and the other 21 points lie flat at 0.
    for (int x = -2; x <= 2; ++x)
        for (int z = -2; z <= 2; ++z) grid.push_back({float(x), x * x + z * z == 8 ? 1.f : 0.f, float(z)});
    sets.emplace_back("cube", cube);
    sets.emplace_back("grid", grid);
    const auto directions = Directions();
    // A mesh without vertices makes a hull without points: its support point is its centre.
    auto empty = MakeConvexHull({}, {0, 0, 0}, {1, 1, 1});
    EXPECT_TRUE(SameBits(empty->localGetSupportVertexWithoutMarginNonVirtual({1, 2, 3}), btVector3(0, 0, 0)));
    for (const auto& [name, vertices] : sets) {
        SCOPED_TRACE(name);
        auto hull = MakeConvexHull(vertices, {0, 0, 0}, {1, 1, 1});
        auto plain = PlainHull(vertices);
        // The support queries are only comparable if both hulls hold the same number of points, so
        // a difference ends the test here.
        ASSERT_EQ(hull->getNumPoints(), plain->getNumPoints());
        int mismatches = 0;
        for (const btVector3& d : directions) {
            // Mismatches are counted and checked once per set; about 2000 directions with three
            // queries each could otherwise flood the output.
            mismatches += !SameBits(hull->localGetSupportVertexWithoutMarginNonVirtual(d), plain->localGetSupportVertexWithoutMarginNonVirtual(d));
            mismatches += !SameBits(hull->localGetSupportVertexNonVirtual(d), plain->localGetSupportVertexNonVirtual(d));
            if (d.length2() > 0) mismatches += !SameBits(hull->localGetSupportingVertex(d), plain->localGetSupportingVertex(d));
        }
        EXPECT_EQ(mismatches, 0);
        // A turned and shifted placement makes the bounds depend on rotated axes and not just on
        // the stored local box.
        btTransform at(btQuaternion(btVector3(0.3f, 1, 0.2f).normalized(), 0.7f), btVector3(1, 2, 3));
        btVector3 lowA, highA, lowB, highB;
        hull->getAabbNonVirtual(at, lowA, highA);
        plain->getAabbNonVirtual(at, lowB, highB);
        EXPECT_TRUE(SameBits(lowA, lowB) && SameBits(highA, highB));
    }
}

// Bodies of the game's hulls fall, collide and rest exactly as bodies of Bullet's plain hulls do.
TEST_F(PhysicsTest, BodiesOfTheGamesHullsMoveAsBodiesOfBulletsHulls) {
    auto mesh = ModelLoader::ReadGltf(TestSupport::BuildResources() / "Models" / "Toys" / "duck.gltf");
    auto hull = MakeConvexHull(mesh->vertices(), {0, 0, 0}, {1, 1, 1});
    auto plain = PlainHull(mesh->vertices());
    struct World {
        btDefaultCollisionConfiguration config;
        btCollisionDispatcher dispatcher{&config};
        btDbvtBroadphase broadphase;
        btSequentialImpulseConstraintSolver solver;
        // Keeps pointers to the four objects above, so it must be declared after them: members are
        // built in this order and destroyed in reverse.
        btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
        btBoxShape ground{btVector3(5, 0.5f, 5)};
        std::vector<std::unique_ptr<btDefaultMotionState>> states;
        std::vector<std::unique_ptr<btRigidBody>> bodies;
        explicit World(btConvexShape* shape) {
            world.setGravity({0, -9.81f, 0});
            // btBoxShape takes half extents, so the ground is 1 thick and its top lies at y = 0. A
            // mass of 0 makes the body static in Bullet.
            Add(&ground, 0, btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
            btVector3 inertia;
            shape->calculateLocalInertia(1, inertia);
            for (int i = 0; i < 8; ++i) {
                // The y part of the axis is 1 for every i, so it can be normalised. For i = 4 the
                // axis is (1, 1, 0), the angle 1.6 and the position (0, 2.4, 0); the small offsets
                // make the falling bodies topple onto each other.
                btTransform at(btQuaternion(btVector3(i % 3, 1, i % 2).normalized(), 0.4f * i),
                               btVector3(0.2f * (i % 3) - 0.2f, 0.6f + 0.45f * i, 0.15f * (i % 2)));
                Add(shape, 1, at, inertia);
            }
        }
        void Add(btCollisionShape* shape, float mass, const btTransform& at, btVector3 inertia = {0, 0, 0}) {
            // Bodies and the world keep raw pointers to these objects; holding them by unique_ptr
            // leaves their addresses unchanged when the vectors grow.
            states.push_back(std::make_unique<btDefaultMotionState>(at));
            bodies.push_back(std::make_unique<btRigidBody>(mass, states.back().get(), shape, inertia));
            world.addRigidBody(bodies.back().get());
        }
        ~World() {
            // bodies is declared after world and so is destroyed first; without this loop the
            // world would hold dangling pointers during its own destruction.
            for (auto& b : bodies) world.removeRigidBody(b.get());
        }
    };
    // Both worlds get the same set-up and differ only in the hull class. They use the shapes
    // without owning them, and the hulls, declared earlier, outlive them.
    World game(hull.get()), bullet(plain.get());
    int contacts = 0;
    for (int step = 0; step < 240; ++step) {
        // With 0 substeps Bullet advances by exactly the time given, in one step, without dividing
        // it up or interpolating.
        game.world.stepSimulation(1.0f / 50, 0);
        bullet.world.stepSimulation(1.0f / 50, 0);
        contacts += game.dispatcher.getNumManifolds();
        for (size_t i = 0; i < game.bodies.size(); ++i) {
            const btTransform& a = game.bodies[i]->getWorldTransform();
            const btTransform& b = bullet.bodies[i]->getWorldTransform();
            // Stops at the first difference, because every later step would build on it and hide
            // where the two worlds parted.
            ASSERT_TRUE(SameBits(a.getOrigin(), b.getOrigin()) && SameBits(a.getBasis()[0], b.getBasis()[0]) &&
                        SameBits(a.getBasis()[1], b.getBasis()[1]) && SameBits(a.getBasis()[2], b.getBasis()[2]))
                << "body " << i << " at step " << step;
        }
    }
    // Asks for more than one manifold per step on average; bodies in free fall would match without
    // testing the hulls against each other.
    EXPECT_GT(contacts, 240) << "the bodies met";
}
