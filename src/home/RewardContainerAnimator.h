// The animation relay on a reward container: plays its appear and open states and passes the open
// animation's moment to show the rewards.
#pragma once
#include <functional>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Object.h"

class RewardContainerAnimator : public Engine::Cloneable<RewardContainerAnimator>,
                                public Engine::AnimationEventReceiver {
public:
    Engine::Ref<Engine::Animator> anim;
    int appearHash = 0;
    int openHash = 0;
    /// Run when the open animation reaches its reveal moment.
    std::function<void()> showRewardAction;

    void appearAnim();
    void openAnim();
    /// Animation hook: the rewards come out.
    void ShowRewards();
    /// Animation hook: nothing.
    void ShowRewardParticles() {}

    void OnAnimationEvent(const Engine::AnimationEvent& e) override;
    void RemapReferences(const Engine::CloneMap& map) override { anim = map.Map(anim.get()); }

protected:
    void Awake() override;
};
