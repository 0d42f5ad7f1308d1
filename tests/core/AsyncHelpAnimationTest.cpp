// Awaiting animator states through AsyncHelp: the length over the speed, after two frames.
#include "core/flow/AsyncHelp.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class AsyncHelpAnimationTest : public TestSupport::EngineTest {};

TEST_F(AsyncHelpAnimationTest, AwaitedStateOfHalfASecondAtSpeedTwoEndsAQuarterSecondAfterTwoFrames) {
    auto* animator = GameObject::Create("Screen")->AddComponent<Animator>();
    animator->AddState("Idle", 1, true);
    animator->AddState("Open", 0.5f);
    animator->setSpeed(2);
    Frame(0.1f);
    auto task = AsyncHelp::PlayAnim(animator, "Open", true);
    Frame(0.1f);
    EXPECT_FALSE(task.IsCompleted());
    Frame(0.1f);
    double afterTwoFrames = Time::time();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Open"));
    while (!task.IsCompleted()) Frame(0.01f);
    double waited = Time::time() - afterTwoFrames;
    EXPECT_GE(waited, 0.25 - 1e-6);
    EXPECT_LT(waited, 0.26);
    EXPECT_NO_THROW(task.Result());

    // A state that is not current two frames later costs nothing more; speed 0 does not wait.
    auto wrong = AsyncHelp::PlayAnim(animator, "Missing", true);
    Frames(2, 0.1f);
    Frame(0.1f);
    EXPECT_TRUE(wrong.IsCompleted());
    animator->setSpeed(0);
    auto stalled = AsyncHelp::PlayAnim(animator, "Open", true);
    Frames(3, 0.1f);
    EXPECT_TRUE(stalled.IsCompleted());
}

TEST_F(AsyncHelpAnimationTest, AwaitingADestroyedAnimatorFails) {
    GameObject* go = GameObject::Create("Screen");
    auto* animator = go->AddComponent<Animator>();
    animator->AddState("Close", 1);
    auto task = AsyncHelp::PlayAnim(animator, "Close", true);
    DestroyImmediate(go);
    Frames(3);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

} // namespace
