// Receiver of animation events that runs the owning screen's actions by index.
#pragma once
#include <functional>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"

/// Placed beside an animator; its events named "OnAnimationEventByIndex" (with the index as the int
/// parameter) and "OnAnimationCompleted" run the actions below.
class AnimationEventsTrigger : public Engine::Cloneable<AnimationEventsTrigger, Engine::Component>,
                               public Engine::AnimationEventReceiver {
public:
    /// Filled by the owning screen.
    std::vector<std::function<void()>> listAction;
    std::function<void()> completeAction;

    /// Runs action `index` when there is one; else nothing.
    void OnAnimationEventByIndex(int index);
    void OnAnimationCompleted();
    void OnAnimationEvent(const Engine::AnimationEvent& e) override;
};
