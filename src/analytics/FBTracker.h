// The social service's app events: activation on each open and return, and each new level.
#pragma once
#include <string>

#include "core/track/TrackEvent.h"

class FBTracker {
public:
    using TrackEvent = Orvane::Track::TrackEvent;

    /// Starts the service (activating the app when it reports itself ready), then subscribes at once.
    void Init();
    void InitFB();
    void RegisterEvents();

    /// Activates the app when the service is initialised.
    void OnAppOpen(const TrackEvent& e);
    void OnEnterForeground(const TrackEvent& e);
    void OnLevelUp(const TrackEvent& e);

    /// Nothing in the game calls it.
    void LogSpendCreditsEvent(const std::string& type, const std::string& param, int cash);
};
