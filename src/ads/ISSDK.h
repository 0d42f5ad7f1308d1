// The mediation back-end: ISSDK over the mediation SDK, and its interstitial, rewarded and banner wrappers.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/IAdInterface.h"
#include "ads/SdkSubscriptions.h"
#include "core/track/TrackEvent.h"
#include "engine/Event.h"
#include "platform/ISConfig.h"
#include "platform/MediationSdk.h"

namespace Orvane::Ad {

class ISInterstitial {
public:
    enum class Status : int32_t { None = 0, Loading = 1, Loaded = 2, Showing = 3 };
    Status status = Status::None;
    const std::string& AdNetwork() const { return _adNetwork; }
    std::optional<double> Revenue() const { return _revenue; }

    /// Subscribes the seven callbacks, then Load(0).
    void Init();
    /// After `delaySec` of scaled time, loads when nothing is loaded or loading.
    void Load(float delaySec);
    bool IsLoaded() const { return status == Status::Loaded; }
    bool CanLoad() const { return status == Status::None; }
    /// Shows the loaded interstitial; Load(1) follows whatever the outcome.
    Engine::Task<bool> Show();
    /// True after the closed callback; false when none was loaded or the show failed.
    Engine::Task<bool> InnerShow();

private:
    std::string _adNetwork;
    std::optional<double> _revenue = 0.0;
    bool showFailed_ = false;
    SdkSubscriptions subs_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class ISRewarded {
public:
    bool isShowing = false;
    bool isEarned = false;
    const std::string& AdNetwork() const { return _adNetwork; }
    std::optional<double> Revenue() const { return _revenue; }

    /// Subscribes the nine callbacks; the SDK keeps a video loaded by itself.
    void Init();
    bool IsLoaded();
    Engine::Task<bool> Show();
    /// True when the reward was reported before the close or within a second of real time after it.
    Engine::Task<bool> InnerShow();

    /// How long after the closed callback a late reward still counts (unscaled seconds).
    static constexpr double RewardGraceSeconds = 1.0;

private:
    std::string _adNetwork;
    std::optional<double> _revenue = -1.0;
    bool closed_ = false;
    SdkSubscriptions subs_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class ISBanner {
public:
    void Init();
    void Show();
    void Hide();

private:
    SdkSubscriptions subs_;
};

class ISSDK : public IAdInterface {
public:
    explicit ISSDK(ISConfig config);
    /// Leaves the tracking bus and the SDK's callbacks.
    ~ISSDK() override;

    void Init(bool isInitBanner, bool isInitInterstitial, bool isInitRewarded, const std::string& playerId) override;
    bool IsInit() override { return true; }
    void ShowBanner() override { banner.Show(); }
    void HideBanner() override { banner.Hide(); }
    Engine::Task<bool> ShowInterstitial() override;
    Engine::Task<bool> ShowRewarded() override;
    bool IsRewardedAvailable() override;
    bool IsHighValueRewardedAvailable() override { return false; }
    BannerRecords FetchAndResetRecords() override { return std::nullopt; }

    bool IsInterstitialOrRV() const { return isInterstitialOrRV; }
    void SetInterstitialOrRV(bool on) { isInterstitialOrRV = on; }
    void OnEnterForeground(const Track::TrackEvent&);
    void OnEnterBackground(const Track::TrackEvent&);

    ISConfig config;
    ISBanner banner;
    ISInterstitial interstitial;
    ISRewarded rewarded;
    const std::vector<std::string> AdNetworkFilter{"facebook", "admob", "admanager"};
    /// The flags of the last Init (tests read what a back-end was asked for).
    bool initBanner = false, initInterstitial = false, initRewarded = false;

private:
    Engine::Task<bool> ShowInterstitialRV();
    bool InFilter(const std::string& network) const;
    void RegisterEvents();
    void UnregisterEvents();
    bool isInterstitialOrRV = false;
    bool registered_ = false;
};

} // namespace Orvane::Ad
