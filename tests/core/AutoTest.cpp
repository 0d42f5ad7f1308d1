#include <cmath>

#include <gtest/gtest.h>

#include "core/tween/Auto.h"
#include "core/flow/TTask.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

using Engine::Quaternion;
using Engine::Vector3;
using Orvane::FrameRoutine;

namespace {

class AutoTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        node = Engine::GameObject::Create("Node")->transform();
    }
    /// Steps the routine by hand once per frame of `dt`; returns the steps it took to end.
    static int RunByHand(FrameRoutine& r, float dt, const std::function<void()>& afterStep = {}) {
        int steps = 0;
        Frame(dt);
        while (r.MoveNext()) {
            ++steps;
            if (afterStep) afterStep();
            Frame(dt);
        }
        return steps + 1;
    }
    Engine::Transform* node = nullptr;
};

constexpr AutoEaseType kAllCurves[] = {
    AutoEaseType::Linear,    AutoEaseType::QuadIn,    AutoEaseType::QuadOut,      AutoEaseType::QuadInOut,
    AutoEaseType::CubeIn,    AutoEaseType::CubeOut,   AutoEaseType::CubeInOut,    AutoEaseType::BackIn,
    AutoEaseType::BackOut,   AutoEaseType::BackInOut, AutoEaseType::ExpoIn,       AutoEaseType::ExpoOut,
    AutoEaseType::ExpoInOut, AutoEaseType::SineIn,    AutoEaseType::SineOut,      AutoEaseType::SineInOut,
    AutoEaseType::ElasticIn, AutoEaseType::ElasticOut, AutoEaseType::ElasticInOut};

TEST_F(AutoTest, CurvesRunFromAboutZeroToAboutOne) {
    for (AutoEaseType type : kAllCurves) {
        const Easer& e = AutoEase::FromType(type);
        EXPECT_NEAR(e(0), 0.0f, 1e-3f) << static_cast<int>(type);
        EXPECT_NEAR(e(1), 1.0f, 1e-3f) << static_cast<int>(type);
    }
    EXPECT_FLOAT_EQ(AutoEase::ExpoOut(0), 0.0f);
    EXPECT_FLOAT_EQ(AutoEase::ExpoOut(1), 1.0f - std::pow(2.0f, -10.0f));
    EXPECT_FLOAT_EQ(AutoEase::ExpoInOut(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(AutoEase::ExpoInOut(1), 1.0f - std::pow(2.0f, -11.0f));
    EXPECT_FLOAT_EQ(AutoEase::QuadInOut(0.5f), 0.5f * AutoEase::QuadIn(1.0f)) << "0.5 takes the In half";
    EXPECT_FLOAT_EQ(AutoEase::CubeOut(0.5f), 1.0f - 0.125f);
    EXPECT_FLOAT_EQ(AutoEase::BackIn(0.5f), 0.25f * (2.70158f * 0.5f - 1.70158f));
    EXPECT_LT(AutoEase::BackIn(0.3f), 0.0f);
    EXPECT_GT(AutoEase::ElasticOut(0.2f), 1.0f);
    EXPECT_EQ(AutoEase::FromType(static_cast<AutoEaseType>(99))(0.3f), 0.3f);
    EXPECT_EQ(AutoEase::FromType(AutoEaseType::Linear)(0.3f), 0.3f);
}

TEST_F(AutoTest, ToTweensWriteOneEasedStepPerFrameThenTheExactTarget) {
    node->setLocalPosition({0, 0, 0});
    std::vector<float> written;
    FrameRoutine r = Auto::MoveTo(node, Vector3{8, 0, 0}, 1.0f, AutoEaseType::QuadIn);
    EXPECT_EQ(node->localPosition(), (Vector3{0, 0, 0})) << "building the routine changes nothing";
    int steps = RunByHand(r, 0.25f, [&] { written.push_back(node->localPosition().x); });
    EXPECT_EQ(steps, 5);
    ASSERT_EQ(written.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(written[i], 8 * AutoEase::QuadIn(0.25f * (i + 1))) << i;
    EXPECT_EQ(node->localPosition(), (Vector3{8, 0, 0}));

    FrameRoutine instant = Auto::MoveTo(node, Vector3{1, 1, 1}, 0);
    EXPECT_FALSE(instant.MoveNext()) << "a zero duration ends on its first step";
    EXPECT_EQ(node->localPosition(), (Vector3{1, 1, 1}));
    EXPECT_THROW(instant.Reset(), Orvane::NotSupportedException);
}

TEST_F(AutoTest, EveryCurveEndsExactlyOnTheTarget) {
    Vector3 target{3.3f, -2.2f, 1.1f};
    Quaternion spin = Quaternion::Euler(10, 80, 30);
    for (AutoEaseType type : kAllCurves) {
        node->setLocalPosition({0, 0, 0});
        node->setLocalScale({1, 1, 1});
        node->setLocalRotation(Quaternion::Identity());
        FrameRoutine moves[] = {Auto::MoveTo(node, target, 0.7f, type), Auto::ScaleTo(node, target, 0.7f, type),
                                Auto::RotateTo(node, spin, 0.7f, type)};
        for (FrameRoutine& m : moves) RunByHand(m, 0.1f);
        EXPECT_EQ(node->localPosition(), target) << static_cast<int>(type);
        EXPECT_EQ(node->localScale(), target) << static_cast<int>(type);
        EXPECT_EQ(node->localRotation(), spin) << static_cast<int>(type);
        FrameRoutine curve = Auto::CurveTo(node, Vector3{0, 5, 0}, Vector3{-1, 0, 0}, 0.5f, type);
        RunByHand(curve, 0.1f);
        EXPECT_EQ(node->localPosition(), (Vector3{-1, 0, 0})) << static_cast<int>(type);
    }
}

TEST_F(AutoTest, BackOutOvershootsAndCurvesBendThroughTheControlPoint) {
    node->setLocalScale({1, 1, 1});
    float peak = 0;
    FrameRoutine pop = Auto::ScaleTo(node, Vector3{2, 2, 2}, 1.0f, AutoEase::BackOut);
    RunByHand(pop, 0.05f, [&] { peak = std::max(peak, node->localScale().x); });
    EXPECT_GT(peak, 2.0f);
    EXPECT_EQ(node->localScale(), (Vector3{2, 2, 2}));

    node->setLocalPosition({0, 0, 0});
    float highest = 0;
    FrameRoutine arc = Auto::CurveTo(node, Vector3{1, 4, 0}, Vector3{2, 0, 0}, 1.0f);
    RunByHand(arc, 0.1f, [&] { highest = std::max(highest, node->localPosition().y); });
    EXPECT_NEAR(highest, 2.0f, 1e-4f) << "a quadratic Bézier peaks at half the control height";

    // From forms set the start at once and return to the value they found.
    node->setLocalPosition({5, 5, 5});
    FrameRoutine from = Auto::MoveFrom(node, Vector3{0, 0, 0}, 0.3f, AutoEaseType::SineOut);
    EXPECT_EQ(node->localPosition(), (Vector3{0, 0, 0}));
    RunByHand(from, 0.1f);
    EXPECT_EQ(node->localPosition(), (Vector3{5, 5, 5}));
}

TEST_F(AutoTest, ShakeEndsWhereItStartedAndWaitsCountFrames) {
    node->setLocalPosition({1, 2, 3});
    bool moved = false;
    FrameRoutine shake = Auto::Shake(node, 0.5f, 0.3f);
    RunByHand(shake, 0.1f, [&] {
        Vector3 p = node->localPosition();
        moved = moved || !(p == Vector3{1, 2, 3});
        EXPECT_LE(std::fabs(p.x - 1), 0.5f);
    });
    EXPECT_TRUE(moved);
    EXPECT_EQ(node->localPosition(), (Vector3{1, 2, 3}));

    FrameRoutine wait = Auto::Wait(0.35f);
    EXPECT_EQ(RunByHand(wait, 0.1f), 5);
    FrameRoutine none = Auto::Wait(0);
    EXPECT_FALSE(none.MoveNext());

    int checks = 0;
    FrameRoutine until = Auto::WaitUntil([&] { return ++checks == 3; });
    EXPECT_EQ(RunByHand(until, 0.1f), 3);
}

TEST_F(AutoTest, RunsAsATaskAndStopsWhenTheTaskStops) {
    node->setLocalPosition({0, 0, 0});
    TTask task(Auto::CurveTo(node, Vector3{0, 2, 0}, Vector3{4, 0, 0}, 1.0f, AutoEaseType::SineInOut));
    Frames(20, 0.1f);
    EXPECT_EQ(node->localPosition(), (Vector3{4, 0, 0}));
    EXPECT_FALSE(task.Running());

    TTask stopped(Auto::MoveTo(node, Vector3{0, 0, 0}, 1.0f));
    Frames(3, 0.1f);
    stopped.Stop();
    Vector3 where = node->localPosition();
    Frames(10, 0.1f);
    EXPECT_EQ(node->localPosition(), where) << "a stopped tween leaves the transform where it was";

    // A destroyed transform ends the routine.
    TTask orphan(Auto::MoveTo(node, Vector3{9, 9, 9}, 1.0f));
    Engine::DestroyImmediate(node->gameObject());
    Frames(2, 0.1f);
    EXPECT_FALSE(orphan.Running());
}

TEST_F(AutoTest, WaveAndLoopFollowTheGameClock) {
    EXPECT_FLOAT_EQ(Auto::Wave(2.0f, 0, 10), 5.0f) << "starts at the middle";
    Frame(0.5f); // a quarter period
    EXPECT_NEAR(Auto::Wave(2.0f, 0, 10), 10.0f, 1e-4f);
    EXPECT_NEAR(Auto::Wave(2.0f, 0, 10, 0.5f), 0.0f, 1e-4f);
    EXPECT_NEAR(Auto::Wave(2.0f, Vector3{0, 0, 0}, Vector3{2, 4, 6}).z, 6.0f, 1e-4f);
    EXPECT_NEAR(Auto::Loop(2.0f, 0, 10), 2.5f, 1e-4f);
    Frame(2.0f); // a period later, the same phase
    EXPECT_NEAR(Auto::Loop(2.0f, 0, 10), 2.5f, 1e-3f);
    EXPECT_NEAR(Auto::Loop(2.0f, 0, 10, 0.25f), 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Auto::Wave(0.0f, 0, 10), 5.0f) << "no period: the middle value";
}

} // namespace
