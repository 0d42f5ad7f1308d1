// The ad policy: decides the banner when a screen opens or closes (least form: what start-up needs of it).
#pragma once
#include "core/track/TrackEventMng.h"
#include "core/track/TrackEventType.h"

class AdLogic {
public:
    /// Banner checks heard.
    int handled = 0;
    /// Listens for banner checks first.
    void Init();
    void OnCheckBanner(const Orvane::Track::TrackEvent&) { ++handled; }
};
