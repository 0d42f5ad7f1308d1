// The tracker registry: owns the trackers and starts them, once per run of the start sequence.
#pragma once
#include <set>
#include <string>
#include <utility>

#include "analytics/AppsFlyerTracker.h"
#include "analytics/FBTracker.h"
#include "analytics/FirebaseCrashlyticsTracker.h"
#include "analytics/FirebasePropertyTracker.h"
#include "analytics/FirebaseTracker.h"
#include "analytics/TAEventTracker.h"
#include "analytics/TAPropertyTracker.h"
#include "engine/Singleton.h"

class TrackMng : public Engine::Singleton<TrackMng> {
public:
    FirebaseTracker firebaseTracker;
    FirebasePropertyTracker firebasePropertyTracker;
    FirebaseCrashlyticsTracker firebaseCrashlyticsTracker;
    FBTracker fbTracker;
    AppsFlyerTracker appsFlyerTracker;
    TAPropertyTracker taPropertyTracker;
    TAEventTracker taEventTracker;

    /// Starts every tracker in the start order; waits for no service.
    void Init();

    /// Tracker and record type of each fault already logged.
    std::set<std::pair<std::string, std::string>> reportedFaults;

private:
    friend class Engine::Singleton<TrackMng>;
    TrackMng() = default;
};
