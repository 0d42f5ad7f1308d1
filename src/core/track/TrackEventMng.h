// The tracking bus: tracking records handed to listeners by event type, High priority first.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/event/BoundHandler.h"
#include "core/track/TrackEvent.h"
#include "engine/Singleton.h"

namespace Orvane::Track {

/// A listener: a receiver's method taking the record.
using TrackEventListener = BoundHandler<const TrackEvent&>;

/// Main thread only. Types are compared exactly.
class TrackEventMng : public Engine::Singleton<TrackEventMng> {
public:
    enum class Priority { Low = 0, High = 1 };

    /// High puts the listener first, Low last; a listener already registered for the type keeps
    /// its place whatever the priority given now.
    void AddEventListener(std::string_view type, TrackEventListener listener, Priority priority = Priority::Low);
    /// Removes the listener from the type's list, if there; the list stays, even when empty.
    void RemoveEventListener(std::string_view type, const TrackEventListener& listener);
    /// Calls every listener of the record's type in order; true when the type has a list (even
    /// an empty one). A listener's error stops the dispatch and propagates; so does a change to
    /// this type's list made by its own listeners during the dispatch.
    bool DispatchEvent(const TrackEvent& record);
    /// Forgets every list of every type.
    void RemoveAllEventListener();

private:
    struct ListenerList {
        std::vector<TrackEventListener> listeners;
        uint64_t version = 0; // bumped by every change, to detect changes during a dispatch
    };
    // Shared, so that a dispatch keeps its list alive when every list is forgotten meanwhile.
    std::map<std::string, std::shared_ptr<ListenerList>, std::less<>> listenerList;
};

} // namespace Orvane::Track
