// The ad policy: decides the banner when a screen opens or closes, and shows rewarded videos
// (least form: what start-up and the clear screens need of it).
#pragma once
#include <functional>

#include "core/track/RewardTrackEvents.h"
#include "core/track/TrackEventMng.h"
#include "core/track/TrackEventType.h"
#include "engine/Task.h"

class AdLogic {
public:
    /// Banner checks heard.
    int handled = 0;
    /// Listens for banner checks first.
    void Init();
    void OnCheckBanner(const Orvane::Track::TrackEvent&) { ++handled; }

    /// Shows a rewarded video for `from`; true only when it was watched to the end. Without a
    /// back-end no video is ever ready.
    Engine::Task<bool> WatchRV(RewardedAdFrom from);
    /// The ad back-end's rewarded show (installed with the back-end; tests install their own).
    static inline std::function<Engine::Task<bool>(RewardedAdFrom)> ShowRewarded;
};
