// The tracking bus: ordered listener lists per type, with change detection during a dispatch.
#include "core/track/TrackEventMng.h"

#include <algorithm>
#include <stdexcept>

namespace Orvane::Track {

// Keeps one listener list per event type and calls a record's listeners in order, inside
// DispatchEvent, with no queue. Adding and removing edit the list and raise its version. A
// dispatch first drops dead listeners, then compares the version after each call.
void TrackEventMng::AddEventListener(std::string_view type, TrackEventListener listener, Priority priority) {
    auto it = listenerList.find(type);
    if (it == listenerList.end()) it = listenerList.emplace(std::string(type), std::make_shared<ListenerList>()).first;
    ListenerList& list = *it->second;
    // The list already exists by now, so even an empty listener makes later dispatches of this
    // type return true.
    if (!listener) return;
    if (std::find(list.listeners.begin(), list.listeners.end(), listener) != list.listeners.end()) return;
    // A, then B, both added as High run as B, A; both added as Low they run as A, B.
    if (priority == Priority::High)
        list.listeners.insert(list.listeners.begin(), std::move(listener));
    else
        list.listeners.push_back(std::move(listener));
    ++list.version;
}

void TrackEventMng::RemoveEventListener(std::string_view type, const TrackEventListener& listener) {
    auto it = listenerList.find(type);
    if (it == listenerList.end()) return;
    ListenerList& list = *it->second;
    auto found = std::find(list.listeners.begin(), list.listeners.end(), listener);
    if (found == list.listeners.end()) return;
    list.listeners.erase(found);
    ++list.version;
}

bool TrackEventMng::DispatchEvent(const TrackEvent& record) {
    auto it = listenerList.find(record.Type());
    if (it == listenerList.end()) return false;
    std::shared_ptr<ListenerList> list = it->second;
    // Listeners of destroyed receivers go first.
    if (std::erase_if(list->listeners, [](const TrackEventListener& l) { return !l.Alive(); }) > 0) ++list->version;
    // Read after the purge, whose own increment would otherwise look like a change made by the
    // first listener.
    const uint64_t version = list->version;
    for (size_t i = 0; i < list->listeners.size(); ++i) {
        TrackEventListener listener = list->listeners[i]; // the call may change the list
        listener(record);
        // If 3 was noted and a listener removes itself, the version is 4: that listener has had
        // the record, later ones have not.
        if (list->version != version)
            throw std::logic_error("The listeners of \"" + record.Type() + "\" changed during its dispatch");
    }
    return true;
}

// A dispatch under way sees no version change and still calls its remaining listeners.
void TrackEventMng::RemoveAllEventListener() { listenerList.clear(); }

} // namespace Orvane::Track
