// The event bus: synchronous signals by name, each with an optional payload.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/event/BaseEventParams.h"
#include "core/event/BoundHandler.h"
#include "engine/Singleton.h"

namespace Orvane::EventManager {

/// A handler: a receiver's method taking the payload, which may be null.
using YarvEventHandle = BoundHandler<BaseEventParams*>;

/// Main thread only. Names are compared exactly.
class YarvEventManager : public Engine::Singleton<YarvEventManager> {
public:
    using EventMap = std::map<std::string, std::vector<YarvEventHandle>, std::less<>>;

    /// Appends the handler to the name's list; a handler registered twice runs twice. An absent
    /// handler only makes sure the name has an entry.
    void RegisterEventMessage(std::string_view eventName, YarvEventHandle handle);
    /// Removes the last registration of the handler under the name, if any.
    void UnRegisterEventMessage(std::string_view eventName, const YarvEventHandle& handle);
    /// Calls every handler of the name in registration order before it returns. The list is the
    /// one current when the send begins: handlers registered or removed meanwhile count from the
    /// next send. An error thrown by a handler stops the send and reaches the sender.
    void SendEventMessage(std::string_view eventName, BaseEventParams* param = nullptr);
    /// Forgets every handler of every name.
    void UnRegisterAllEventMessage();

    const EventMap& EventCallback() const { return eventCallback; }

private:
    EventMap eventCallback;
};

} // namespace Orvane::EventManager
