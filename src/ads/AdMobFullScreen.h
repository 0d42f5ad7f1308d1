// The banner network's interstitial and rewarded units and their managers.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ads/SdkSubscriptions.h"
#include "engine/Task.h"
#include "platform/BannerSdk.h"

namespace Orvane::Ad {

class AdMob;

enum class AdMobUnitStatus : int32_t { None = 0, Loading = 1, Loaded = 2, Showing = 3 };

class AdMobInterstitial {
public:
    AdMobInterstitial(AdMob& adMob, std::string adUnitId, int place);
    /// Asks for a load; completes at once with whether it is loaded (the outcome comes later).
    Engine::Task<bool> Load();
    /// Completes when the shown ad has ended, with false when it failed to show; logs an error and
    /// completes with false when it was not loaded.
    Engine::Task<bool> Show();
    std::string LevelName() const { return "Level_" + std::to_string(place_); }

    std::string adUnitId;
    std::shared_ptr<Platform::IBannerSdkInterstitialAd> interstitial;
    AdMobUnitStatus status = AdMobUnitStatus::None;

private:
    bool showFailed_ = false;
    void OnLoaded(std::shared_ptr<Platform::IBannerSdkInterstitialAd> ad, std::optional<Platform::BannerSdkError> error);
    AdMob& adMob_;
    int place_;
    SdkSubscriptions subs_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class AdMobRewarded {
public:
    AdMobRewarded(AdMob& adMob, std::string adUnitId, int place);
    /// Completes once the load has ended, with whether it is loaded.
    Engine::Task<bool> Load();
    /// Completes with whether the reward callback of this show ran.
    Engine::Task<bool> Show();
    std::string LevelName() const { return "Level_" + std::to_string(place_); }

    std::string adUnitId;
    std::shared_ptr<Platform::IBannerSdkRewardedAd> rewardedAd;
    AdMobUnitStatus status = AdMobUnitStatus::None;
    bool isEarned = false;

private:
    void OnLoaded(std::shared_ptr<Platform::IBannerSdkRewardedAd> ad, std::optional<Platform::BannerSdkError> error);
    AdMob& adMob_;
    int place_;
    SdkSubscriptions subs_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class AdMobInterstitialMng {
public:
    void Init(AdMob& adMob);
    void ReloadAllAds(float delaySec);
    Engine::Task<bool> Show();
    bool IsLoaded() const;
    std::vector<std::unique_ptr<AdMobInterstitial>> ads;

private:
    Engine::Task<bool> InnerShow();
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class AdMobRewardedMng {
public:
    void Init(AdMob& adMob);
    /// Without end: a reload pass every `intervalSec` of scaled time.
    void AutoReloadAllAds(float intervalSec);
    void ReloadAllAds(float delaySec);
    Engine::Task<bool> Show();
    bool IsLoaded() const;
    /// The first unit counts as the high-value one.
    bool IsHighValueLoaded() const;
    std::vector<std::unique_ptr<AdMobRewarded>> ads;

private:
    Engine::Task<bool> InnerShow();
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace Orvane::Ad
