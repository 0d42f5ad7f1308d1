// Receiver of animation events that plays a sound.
#pragma once
#include <string>

#include "engine/Component.h"

class PlaySoundInAnimEvent : public Engine::Cloneable<PlaySoundInAnimEvent, Engine::Component> {
public:
    bool isActive = true;
    void PlaySoundEffect(const std::string& resName);
};
