// The ad-mediation SDK the ads back-end talks to (the calls and callbacks it uses), and a local
// stand-in that loads, plays and reports as the SDK does from the game's side.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "platform/LocalAdScript.h"

namespace Platform {

/// What the SDK tells about one ad.
struct MediationAdInfo {
    std::string adUnit;
    std::string adNetwork;
    std::optional<double> revenue;
    std::string ToString() const;
};

struct MediationError {
    int code = 0;
    std::string description;
    std::string ToString() const;
};

/// The placement a rewarded callback names, with its reward.
struct MediationPlacement {
    std::string placementName = "DefaultRewardedVideo";
    std::string rewardName = "Virtual Item";
    int rewardAmount = 1;
    std::string ToString() const;
};

/// The impression record the SDK sends for every ad shown.
struct MediationImpressionData {
    std::string adUnit;
    std::string adNetwork;
    std::string instanceName;
    std::string country;
    double revenue = 0;
    std::string ToString() const;
};

/// The SDK's interface. Main thread only; callbacks arrive on the main thread.
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;
    /// Expires with the SDK, so that listeners are not removed from a gone SDK.
    const std::shared_ptr<int> lifeToken = std::make_shared<int>(0);

    virtual void SetUserId(const std::string& userId) = 0;
    virtual std::string GetAdvertiserId() = 0;
    virtual void ValidateIntegration() = 0;
    virtual std::string PluginVersion() = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void Init(const std::string& appKey) = 0;
    /// The application was paused (true) or resumed (false).
    virtual void OnApplicationPause(bool paused) = 0;

    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    /// The SDK loads rewarded videos on its own after Init.
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo() = 0;
    /// Loads and displays a banner of the screen-adapted size at the bottom of the screen.
    virtual void LoadBanner() = 0;
    virtual void DestroyBanner() = 0;

    struct InterstitialEvents {
        Engine::Event<MediationAdInfo> onAdReady;
        Engine::Event<MediationError> onAdLoadFailed;
        Engine::Event<MediationAdInfo> onAdOpened;
        Engine::Event<MediationAdInfo> onAdClosed;
        Engine::Event<MediationAdInfo> onAdShowSucceeded;
        Engine::Event<MediationError, MediationAdInfo> onAdShowFailed;
        Engine::Event<MediationAdInfo> onAdClicked;
    } interstitial;
    struct RewardedEvents {
        Engine::Event<MediationError, MediationAdInfo> onAdShowFailed;
        Engine::Event<MediationAdInfo> onAdOpened;
        Engine::Event<MediationAdInfo> onAdClosed;
        Engine::Event<MediationPlacement, MediationAdInfo> onAdRewarded;
        Engine::Event<MediationPlacement, MediationAdInfo> onAdClicked;
        Engine::Event<MediationAdInfo> onAdAvailable;
        Engine::Event<> onAdUnavailable;
        Engine::Event<MediationError> onAdLoadFailed;
        Engine::Event<MediationAdInfo> onAdReady;
    } rewarded;
    struct BannerEvents {
        Engine::Event<MediationAdInfo> onAdLoaded;
        Engine::Event<MediationError> onAdLoadFailed;
        Engine::Event<MediationAdInfo> onAdClicked;
        Engine::Event<MediationAdInfo> onAdScreenPresented;
        Engine::Event<MediationAdInfo> onAdScreenDismissed;
        Engine::Event<MediationAdInfo> onAdLeftApplication;
    } banner;
    Engine::Event<MediationImpressionData> onImpressionDataReady;
};

/// The SDK the game talks to: a LocalMediationSdk unless another one is installed.
class MediationSdk {
public:
    static IMediationSdk& Instance();
    static bool IsInstalled();
    static void Install(std::unique_ptr<IMediationSdk> sdk);
    static void Reset();
};

/// Loads take `fillSeconds` of unscaled time and then fill or fail as the format's script says; a
/// shown ad opens the AdOverlay for its length and then reports. Every callback arrives at a later
/// frame than the call that caused it. Logs each request of the game.
class LocalMediationSdk : public IMediationSdk {
public:
    explicit LocalMediationSdk(LocalAdScript script = {});
    ~LocalMediationSdk() override;

    void SetUserId(const std::string& userId) override;
    std::string GetAdvertiserId() override;
    void ValidateIntegration() override;
    std::string PluginVersion() override;
    void SetMetaData(const std::string& key, const std::string& value) override;
    void Init(const std::string& appKey) override;
    void OnApplicationPause(bool paused) override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo() override;
    void LoadBanner() override;
    void DestroyBanner() override;

    LocalAdScript interstitialScript;
    LocalAdScript rewardedScript;
    LocalAdScript bannerScript;

    bool isInited = false;
    std::string userId;
    int pauseCount = 0;
    int resumeCount = 0;
    int interstitialLoads = 0;
    int interstitialShows = 0;
    int rewardedShows = 0;
    /// An interstitial is loaded and not yet shown.
    bool interstitialReady = false;
    bool bannerShown = false;

private:
    struct Life {};
    void LoadRewarded();
    void Play(bool rewardedFormat);
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
    bool rewardedAvailable_ = false;
    bool rewardedLoading_ = false;
    bool showing_ = false;
    int nextAd_ = 1;
};

} // namespace Platform
