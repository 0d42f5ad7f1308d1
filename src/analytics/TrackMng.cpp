// TrackMng: the trackers' start order, and the log of tracker faults.
#include "analytics/TrackMng.h"

#include "analytics/TAHelp.h"
#include "analytics/TrackerSubscription.h"
#include "shell/AppConfig.h"

void TrackMng::Init() {
    // Runs detached, so the trackers start before an answer arrives.
    TAHelp::FetchCountryCode();
    firebaseTracker.Init();
    firebasePropertyTracker.Init();
    firebaseCrashlyticsTracker.Init();
    fbTracker.Init();
    if (AppConfig::TAIsLog) {
        taPropertyTracker.Init();
        taEventTracker.Init();
    }
    appsFlyerTracker.Init();
}

namespace Tracking {

void ReportTrackerFault(std::string_view tracker, const std::string& type, std::string_view what) {
    auto key = std::make_pair(std::string(tracker), type);
    // The key leaves out the error text, so after a tracker's first fault on a record type, later
    // ones stay silent even with a different message. This keeps a repeatedly failing handler from
    // flooding the log.
    if (!TrackMng::Instance().reportedFaults.insert(key).second) return;
    Engine::Debug::LogError(std::string(tracker) + " failed on \"" + type + "\": " + std::string(what));
}

} // namespace Tracking
