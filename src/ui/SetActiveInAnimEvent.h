// Receiver of animation events that shows or hides a part of the animated object.
#pragma once
#include <string>

#include "engine/Animator.h"
#include "engine/Component.h"

/// Placed beside an animator; its events named "SetActive" show (int parameter 1) or hide (0) the
/// child at the string parameter's path, as a clip that animates a part's visibility would.
class SetActiveInAnimEvent : public Engine::Cloneable<SetActiveInAnimEvent, Engine::Component>,
                             public Engine::AnimationEventReceiver {
public:
    void OnAnimationEvent(const Engine::AnimationEvent& e) override;
};
