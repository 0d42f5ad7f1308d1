// Screens, app opens, levels and purchases as analytics events.
#pragma once
#include <string>

#include "core/track/TrackEvent.h"

class RemoteConfigFetchTrackEvent;

class FirebaseTracker {
public:
    using TrackEvent = Orvane::Track::TrackEvent;

    /// Subscribes, except on Amazon builds.
    void Init();
    void RegisterEvents();

    void OnScreen(const TrackEvent& e);
    void OnAppOpen(const TrackEvent& e);
    void OnEnterForeground(const TrackEvent& e);
    void OnLevelUp(const TrackEvent& e);
    void OnLevelStart(const TrackEvent& e);
    void OnLevelSucc(const TrackEvent& e);
    void OnIAPBuySucc(const TrackEvent& e);

    /// Senders nothing in the game calls.
    void LogSpendVirtualCurrency(const std::string& type, const std::string& param, int amount);
    void LogLevelCompleteMilestone();
    void LogRemoteConfigFetch(const RemoteConfigFetchTrackEvent& e);
};
