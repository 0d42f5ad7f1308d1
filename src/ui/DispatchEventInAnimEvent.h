// Receiver of animation events that sends a bus event.
#pragma once
#include <string>

#include "engine/Component.h"

class DispatchEventInAnimEvent : public Engine::Cloneable<DispatchEventInAnimEvent, Engine::Component> {
public:
    /// Sends `eventName` on the event bus without a payload.
    void DispatchEvent(const std::string& eventName);
};
