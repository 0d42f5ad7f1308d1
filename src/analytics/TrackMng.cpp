// TrackMng: the trackers' start order, and the log of tracker faults.
#include "analytics/TrackMng.h"

#include "analytics/TrackerSubscription.h"

void TrackMng::Init() {
    // The country lookup of the ThinkingAnalytics helper starts here, not awaited.
    firebaseTracker.Init();
    firebasePropertyTracker.Init();
    firebaseCrashlyticsTracker.Init();
    fbTracker.Init();
    // While AppConfig::TAIsLog: the ThinkingAnalytics property tracker, then its event tracker.
    appsFlyerTracker.Init();
}

namespace Tracking {

void ReportTrackerFault(std::string_view tracker, const std::string& type, std::string_view what) {
    auto key = std::make_pair(std::string(tracker), type);
    if (!TrackMng::Instance().reportedFaults.insert(key).second) return;
    Engine::Debug::LogError(std::string(tracker) + " failed on \"" + type + "\": " + std::string(what));
}

} // namespace Tracking
