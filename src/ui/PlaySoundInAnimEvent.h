// Receiver of animation events that plays a sound.
#pragma once
#include <string>

#include "engine/Animator.h"
#include "engine/Component.h"

/// Placed beside an animator; its events named "PlaySoundEffect" (with the sound name as the string
/// parameter) play that sound.
class PlaySoundInAnimEvent : public Engine::Cloneable<PlaySoundInAnimEvent, Engine::Component>,
                             public Engine::AnimationEventReceiver {
public:
    bool isActive = true;
    void PlaySoundEffect(const std::string& resName);
    void OnAnimationEvent(const Engine::AnimationEvent& e) override;
};
