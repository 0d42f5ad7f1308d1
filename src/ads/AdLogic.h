// The ad policy: the interstitial gates and the remove-ads offer after them, the rewarded-video
// entry of every video button with its notices and daily cap, the free coins of the shop's video,
// and the banner decision on every screen change.
#pragma once
#include <cstdint>
#include <functional>

#include "core/track/AdTrackEvents.h"
#include "core/track/RewardTrackEvents.h"
#include "core/track/TrackEventMng.h"
#include "core/track/TrackEventType.h"
#include "core/util/SeamLink.h"
#include "engine/Task.h"
#include "play/ctrl/LevelServices.h"

namespace Orvane::UI {
class BaseUI;
}

class AdLogic : public ILevelAds {
public:
    /// Trusted-clock UTC ms of the last interstitial request that passed the gates; 0 at start.
    int64_t lastShowInterstitialTime = 0;
    /// Whether the latest interstitial request showed an ad.
    bool IsInterstitialShowed = false;
    InterstitialNotShowReason interstitialNotShowReason = InterstitialNotShowReason::None;
    /// Base of the in-level interstitial spacing; reset by the level controller at each start.
    int64_t lastMatchShowInterstitialTime = 0;

    /// Listens for banner checks first.
    void Init();

    // ---- interstitials ----
    /// Exactly one "InterstitialAd" record per request; completes after the ad and any remove-ads
    /// offer that followed it have closed.
    Engine::Task<bool> ShowInterstitial(InterstitialAdFrom from) override;
    /// The gates (level, remove-ads, spacing) and the show, without record or offer.
    Engine::Task<bool> InnerShowInterstitial();
    Engine::Task<bool> MatchShowInterstitial();
    Engine::Task<bool> MatchInnerShowInterstitial();
    void SetMatchShowInterstitialTime(int64_t time) override { lastMatchShowInterstitialTime = time; }

    // ---- rewarded videos ----
    /// The entry of every video button: the offline and nothing-ready notices, then the show.
    /// True when the reward was earned.
    Engine::Task<bool> WatchRV(RewardedAdFrom from);
    /// The show and its consequences (record, daily count, free coins), without the notices.
    Engine::Task<bool> ShowRewarded(RewardedAdFrom from);
    bool IsRVAvailable();
    /// Today's count is below today's cap.
    bool CanWatchRV();
    /// CanWatchRV, coins below the in-play limit and a video ready.
    bool CanWatchRVInGame();
    /// The free coins of a placement (only the shop's video gives any).
    int CalcRVCash(RewardedAdFrom from);
    static int GetShowCountByLevel(int level);
    int GetTodayWatchedCount();
    void AddTodayWatchedCount();
    /// Starts a new count when the trusted local day differs from the count's day.
    void UpdateTodayWatchedData();
    static bool IsOnlyBuyRemoveAd();
    static bool IsBoughtExceptOnlyRemoveAd();

    // ---- banner ----
    void OnCheckBanner(const Orvane::Track::TrackEvent& record);
    bool IsShowBannerAtUIStack();
    bool canShowBanner();
    bool ProcessBlockAdUIBanner(Orvane::UI::BaseUI*) { return false; }
    /// The decision has no effect: the banner is never driven from here.
    void showBanner() {}
    void hideBanner() {}
    /// Banner checks heard, and the decisions taken.
    int handled = 0;
    int bannerShows = 0;
    int bannerHides = 0;
};

/// The ad back-end's rewarded video (attached with the back-end; tests attach their own).
class IRewardedShow {
public:
    virtual ~IRewardedShow() = default;
    virtual bool IsRewardedAvailable() = 0;
    /// True only when the video was watched to the end.
    virtual Engine::Task<bool> ShowRewarded(RewardedAdFrom from) = 0;
};
/// Without a back-end no video is ever ready.
using RewardedShow = SeamLink<IRewardedShow>;

/// The shop's remove-ads offer after an interstitial.
class IRemoveAdOffer {
public:
    virtual ~IRemoveAdOffer() = default;
    /// Opens the offer when its own rules allow; true when it opened, and then `onClose` runs once
    /// when its dialog closes.
    virtual bool ActionShow(std::function<void()> onClose) = 0;
};
/// Without the shop nothing opens.
using RemoveAdOffer = SeamLink<IRemoveAdOffer>;
