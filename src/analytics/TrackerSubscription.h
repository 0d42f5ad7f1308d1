// How trackers listen on the tracking bus: at Low priority, through a guard that keeps a fault of
// one tracker from stopping the game code that triggered the record or the listeners behind it.
#pragma once
#include <exception>
#include <string>
#include <string_view>

#include "core/track/TrackEvent.h"
#include "core/track/TrackEventMng.h"
#include "engine/Debug.h"

namespace Tracking {

using Orvane::Track::TrackEvent;

/// Logs a tracker's failed handling, once per tracker and record type.
void ReportTrackerFault(std::string_view tracker, const std::string& type, std::string_view what);

template <class T>
struct GuardedHandler {
    T* tracker;
    std::string_view trackerName;
    void (T::*method)(const TrackEvent&);

    void operator()(const TrackEvent& record) const {
        try {
            (tracker->*method)(record);
        } catch (const std::exception& e) {
            ReportTrackerFault(trackerName, record.Type(), e.what());
        } catch (...) {
            ReportTrackerFault(trackerName, record.Type(), "an unknown error");
        }
    }
};

/// Subscribes `method` of `tracker` for `type` at Low priority; a tracker already listening for the
/// type is not added again.
template <class T>
void Listen(T* tracker, std::string_view trackerName, std::string_view type, void (T::*method)(const TrackEvent&)) {
    Orvane::Track::TrackEventMng::Instance().AddEventListener(
        type, Orvane::Track::TrackEventListener(tracker, GuardedHandler<T>{tracker, trackerName, method}),
        Orvane::Track::TrackEventMng::Priority::Low);
}

/// The record as `R`, or null after logging `errorText` followed by the record's type.
template <class R>
const R* RecordAs(const TrackEvent& record, std::string_view errorText) {
    const R* typed = dynamic_cast<const R*>(&record);
    if (!typed) Engine::Debug::LogError(std::string(errorText) + record.Type());
    return typed;
}

} // namespace Tracking
