/*
 * Drives tweens through fixed frame steps and compares the value, callbacks and state after each
 * stretch with numbers worked out by hand. Most tweens get a getter and a setter over a local
 * variable, so a test watches that variable while frames advance the tween; the transform
 * shortcuts work on a node the fixture makes. Tweens hold references to test locals, so each has
 * to end or be killed before those locals go. The default ease is static state shared by all
 * tests, and the fixture puts it back around every test.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/tween/TweenManager.h"
#include "core/tween/TweenShortcuts.h"
#include "core/tween/Tweens.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

using namespace Tweening;
using Engine::Vector3;

namespace {

class TweenTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        node = Engine::GameObject::Create("Node")->transform();
        // Set before and after each test, because one test switches the static default to Linear
        // and later expectations are computed with OutQuad.
        Tweens::defaultEaseType = Ease::OutQuad;
    }
    void TearDown() override {
        Tweens::defaultEaseType = Ease::OutQuad;
        EngineTest::TearDown();
    }
    // Points into the scene, not owned here. It dangles once a test destroys the node's object, so
    // only tween handles may be used after that.
    Engine::Transform* node = nullptr;
};

constexpr Ease kEases[] = {Ease::Linear,  Ease::InSine, Ease::OutSine,   Ease::InOutSine, Ease::OutQuad,
                           Ease::InOutCubic, Ease::InBack, Ease::OutBack, Ease::InOutBack, Ease::OutBounce,
                           Ease::Flash};

TEST_F(TweenTest, ValueTweensReachTheirEndOnTimeWithEveryEase) {
    for (Ease ease : kEases) {
        // Every ease must map 0 to 0 and 1 to 1, even those that leave that range in between.
        // Flash passes here because its default count ends at the target.
        EXPECT_NEAR(Evaluate(ease, 0), 0.0f, 1e-6f) << static_cast<int>(ease);
        EXPECT_NEAR(Evaluate(ease, 1), 1.0f, 1e-6f) << static_cast<int>(ease);
        // Starts away from zero, so the run from 2 to 7.5 also shows that the getter supplies the
        // start value.
        float value = 2.0f;
        int completions = 0;
        auto t = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 7.5f, 1.0f);
        t->SetEase(ease)->OnComplete([&] { ++completions; });
        // Nine steps of 0.1 cover 0.9 of the 1 s duration, so the tween has to be short of its end
        // here and reach it with the tenth step.
        Frames(9, 0.1f);
        EXPECT_NE(value, 7.5f) << static_cast<int>(ease) << ": first advanced in the frame after it was made";
        EXPECT_TRUE(t->IsPlaying());
        Frame(0.1f);
        // Exact comparison on purpose: the last step has to write the end value itself, not a sum
        // that carries the rounding of ten steps.
        EXPECT_EQ(value, 7.5f) << static_cast<int>(ease);
        EXPECT_EQ(completions, 1);
        // Further frames show that completion fires once. The tween must also be inactive before
        // the iteration ends, since its lambdas refer to the loop's own locals.
        Frames(3, 0.1f);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(t->IsActive());
    }
    // The Back eases overshoot: OutBack runs past the end before settling, and InBack first dips
    // below the start. Clamping the eased value to 0..1 would break both.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 1.0f, 2), 0.0f) << "an even number of flashes ends at the start";
}

TEST_F(TweenTest, DefaultEaseDelayTimeScaleAndUpdates) {
    float value = 0;
    int updates = 0, starts = 0;
    auto t = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    t->SetDelay(0.5f)->OnStart([&] { ++starts; })->OnUpdate([&] { ++updates; });
    t->timeScale = 2; // the delay counts tween time too: 0.25 s of frames
    // Two frames give 0.2 s, or 0.4 s of tween time at scale 2, still inside the 0.5 s delay, so
    // OnStart must not have run.
    Frames(2, 0.1f);
    EXPECT_EQ(starts, 0);
    // Tween time is now 0.6 s: 0.5 s of delay is used up and the remaining 0.1 s is already played
    // in this same frame, hence the value at 0.1.
    Frame(0.1f);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(value, Evaluate(Ease::OutQuad, 0.1f), 1e-5f) << "OutQuad unless set";
    // Four frames add 0.8 s of tween time, which puts the position at 0.9 of 1 s. The next frame
    // passes the end and is cut to it.
    Frames(4, 0.1f);
    EXPECT_LT(value, 1.0f);
    Frame(0.1f);
    EXPECT_EQ(value, 1.0f);
    // Frames 3 to 8 count: the one that ends the delay, the four after it and the one that
    // finishes. Frames spent in the delay give no update.
    EXPECT_EQ(updates, 6);

    // Set before the tween is made, as the tween gets no ease of its own. With OutQuad the value
    // after 0.3 s would be 5.1 rather than the 3 expected below.
    Tweens::defaultEaseType = Ease::Linear;
    int counter = 0;
    auto count = Tweens::To([&] { return counter; }, [&](int v) { counter = v; }, 10, 1.0f);
    Frames(3, 0.1f);
    EXPECT_EQ(counter, 3);
    Frames(7, 0.1f);
    EXPECT_EQ(counter, 10);
}

TEST_F(TweenTest, KillStopsWhereItStandsAndCompleteJumpsToTheEnd) {
    float value = 0;
    bool completed = false;
    auto t = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f);
    t->OnComplete([&] { completed = true; });
    // Taken while the tween still runs, to show that a waiter is not left hanging when the tween
    // is killed before its end.
    auto done = t->AsyncWaitForCompletion();
    Frames(3, 0.1f);
    t->Kill();
    float at = value;
    Frames(10, 0.1f);
    EXPECT_EQ(value, at);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(done.IsCompleted()) << "awaiters are released by a kill too";

    bool quiet = true;
    auto u = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 20.0f, 1.0f);
    u->OnComplete([&] { quiet = false; })->OnUpdate([&] { quiet = false; });
    // A frame of zero length lets the tween enter the manager's update without moving on. It may
    // fire OnUpdate, so the flag is set again afterwards and judges Complete alone.
    Frame(0.0f);
    quiet = true;
    u->Complete(false);
    EXPECT_EQ(value, 20.0f);
    EXPECT_TRUE(quiet) << "completed without callbacks";
    EXPECT_TRUE(u->IsComplete());

    // By target.
    auto m1 = DOLocalMove(node, Vector3{1, 0, 0}, 1.0f);
    auto m2 = DOScale(node, 2.0f, 1.0f);
    Frame(0.1f);
    // The count covers both tweens, which are tied to the node through the shortcuts that made
    // them.
    EXPECT_EQ(DOKill(node), 2);
    EXPECT_FALSE(m1->IsActive());
    // Nothing is left to kill, which gives 0 and no error.
    EXPECT_EQ(Tweens::Kill(node, true), 0);
    auto m3 = DOLocalMoveY(node, 5.0f, 1.0f);
    // No frame has run since this tween was made, so the node's y can reach 5 only through the
    // jump that the second argument asks for.
    EXPECT_EQ(Tweens::Kill(node, true), 1);
    EXPECT_FLOAT_EQ(node->localPosition().y, 5.0f) << "killed with complete: at its end";
}

// Resulting timeline: "start" at 0, a from 0 to 0.5, a gap to 0.7, "mid" at 0.7, b from 0.7 to
// 1.2. The inserted tween sits at 0.1 to 0.2 and does not lengthen the whole.
TEST_F(TweenTest, SequencesLayOutTweensAndCallbacksOnOneTimeline) {
    std::vector<std::string> events;
    float a = 0, b = 0;
    auto ta = Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.5f);
    auto tb = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.5f);
    ta->SetEase(Ease::Linear)->OnComplete([&] { events.push_back("a"); });
    tb->SetEase(Ease::Linear)->OnComplete([&] { events.push_back("b"); });
    auto seq = Tweens::Sequence();
    seq->AppendCallback([&] { events.push_back("start"); })
        ->Append(ta)
        ->AppendInterval(0.2f)
        ->AppendCallback([&] { events.push_back("mid"); })
        ->Append(tb)
        ->Insert(0.1f, Tweens::To([] { return 0.0f; }, [&](float) {}, 1.0f, 0.1f)->OnComplete([&] {
            events.push_back("inserted");
        }))
        ->OnComplete([&] { events.push_back("end"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 1.2f);
    auto awaited = seq->AsyncWaitForCompletion();
    Frames(3, 0.1f);
    // At 0.3 s, a is 0.3 / 0.5 = 0.6 of the way. Linear ease is set on both tweens to keep these
    // sums plain.
    EXPECT_NEAR(a, 0.6f, 1e-5f);
    EXPECT_EQ(b, 0.0f) << "b waits for its place";
    Frames(5, 0.1f);
    EXPECT_EQ(a, 1.0f);
    // At 0.8 s, b has run for 0.1 of its 0.5 s, which is 0.2. Had it also been advanced on its
    // own, it would be finished by now.
    EXPECT_NEAR(b, 0.2f, 1e-4f);
    Frames(5, 0.1f);
    EXPECT_EQ(b, 1.0f);
    // Order follows the timeline and not the order of the calls: "inserted" was added last but
    // ends at 0.2, before a ends at 0.5.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "inserted", "a", "mid", "b", "end"}));
    EXPECT_TRUE(awaited.IsSucceeded());

    // A tween that ends with its sequence completes, though its start plus its length differs from
    // the sequence's end by a rounding.
    bool lastEnded = false;
    // Roughly 0.9, so this tween ends near 1.5 and alone sets the sequence's end, the other one
    // stopping at 1.2. The 2 s of frames below go well past it.
    const float at = 0.3f + (1.2f - 0.6f);
    auto s1 = Tweens::Sequence();
    s1->Insert(0, Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.2f))
        ->Insert(at, Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.6f)->OnComplete([&] { lastEnded = true; }));
    Frames(40, 0.05f);
    EXPECT_FALSE(s1->IsActive());
    EXPECT_TRUE(lastEnded);

    // Join runs alongside; killing the sequence stops what it holds, without its ending.
    node->setLocalPosition({0, 0, 0});
    auto s2 = Tweens::Sequence();
    auto move = DOLocalMove(node, Vector3{1, 0, 0}, 1.0f);
    auto scale = DOScale(node, 3.0f, 1.0f);
    bool ended = false;
    s2->Append(move)->Join(scale)->OnComplete([&] { ended = true; });
    Frames(3, 0.1f);
    EXPECT_GT(node->localPosition().x, 0.0f);
    EXPECT_GT(node->localScale().x, 1.0f);
    s2->Kill();
    EXPECT_FALSE(move->IsActive());
    Vector3 where = node->localPosition();
    Frames(10, 0.1f);
    EXPECT_EQ(node->localPosition(), where);
    EXPECT_FALSE(ended);
    // The tween was ended by the kill of its sequence above, so it can't be placed on another
    // timeline.
    EXPECT_THROW(Tweens::Sequence()->Append(move), std::logic_error) << "a finished tween cannot join";
}

TEST_F(TweenTest, TransformShortcutsShakesAndPaths) {
    // A start away from the origin tells a return to the starting place from a reset to zero.
    node->setLocalPosition({1, 1, 1});
    auto shake = DOShakePosition(node, 0.5f, 2.0f, 10, 90, false, true);
    bool moved = false;
    for (int i = 0; i < 4; ++i) {
        Frame(0.1f);
        // Gathered over four frames, because a single sample of a shake may happen to lie at the
        // start. These 0.4 s stay within the 0.5 s of the shake.
        moved = moved || !(node->localPosition() == Vector3{1, 1, 1});
    }
    EXPECT_TRUE(moved);
    Frames(3, 0.1f);
    // Exact again: after the shake the node is put back, with no offset left over.
    EXPECT_EQ(node->localPosition(), (Vector3{1, 1, 1}));

    node->setPosition({0, 0, 0});
    auto path = DOPath(node, {Vector3{1, 0, 0}, Vector3{1, 1, 0}, Vector3{2, 1, 0}}, 1.0f, PathType::CatmullRom);
    // With linear ease, half the time means half the length, which the next check relies on.
    path->SetEase(Ease::Linear);
    Frames(5, 0.1f);
    // The straight legs from the origin add up to 3, so 1.5 along them is (1, 0.5, 0). The
    // tolerance leaves room for the curve, which bends away from those legs.
    EXPECT_NEAR((node->position() - Vector3{1, 0.5f, 0}).Magnitude(), 0.0f, 0.15f) << "halfway along by length";
    Frames(6, 0.1f);
    EXPECT_EQ(node->position(), (Vector3{2, 1, 0}));
    // A cubic Bezier segment needs two control points and an end, so a single point can't form
    // one.
    EXPECT_THROW(DOPath(node, {Vector3{1, 0, 0}}, 1.0f, PathType::CubicBezier), std::invalid_argument);

    auto rotate = DOLocalRotate(node, Vector3{0, 90, 0}, 0.3f);
    Frames(5, 0.1f);
    EXPECT_NEAR(node->localEulerAngles().y, 90.0f, 1e-3f);

    // A destroyed transform kills its tweens.
    auto orphan = DOMove(node, Vector3{5, 5, 5}, 1.0f);
    Engine::DestroyImmediate(node->gameObject());
    Frames(2, 0.1f);
    EXPECT_FALSE(orphan->IsActive());
    // Ending by loss of the target counts as a kill and not as a completion, so code that checks
    // IsComplete can tell the two apart.
    EXPECT_FALSE(orphan->IsComplete());
}

TEST_F(TweenTest, DestroyingTheRootObjectKillsEveryTween) {
    float value = 0;
    auto t = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    auto* root = Engine::Scene::Instance().FindRoot(TweenManager::RootObjectName);
    ASSERT_NE(root, nullptr);
    // An empty builder makes the loaded scene bring nothing of its own, so whatever is found
    // afterwards has outlived the load.
    Engine::Scene::Instance().SetSceneBuilder(0, [] {});
    Engine::Scene::Instance().LoadScene(0);
    Frames(2, 0.1f);
    EXPECT_TRUE(t->IsActive()) << "the service survives scene loads";
    Engine::DestroyImmediate(root);
    // Checked with no frame in between: destroying the root has to end the tweens and drop the
    // manager at once.
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(TweenManager::Exists());
}

} // namespace
