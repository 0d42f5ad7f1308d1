// The tip shown over a duel booster button when coins are short; it goes when its animation ends.
#pragma once
#include "engine/Animator.h"
#include "engine/Component.h"

class PKHintItemCoinTip : public Engine::Cloneable<PKHintItemCoinTip, Engine::Component>,
                          public Engine::AnimationEventReceiver {
public:
    /// The end event of the tip's animation: destroys the tip's own object.
    void OnCoinNotEnoughTipAnimComplete();
    void OnAnimationEvent(const Engine::AnimationEvent& e) override;
};
