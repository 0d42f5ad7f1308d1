// DispatchEventInAnimEvent: bus events from clips.
#include "ui/DispatchEventInAnimEvent.h"

#include "core/event/YarvEventManager.h"

// Forwards an animation event whose function is "DispatchEvent" to the event bus, using its string
// parameter as the message name, and ignores others.
void DispatchEventInAnimEvent::DispatchEvent(const std::string& eventName) {
    Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(eventName);
}

void DispatchEventInAnimEvent::OnAnimationEvent(const Engine::AnimationEvent& e) {
    if (e.functionName == "DispatchEvent") DispatchEvent(e.stringParameter);
}
