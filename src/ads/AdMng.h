// The ads facade: one ad back-end, chosen at start-up from the store's ad configuration, behind
// IAdInterface; every request of the game goes through it.
#pragma once
#include <memory>
#include <string>

#include "ads/IAdInterface.h"
#include "engine/Singleton.h"
#include "engine/Task.h"
#include "platform/AdMobConfig.h"
#include "platform/ISConfig.h"

class AdMng : public Engine::Singleton<AdMng> {
public:
    /// Creates the back-end and initialises it with every format. A second Init (the in-process
    /// restart) tears the earlier back-end down first: its SDK listeners, focus listeners and reload
    /// loops go with it.
    void Init(std::string playerId, Orvane::Ad::ISConfig isConfig, Orvane::Ad::AdMobConfig adMobConfig);
    /// A HybridAd when the store has banner units, else an ISSDK alone.
    static std::unique_ptr<Orvane::Ad::IAdInterface> CreateAd(Orvane::Ad::ISConfig isConfig,
                                                              Orvane::Ad::AdMobConfig adMobConfig);

    bool IsInit() const { return ad && ad->IsInit(); }
    void ShowBanner();
    void HideBanner();
    /// False at once before Init.
    Engine::Task<bool> ShowInterstitial();
    Engine::Task<bool> ShowRewarded();
    bool IsRewardedAvailable() { return ad && ad->IsRewardedAvailable(); }
    bool IsHighValueRewardedAvailable() { return ad && ad->IsHighValueRewardedAvailable(); }
    Orvane::Ad::BannerRecords FetchAndResetRecords() { return ad ? ad->FetchAndResetRecords() : std::nullopt; }
    /// Switches the mediation back-end's interstitial-as-rewarded mode (nothing in the game calls it).
    void RvSetInterstitialOrRV(bool enabled);

    /// The music bracket of every full-screen ad, used by the back-ends.
    static void PauseAudio();
    static void ResumeAudio();

    std::unique_ptr<Orvane::Ad::IAdInterface> ad;
    std::string playerId;
};
