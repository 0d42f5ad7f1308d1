// A reward chest or box of the presentation: it flies in along an arc, lands and opens.
#pragma once
#include <functional>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "home/RewardContainerAnimator.h"
#include "home/RewardData.h"

class RewardContainer : public Engine::Cloneable<RewardContainer>, public Engine::AnimationEventReceiver {
public:
    Engine::Ref<RewardContainerAnimator> anim;
    /// Run when the open animation shows the rewards.
    std::function<void()> openContainerAction;
    ChestType type = ChestType::Common;

    /// Placed at (fPos, 0) in the world with scale `fScale`; the open action goes to the relay.
    void init(ChestType cType, Engine::Vector2 fPos, float fScale);
    /// Boxes are the kinds below 6; they sound like gifts, the others like chests.
    bool isBox() const { return static_cast<int>(type) < 6; }
    /// Flies to its parent's position along an arc while growing to scale one.
    Engine::Task<void> moveToPos(float moveTime);
    /// Plays the open state; ends one frame later.
    Engine::Task<void> openRewards();
    void playOpenSound();
    void playJumpSound();

    void OnAnimationEvent(const Engine::AnimationEvent& e) override;
    void RemapReferences(const Engine::CloneMap& map) override { anim = map.Map(anim.get()); }
};
