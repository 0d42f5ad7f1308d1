// Tracking records of interstitial and rewarded-video attempts, ad impressions, banners and the
// promotion of the maker's other apps. Property names are what the ad policy, the statistics and
// the analytics trackers read.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/track/TrackEvent.h"
#include "core/track/TrackEventType.h"

namespace Orvane::Track {

/// Raised when a screen opens or has just closed; the ad policy shows or hides the banner.
class CheckBannerTrackEvent : public TrackEvent {
public:
    std::string UIName;
    CheckBannerTrackEvent() : TrackEvent(TrackEventType::CheckBanner) {}
    ORVANE_TRACK_PROPERTIES(CheckBannerTrackEvent, UIName)
};

/// A banner was shown. LevelName: "level_" and the unit's 1-based place among the configured
/// banner units (0 when absent).
class BannerAdTrackEvent : public TrackEvent {
public:
    std::string AdUnitId;
    std::string LevelName;
    BannerAdTrackEvent() : TrackEvent(TrackEventType::BannerAd) {}
    ORVANE_TRACK_PROPERTIES(BannerAdTrackEvent, AdUnitId, LevelName)
};

} // namespace Orvane::Track

enum class InterstitialNotShowReason : int32_t { None = 0, Level = 1, Interval = 2, Remove = 3, NoFill = 4 };

enum class InterstitialAdFrom : int32_t {
    LevelSucc = 0,
    LevelFailTimeout = 1,
    LevelFailOutOfCell = 2,
    LevelQuit = 3,
    InLevel = 4,
    PKLevelFinish = 5,
};

/// One finished interstitial attempt. ShowTime: trusted-clock UTC milliseconds at its start.
class InterstitialAdTrackEvent : public Orvane::Track::TrackEvent {
public:
    std::string NetworkName;
    bool IsShow = false;
    InterstitialNotShowReason NotShowReason = InterstitialNotShowReason::None;
    int64_t ShowTime = 0;
    InterstitialAdFrom From = InterstitialAdFrom::LevelSucc;
    InterstitialAdTrackEvent() : TrackEvent(TrackEventType::InterstitialAd) {}
    ORVANE_TRACK_PROPERTIES(InterstitialAdTrackEvent, NetworkName, IsShow, NotShowReason, ShowTime, From)
};

/// One ended rewarded-video show. Times are trusted-clock UTC milliseconds; earnedRewardTime is 0
/// when the reward was not earned.
class RewardedAdTrackEvent : public Orvane::Track::TrackEvent {
public:
    std::string NetworkName;
    int64_t ShowTime = 0;
    int64_t earnedRewardTime = 0;
    RewardedAdTrackEvent() : TrackEvent(TrackEventType::RewardedAd) {}
    ORVANE_TRACK_PROPERTIES(RewardedAdTrackEvent, NetworkName, ShowTime, earnedRewardTime)
};

/// A successful ad impression, with the mediation service's impression data as delivered.
class AdImpressionDataTrackEvent : public Orvane::Track::TrackEvent {
public:
    nlohmann::ordered_json Data;
    AdImpressionDataTrackEvent() : TrackEvent(TrackEventType::AdImpressionData) {}
    ORVANE_TRACK_PROPERTIES(AdImpressionDataTrackEvent, Data)
};

// The cross-promotion records belong to the core library but stand outside its namespace.

class CrossPromotionUpdateServerInfoFinishedTrackEvent : public Orvane::Track::TrackEvent {
public:
    CrossPromotionUpdateServerInfoFinishedTrackEvent()
        : TrackEvent(Orvane::Track::TrackEventType::CrossPromotionUpdateServerInfoFinished) {}
};

class CrossPromotionMainImpressionTrackEvent : public Orvane::Track::TrackEvent {
public:
    std::string AppName;
    std::string AdName;
    CrossPromotionMainImpressionTrackEvent()
        : TrackEvent(Orvane::Track::TrackEventType::CrossPromotionMainImpression) {}
    ORVANE_TRACK_PROPERTIES(CrossPromotionMainImpressionTrackEvent, AppName, AdName)
};

class CrossPromotionMainClickTrackEvent : public Orvane::Track::TrackEvent {
public:
    std::string AppName;
    std::string AdName;
    CrossPromotionMainClickTrackEvent() : TrackEvent(Orvane::Track::TrackEventType::CrossPromotionMainClick) {}
    ORVANE_TRACK_PROPERTIES(CrossPromotionMainClickTrackEvent, AppName, AdName)
};

/// The slots of the level-clear promotion bar, in slot order.
class CrossPromotionClearImpressionTrackEvent : public Orvane::Track::TrackEvent {
public:
    std::vector<std::string> AppNames;
    std::vector<std::string> AdNames;
    CrossPromotionClearImpressionTrackEvent()
        : TrackEvent(Orvane::Track::TrackEventType::CrossPromotionClearImpression) {}
    ORVANE_TRACK_PROPERTIES(CrossPromotionClearImpressionTrackEvent, AppNames, AdNames)
};

class CrossPromotionClearClickTrackEvent : public Orvane::Track::TrackEvent {
public:
    std::string AppName;
    std::string AdName;
    /// The 0-based slot on the level-clear bar.
    int32_t AdPos = 0;
    CrossPromotionClearClickTrackEvent() : TrackEvent(Orvane::Track::TrackEventType::CrossPromotionClearClick) {}
    ORVANE_TRACK_PROPERTIES(CrossPromotionClearClickTrackEvent, AppName, AdName, AdPos)
};
