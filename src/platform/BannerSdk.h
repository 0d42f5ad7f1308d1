// The banner-network SDK the banner back-end talks to (banner views and full-screen units, with the
// calls and callbacks the back-end uses), and a local stand-in that loads and plays as the SDK does.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "platform/LocalAdScript.h"

namespace Platform {

struct BannerSdkError {
    int code = 0;
    std::string message;
    std::string ToString() const { return std::to_string(code) + " " + message; }
};

/// A paid callback's value.
struct BannerSdkAdValue {
    int64_t valueMicros = 0;
    std::string precision = "Estimated";
    std::string currencyCode = "USD";
};

struct BannerSdkRequest {
    std::vector<std::string> keywords;
};

struct BannerSdkSize {
    int width = 0;
    int height = 0;
};

struct BannerSdkReward {
    double amount = 1;
    std::string type = "Reward";
};

/// One banner view. Its callbacks arrive on the main thread at a later frame.
class IBannerSdkView {
public:
    virtual ~IBannerSdkView() = default;
    virtual void LoadAd(const BannerSdkRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetPosition(int x, int y) = 0;
    /// Moves the view to the bottom of the screen, centred.
    virtual void SetPositionBottom() = 0;
    virtual void Destroy() = 0;

    Engine::Event<> onBannerAdLoaded;
    Engine::Event<BannerSdkError> onBannerAdLoadFailed;
    Engine::Event<> onAdFullScreenContentOpened;
    Engine::Event<> onAdFullScreenContentClosed;
    Engine::Event<BannerSdkAdValue> onAdPaid;
};

/// A loaded interstitial or rewarded ad.
class IBannerSdkFullScreenAd {
public:
    virtual ~IBannerSdkFullScreenAd() = default;
    virtual std::string ResponseInfo() const = 0;
    virtual void Destroy() = 0;

    Engine::Event<BannerSdkAdValue> onAdPaid;
    Engine::Event<> onAdImpressionRecorded;
    Engine::Event<> onAdClicked;
    Engine::Event<> onAdFullScreenContentOpened;
    Engine::Event<> onAdFullScreenContentClosed;
    Engine::Event<BannerSdkError> onAdFullScreenContentFailed;
};

class IBannerSdkInterstitialAd : public IBannerSdkFullScreenAd {
public:
    virtual void Show() = 0;
};

class IBannerSdkRewardedAd : public IBannerSdkFullScreenAd {
public:
    /// `onReward` runs when the viewer earned the reward.
    virtual void Show(std::function<void(BannerSdkReward)> onReward) = 0;
};

/// A load's completion: the ad, or the error (a broken SDK may give neither).
using BannerSdkInterstitialLoaded =
    std::function<void(std::shared_ptr<IBannerSdkInterstitialAd>, std::optional<BannerSdkError>)>;
using BannerSdkRewardedLoaded = std::function<void(std::shared_ptr<IBannerSdkRewardedAd>, std::optional<BannerSdkError>)>;

/// The SDK's interface. Main thread only.
class IBannerSdk {
public:
    virtual ~IBannerSdk() = default;
    /// Expires with the SDK, so that listeners are not removed from a gone SDK.
    const std::shared_ptr<int> lifeToken = std::make_shared<int>(0);
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void SetRequestConfiguration(const std::vector<std::string>& testDeviceIds) = 0;
    /// `onComplete` runs at a later frame once the SDK is ready.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    /// Pixels per density-independent point.
    virtual float DeviceScale() = 0;
    /// The anchored adaptive banner size of the current orientation for `width` points.
    virtual BannerSdkSize AnchoredAdaptiveSize(int width) = 0;
    virtual std::shared_ptr<IBannerSdkView> CreateBannerView(const std::string& adUnitId, BannerSdkSize size, int x,
                                                             int y) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId, const BannerSdkRequest& request,
                                  BannerSdkInterstitialLoaded onLoaded) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, const BannerSdkRequest& request,
                              BannerSdkRewardedLoaded onLoaded) = 0;
};

/// The SDK the game talks to: a LocalBannerSdk unless another one is installed.
class BannerSdk {
public:
    static IBannerSdk& Instance();
    static bool IsInstalled();
    static void Install(std::unique_ptr<IBannerSdk> sdk);
    static void Reset();
};

class LocalBannerSdk;

/// A banner view of the local SDK: where it is and whether it is visible, for tests and logs.
class LocalBannerView : public IBannerSdkView {
public:
    LocalBannerView(LocalBannerSdk& sdk, std::string adUnitId, BannerSdkSize size, int x, int y);
    void LoadAd(const BannerSdkRequest& request) override;
    void Show() override;
    void Hide() override;
    void SetPosition(int x, int y) override;
    void SetPositionBottom() override;
    void Destroy() override;

    std::string adUnitId;
    BannerSdkSize size;
    int x = 0;
    int y = 0;
    bool atBottom = false;
    bool visible = true;
    bool destroyed = false;
    /// The creative shown now (0: none loaded).
    int creative = 0;

private:
    friend class LocalBannerSdk;
    void Complete(bool fill);
    LocalBannerSdk& sdk_;
    bool paidForCreative_ = false;
};

/// Loads take `fillSeconds` of unscaled time and end as the unit's script says (`unitScripts`, else
/// `script`); a full-screen unit plays in the AdOverlay. Callbacks arrive at a later frame. Logs each
/// request of the game.
class LocalBannerSdk : public IBannerSdk {
public:
    explicit LocalBannerSdk(LocalAdScript script = {});
    ~LocalBannerSdk() override;

    void SetiOSAppPauseOnBackground(bool pause) override;
    void SetRequestConfiguration(const std::vector<std::string>& testDeviceIds) override;
    void Initialize(std::function<void()> onComplete) override;
    float DeviceScale() override { return deviceScale; }
    BannerSdkSize AnchoredAdaptiveSize(int width) override;
    std::shared_ptr<IBannerSdkView> CreateBannerView(const std::string& adUnitId, BannerSdkSize size, int x,
                                                     int y) override;
    void LoadInterstitial(const std::string& adUnitId, const BannerSdkRequest& request,
                          BannerSdkInterstitialLoaded onLoaded) override;
    void LoadRewarded(const std::string& adUnitId, const BannerSdkRequest& request,
                      BannerSdkRewardedLoaded onLoaded) override;

    const LocalAdScript& ScriptFor(const std::string& adUnitId) const;
    /// The unit's newest view that is not destroyed, or null.
    LocalBannerView* View(const std::string& adUnitId) const;
    /// The SDK's own refresh of a loaded view: a new creative (fill) or a failed load, at a later frame.
    void Refresh(const std::string& adUnitId, bool fill);

    LocalAdScript script;
    std::map<std::string, LocalAdScript> unitScripts;
    float deviceScale = 2.0f;
    bool isInited = false;
    std::vector<std::string> testDeviceIds;
    std::vector<std::shared_ptr<LocalBannerView>> views;
    int loadRequests = 0;

private:
    friend class LocalBannerView;
    template <class Ad, class Done>
    void LoadFullScreen(const std::string& adUnitId, Done onLoaded);
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    int nextCreative_ = 1;
};

} // namespace Platform
