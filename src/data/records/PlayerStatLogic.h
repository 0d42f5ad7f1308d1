// The player's lifetime statistics and install attribution, kept from the tracking records.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/track/TrackEvent.h"
#include "data/tables/IapShopTable.h"

/// No state of its own: each handler turns one tracking record into a change of StatData (or of
/// the attribution in OtherData) and saves it. Main thread only.
class PlayerStatLogic {
public:
    void Init();
    /// Subscribes every handler with High priority, so that the statistics are up to date when the
    /// other listeners of the same record run.
    void RegisterEvents();

    /// Attribution from the conversion data; data that is not a readable JSON object is logged and
    /// changes nothing.
    void OnConversionData(const Orvane::Track::TrackEvent& record);
    /// Purchase totals; a product without a shop row still counts its price.
    void OnIAPBuySucc(const Orvane::Track::TrackEvent& record);
    void OnInterstitialAd(const Orvane::Track::TrackEvent& record);
    void OnRewardedAdReward(const Orvane::Track::TrackEvent& record);
    void OnLevelFailTimeout(const Orvane::Track::TrackEvent& record);
    void OnLevelFailOutOfCell(const Orvane::Track::TrackEvent& record);
    void OnShuffle(const Orvane::Track::TrackEvent& record);
    void OnHint(const Orvane::Track::TrackEvent& record);
    void OnFreeze(const Orvane::Track::TrackEvent& record);
    void OnAddTime(const Orvane::Track::TrackEvent& record);
    void OnStorm(const Orvane::Track::TrackEvent& record);
    void OnUndo(const Orvane::Track::TrackEvent& record);
    void OnOutOfCellContinue(const Orvane::Track::TrackEvent& record);
    void OnTimeoutContinue(const Orvane::Track::TrackEvent& record);
    void OnRefillEnergy(const Orvane::Track::TrackEvent& record);
    void OnExchangeItem(const Orvane::Track::TrackEvent& record);
};
