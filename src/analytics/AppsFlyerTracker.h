// Attribution: logins, purchases with revenue, completed levels and their milestones, rewarded-video
// milestones, and the conversion data handed back to the game as a tracking record.
#pragma once
#include <string>

#include "core/track/TrackEvent.h"
#include "engine/Object.h"

class AppsFlyerObjectScript;

class AppsFlyerTracker {
public:
    using TrackEvent = Orvane::Track::TrackEvent;

    void Init();
    /// Creates the callback object (replacing the previous one), sets the debug flag, starts the service.
    void InitAppsFlyer();
    void RegisterEvents();

    /// Triggers "ConversionData" with the text unchanged; text that is not a JSON object is logged
    /// and triggers nothing.
    void didReceiveConversionData(const std::string& conversionData);
    void onConversionDataSuccess(const std::string& conversionData) { didReceiveConversionData(conversionData); }

    void OnAppOpen(const TrackEvent& e);
    void OnEnterForeground(const TrackEvent& e);
    void OnIAPBuySucc(const TrackEvent& e);
    void OnLevelSucc(const TrackEvent& e);
    void OnRewardedAd(const TrackEvent& e);
    void OnRewardedAdReward(const TrackEvent& e);

    /// The store's share of a price is taken off in single precision, as the revenue is reported.
    static float Revenue(float price);

private:
    void Login();
    Engine::Ref<AppsFlyerObjectScript> callbackObject_;
};
