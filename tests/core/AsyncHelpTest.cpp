#include <gtest/gtest.h>

#include "core/tween/AnimUtil.h"
#include "core/flow/AsyncHelp.h"
#include "core/flow/WaitUtilPredicate.h"
#include "engine/Animator.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

namespace {

class AsyncHelpTest : public TestSupport::EngineTest {
protected:
    Engine::Animator* MakeAnimator() {
        auto* go = Engine::GameObject::Create("Panel");
        auto* animator = go->AddComponent<Engine::Animator>();
        animator->AddState("Idle", 0, true);
        animator->AddState("Open", 1.0f);
        animator->AddState("Endless", std::numeric_limits<float>::infinity(), true);
        return animator;
    }
};

TEST_F(AsyncHelpTest, DelayCountsScaledGameTimeFromTheNextFrame) {
    auto zero = AsyncHelp::Delay(0);
    EXPECT_FALSE(zero.IsCompleted()) << "never inside the call";
    Frame();
    EXPECT_TRUE(zero.IsSucceeded());

    auto one = AsyncHelp::Delay(1);
    Engine::Time::setTimeScale(0);
    Frames(100, 0.1f);
    EXPECT_FALSE(one.IsCompleted()) << "frozen game time";
    Engine::Time::setTimeScale(1);
    Frames(9, 0.1f);
    EXPECT_FALSE(one.IsCompleted());
    Frame(0.1f);
    EXPECT_TRUE(one.IsSucceeded());

    auto nan = AsyncHelp::Delay(std::numeric_limits<float>::quiet_NaN());
    Frame();
    EXPECT_TRUE(nan.IsSucceeded()) << "a NaN length counts as 0";
}

TEST_F(AsyncHelpTest, WaitUntilChecksOncePerFrame) {
    int checks = 0;
    bool ready = true;
    auto wait = AsyncHelp::WaitUntil([&] { ++checks; return ready; });
    EXPECT_EQ(checks, 0);
    Frame();
    EXPECT_TRUE(wait.IsSucceeded()) << "an already true predicate completes at the first check";
    EXPECT_EQ(checks, 1);

    // The yield instruction also works in frame-stepped routines.
    ready = false;
    bool done = false;
    auto routine = [&]() -> Engine::Routine {
        co_yield WaitUtilPredicate([&] { return ready; });
        done = true;
    };
    Engine::StartCoroutine(routine());
    Frames(3);
    EXPECT_FALSE(done);
    EXPECT_TRUE(WaitUtilPredicate([&] { return ready; }).keepWaiting());
    ready = true;
    Frame();
    EXPECT_TRUE(done);
}

TEST_F(AsyncHelpTest, PlayAnimWaitsTheStateLengthOverTheSpeed) {
    struct Case { float speed; float gameSeconds; };
    for (Case c : {Case{2.0f, 0.5f}, Case{1.0f, 1.0f}, Case{0.0f, 0.0f}}) {
        Engine::EngineLoop::Reset();
        Engine::Animator* animator = MakeAnimator();
        animator->setSpeed(c.speed);
        Frame(0.1f);
        double start = Engine::Time::time();
        auto play = AsyncHelp::PlayAnim(animator, "Open", true);
        EXPECT_EQ(animator->PlayHistory().back(), "Open");
        Frames(2, 0.1f); // the two end-of-frame waits
        // The delay then runs from the second frame.
        StepUntil([&] { return play.IsCompleted(); }, 100, 0.1f);
        ASSERT_TRUE(play.IsSucceeded());
        double waited = Engine::Time::time() - start - 0.2;
        EXPECT_NEAR(waited, std::max(c.gameSeconds, 0.1f), 1e-4) << "speed " << c.speed;
    }
}

TEST_F(AsyncHelpTest, StateLengthIsZeroForAnotherStateOrAnEndlessOne) {
    Engine::Animator* animator = MakeAnimator();
    Frame();
    auto other = AnimUtil::GetStateLength(animator, "Open"); // "Idle" is current
    Frames(2);
    EXPECT_FLOAT_EQ(other.Result(), 0.0f);

    animator->Play("Open");
    auto full = AnimUtil::GetStateLength(animator, "Base Layer.Open");
    Frames(2);
    EXPECT_FLOAT_EQ(full.Result(), 1.0f) << "the full path names the state too";

    animator->Play("Endless");
    auto endless = AnimUtil::GetStateLength(animator, "Endless");
    Frames(2);
    EXPECT_FLOAT_EQ(endless.Result(), 0.0f);

    auto wrong = AsyncHelp::PlayAnim(animator, "NoSuchState", false);
    Frames(3);
    EXPECT_TRUE(wrong.IsSucceeded()) << "a wrong name costs two frames and a zero delay";

    auto gone = AsyncHelp::PlayAnim(animator, "Open", true);
    Engine::DestroyImmediate(animator);
    Frames(3);
    EXPECT_TRUE(gone.IsFaulted());
    EXPECT_THROW(gone.Result(), std::runtime_error);
}

} // namespace
