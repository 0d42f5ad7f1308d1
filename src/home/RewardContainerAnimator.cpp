// RewardContainerAnimator: state hashes and animation hooks.
#include "home/RewardContainerAnimator.h"

#include "engine/Debug.h"

// Plays the appear and open states by hash and runs showRewardAction when the animation raises
// ShowRewards. Awake must run before either state is played, since the hashes are 0 until then.
void RewardContainerAnimator::Awake() {
    appearHash = Engine::Animator::StringToHash("Base Layer.Appear");
    openHash = Engine::Animator::StringToHash("Base Layer.Open");
}

void RewardContainerAnimator::appearAnim() {
    // Starts from time 0, so calling it again replays the state from the beginning.
    if (anim) anim->Play(appearHash, 0, 0);
}

void RewardContainerAnimator::openAnim() {
    if (anim) anim->Play(openHash, 0, 0);
}

void RewardContainerAnimator::ShowRewards() {
    Engine::Debug::Log("<color=green>RewardContainerAnimator-->ShowRewards</color>");
    // Runs a copy, so the action may replace or clear showRewardAction while it runs.
    if (auto action = showRewardAction) action();
}

void RewardContainerAnimator::OnAnimationEvent(const Engine::AnimationEvent& e) {
    if (e.functionName == "ShowRewards") ShowRewards();
    else if (e.functionName == "ShowRewardParticles") ShowRewardParticles();
}
