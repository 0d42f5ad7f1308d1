// Receiver of animation events that sends a bus event.
#pragma once
#include <string>

#include "engine/Animator.h"
#include "engine/Component.h"

/// Placed beside an animator; its events named "DispatchEvent" (with the event name as the string
/// parameter) send that event.
class DispatchEventInAnimEvent : public Engine::Cloneable<DispatchEventInAnimEvent, Engine::Component>,
                                 public Engine::AnimationEventReceiver {
public:
    /// Sends `eventName` on the event bus without a payload.
    void DispatchEvent(const std::string& eventName);
    void OnAnimationEvent(const Engine::AnimationEvent& e) override;
};
