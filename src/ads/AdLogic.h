// The ad policy: decides the banner when a screen opens or closes, and shows rewarded videos
// (least form: what start-up and the clear screens need of it).
#pragma once
#include <functional>

#include "core/track/RewardTrackEvents.h"
#include "core/track/TrackEventMng.h"
#include "core/track/TrackEventType.h"
#include "core/util/SeamLink.h"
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
};

/// The ad back-end's rewarded show (attached with the back-end; tests attach their own).
class IRewardedShow {
public:
    virtual ~IRewardedShow() = default;
    /// True only when the video was watched to the end.
    virtual Engine::Task<bool> ShowRewarded(RewardedAdFrom from) = 0;
};
/// Without a back-end no video is ever ready.
using RewardedShow = SeamLink<IRewardedShow>;
