// Analytics user properties kept in step with the player's records and statistics.
#pragma once
#include "core/track/TrackEvent.h"

class FirebasePropertyTracker {
public:
    using TrackEvent = Orvane::Track::TrackEvent;

    /// Subscribes on every store; without a ready service the wrapper drops what is sent.
    void Init();
    void RegisterEvents();

    void OnIAPBuySucc(const TrackEvent& e);
    void OnInterstitialAd(const TrackEvent& e);
    void OnRewardedAdReward(const TrackEvent& e);
    void OnShuffle(const TrackEvent& e);
    void OnHint(const TrackEvent& e);
    void OnFreeze(const TrackEvent& e);
    void OnAddTime(const TrackEvent& e);
    void OnStorm(const TrackEvent& e);
    void OnSetBought(const TrackEvent& e);
    void OnSetRemoveAd(const TrackEvent& e);
    void OnSetRated(const TrackEvent& e);
    void OnSetNotification(const TrackEvent& e);
    void OnLevelUp(const TrackEvent& e);
    void OnPlayerInit(const TrackEvent& e);
};
