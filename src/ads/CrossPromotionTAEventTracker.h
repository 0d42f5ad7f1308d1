// CrossPromotionTAEventTracker: forwards the promotion records of the tracking bus to analytics.
#pragma once
#include "core/track/TrackEvent.h"

class CrossPromotionTAEventTracker {
public:
    /// Subscribes the four listeners at Low priority (again: kept once).
    void RegisterEvents();
    void Init() { RegisterEvents(); }

    void OnCrossPromotionMainImpression(const Orvane::Track::TrackEvent& e);
    void OnCrossPromotionMainClick(const Orvane::Track::TrackEvent& e);
    void OnCrossPromotionClearImpression(const Orvane::Track::TrackEvent& e);
    void OnCrossPromotionClearClick(const Orvane::Track::TrackEvent& e);
};
