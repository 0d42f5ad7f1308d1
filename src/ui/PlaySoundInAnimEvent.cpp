// PlaySoundInAnimEvent: sounds from clips.
#include "ui/PlaySoundInAnimEvent.h"

#include "core/util/AudioMng.h"

// Plays the sound an animation event names, unless isActive is off; events with another function
// name are ignored.
void PlaySoundInAnimEvent::PlaySoundEffect(const std::string& resName) {
    if (isActive) AudioMng::Instance().PlaySound(resName, 0.02f);
}

void PlaySoundInAnimEvent::OnAnimationEvent(const Engine::AnimationEvent& e) {
    if (e.functionName == "PlaySoundEffect") PlaySoundEffect(e.stringParameter);
}
