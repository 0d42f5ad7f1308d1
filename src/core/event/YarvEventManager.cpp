// The event bus: registration lists per name, a snapshot per send, lazy removal of empty entries.
#include "core/event/YarvEventManager.h"

#include <algorithm>

namespace Orvane::EventManager {

void YarvEventManager::RegisterEventMessage(std::string_view eventName, YarvEventHandle handle) {
    auto it = eventCallback.find(eventName);
    if (it == eventCallback.end()) it = eventCallback.emplace(std::string(eventName), std::vector<YarvEventHandle>{}).first;
    if (handle) it->second.push_back(std::move(handle));
}

void YarvEventManager::UnRegisterEventMessage(std::string_view eventName, const YarvEventHandle& handle) {
    auto it = eventCallback.find(eventName);
    if (it == eventCallback.end()) return;
    auto& list = it->second;
    if (list.empty()) {
        eventCallback.erase(it);
        return;
    }
    auto last = std::find(list.rbegin(), list.rend(), handle);
    if (last != list.rend()) list.erase(std::next(last).base());
}

void YarvEventManager::SendEventMessage(std::string_view eventName, BaseEventParams* param) {
    auto it = eventCallback.find(eventName);
    if (it == eventCallback.end()) return;
    if (it->second.empty()) {
        eventCallback.erase(it);
        return;
    }
    // Handlers of destroyed receivers go first.
    std::erase_if(it->second, [](const YarvEventHandle& h) { return !h.Alive(); });
    // Handlers may change the bus (or reset it) while this send runs; they act on the next send.
    const std::vector<YarvEventHandle> handlers = it->second;
    for (const YarvEventHandle& handler : handlers) handler(param);
}

void YarvEventManager::UnRegisterAllEventMessage() { eventCallback.clear(); }

} // namespace Orvane::EventManager
