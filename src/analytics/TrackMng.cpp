// TrackMng: the trackers' start.
#include "analytics/TrackMng.h"

TrackMng& TrackMng::Instance() {
    static TrackMng instance;
    return instance;
}

void TrackMng::Init() { ++initCount; }
