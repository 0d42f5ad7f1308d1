// Crash-report custom keys that say where the player was: table group, screen and level.
#pragma once
#include "core/track/TrackEvent.h"

class FirebaseCrashlyticsTracker {
public:
    using TrackEvent = Orvane::Track::TrackEvent;

    /// Subscribes, except on Amazon builds.
    void Init();
    void RegisterEvents();

    void OnAppOpen(const TrackEvent& e);
    void OnScreen(const TrackEvent& e);
    void OnLevelStart(const TrackEvent& e);
    /// Success and quit clear the level keys; a failed level keeps them.
    void OnLevelSucc(const TrackEvent& e);
    void OnLevelQuit(const TrackEvent& e);
};
