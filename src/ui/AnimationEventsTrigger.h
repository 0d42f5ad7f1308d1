// Receiver of animation events that runs the owning screen's actions by index.
#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"

class AnimationEventsTrigger : public Engine::Cloneable<AnimationEventsTrigger, Engine::Component> {
public:
    /// Filled by the owning screen.
    std::vector<std::function<void()>> listAction;
    std::function<void()> completeAction;

    /// Runs action `index` when there is one; else nothing.
    void OnAnimationEventByIndex(int index);
    void OnAnimationCompleted();
};
