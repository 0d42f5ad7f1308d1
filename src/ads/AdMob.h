// The banner back-end: AdMob over the banner-network SDK, its banner manager and banner units.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ads/AdMobFullScreen.h"
#include "ads/IAdInterface.h"
#include "ads/SdkSubscriptions.h"
#include "platform/AdMobConfig.h"
#include "platform/BannerSdk.h"

namespace Orvane::Ad {

class AdMob;
class AdMobBannerMng;

/// One banner unit: its view stays loaded, parked off screen until the manager shows it.
class AdMobBanner {
public:
    enum class Status : int32_t { None = 0, Loading = 1, Available = 2 };
    AdMobBanner(std::string adUnitId, AdMobBannerMng& bannerMng, AdMob& adMob);
    /// Destroys its view: a back-end torn down leaves no banner behind on screen.
    ~AdMobBanner();
    AdMobBanner(const AdMobBanner&) = delete;
    AdMobBanner& operator=(const AdMobBanner&) = delete;

    /// Loads a new view; completes with whether the unit ends Available.
    Engine::Task<bool> Load();
    bool IsAvailable() const { return status == Status::Available; }
    bool CanLoad() const { return status == Status::None; }
    void Show();
    void Hide();
    void HandleBannerLoaded();
    void HandleBannerFailedToLoad(const Platform::BannerSdkError& error);
    void HandleBannerOpened();
    void HandleBannerClosed();
    void HandleBannerPaidEvent(const Platform::BannerSdkAdValue& value);
    int GetIdx() const;
    std::string GetLevelName() const;
    const std::string& adUnitId() const { return adUnitId_; }

    std::shared_ptr<Platform::IBannerSdkView> bannerView;
    Status status = Status::None;
    bool isShown = false;
    const int hideX = 5000;
    const int hideY = 5000;

private:
    std::string Names() const { return GetLevelName() + " " + adUnitId_; }
    std::string adUnitId_;
    AdMobBannerMng& bannerMng_;
    AdMob& adMob_;
    SdkSubscriptions subs_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class AdMobBannerMng {
public:
    /// One unit per id, then the reload loop.
    void Init(AdMob& adMob);
    void InnerInit(AdMob& adMob);
    /// Without end: a reload pass every `intervalSec` of scaled time.
    void AutoReloadAllAds(float intervalSec);
    /// One pass over the units in order, loading each unit without an ad and waiting for it.
    void ReloadAllAds();
    void Show();
    void Hide();
    void InnerShow();
    void InnerHide();
    AdMobBanner* ChooseBestLoaded();
    void OnLoadSucceeded(AdMobBanner& ad);
    void OnLoadFailed(AdMobBanner& ad);
    void OnShown(AdMobBanner& ad);
    std::vector<BannerRecord> FetchCurRecords() const { return bannerRecords; }
    void ResetRecords() { bannerRecords.clear(); }

    std::vector<std::unique_ptr<AdMobBanner>> ads;
    AdMobBanner* curAd = nullptr;
    bool isShowing = false;
    std::vector<BannerRecord> bannerRecords;
    /// Reload passes started (tests).
    int reloadPasses = 0;

private:
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class AdMob : public IAdInterface {
public:
    explicit AdMob(AdMobConfig config);

    void Init(bool isInitBanner, bool isInitInterstitial, bool isInitRewarded, const std::string& playerId) override;
    bool IsInit() override { return true; }
    void ShowBanner() override;
    void HideBanner() override;
    Engine::Task<bool> ShowInterstitial() override;
    Engine::Task<bool> ShowRewarded() override;
    bool IsRewardedAvailable() override { return rewardedMng.IsLoaded(); }
    bool IsHighValueRewardedAvailable() override { return rewardedMng.IsHighValueLoaded(); }
    BannerRecords FetchAndResetRecords() override;

    const AdMobConfig& Config() const { return config_; }
    Platform::BannerSdkRequest CreateAdRequest() const { return {{"game"}}; }

    AdMobBannerMng bannerMng;
    AdMobInterstitialMng interstitialMng;
    AdMobRewardedMng rewardedMng;

private:
    AdMobConfig config_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace Orvane::Ad
