// AdMob: the banner network's start, the banner units, the choice of the banner on screen and the
// banner records.
#include "ads/AdMob.h"

#include <algorithm>

#include "core/flow/AsyncHelp.h"
#include "core/track/AdTrackEvents.h"
#include "engine/Debug.h"
#include "engine/Screen.h"

namespace Orvane::Ad {
namespace {

// Starts the banner SDK, keeps one banner unit per configured id and decides which of them is on
// screen. AdMob::Init waits for the SDK and then starts the managers; the banner manager loads its
// units in list order and repeats the pass on a timer. Each unit reports its load results back to
// the manager, which swaps the visible banner and records what was shown. Detached coroutines hold
// a weak life token and test it after a wait, before they touch their object again.
Platform::IBannerSdk& Sdk() { return Platform::BannerSdk::Instance(); }
void Log(const std::string& text) { Engine::Debug::Log(text); }

} // namespace

// ---- one banner unit

AdMobBanner::AdMobBanner(std::string adUnitId, AdMobBannerMng& bannerMng, AdMob& adMob)
    : adUnitId_(std::move(adUnitId)), bannerMng_(bannerMng), adMob_(adMob) {}

AdMobBanner::~AdMobBanner() {
    subs_.Clear();
    if (bannerView) bannerView->Destroy();
}

Engine::Task<bool> AdMobBanner::Load() {
    std::weak_ptr<int> life = life_;
    Log("Banner load " + Names());
    subs_.Clear();
    if (bannerView) bannerView->Destroy();
    const Engine::Rect safe = Engine::Screen::safeArea();
    // The SDK takes the width in density-independent units: 1080 pixels at scale 3 give 360.
    // Without a safe area the full screen width is used, and a scale of 0 leaves the pixels
    // undivided.
    const float pixels = safe.width > 0 ? safe.width : static_cast<float>(Engine::Screen::width());
    const float scale = Sdk().DeviceScale();
    const int width = static_cast<int>(scale > 0 ? pixels / scale : pixels);
    const Platform::BannerSdkSize size = Sdk().AnchoredAdaptiveSize(width);
    // Created off screen, so that a new banner is never visible by itself.
    bannerView = Sdk().CreateBannerView(adUnitId_, size, hideX, hideY);
    subs_.Add(Sdk().lifeToken, bannerView->onBannerAdLoaded, [this] { HandleBannerLoaded(); });
    subs_.Add(Sdk().lifeToken, bannerView->onBannerAdLoadFailed,
              [this](Platform::BannerSdkError e) { HandleBannerFailedToLoad(e); });
    subs_.Add(Sdk().lifeToken, bannerView->onAdFullScreenContentOpened, [this] { HandleBannerOpened(); });
    subs_.Add(Sdk().lifeToken, bannerView->onAdFullScreenContentClosed, [this] { HandleBannerClosed(); });
    subs_.Add(Sdk().lifeToken, bannerView->onAdPaid, [this](Platform::BannerSdkAdValue v) { HandleBannerPaidEvent(v); });
    // Set before LoadAd, because a result delivered inside that call must not be overwritten;
    // otherwise the wait below would not end.
    status = Status::Loading;
    bannerView->LoadAd(adMob_.CreateAdRequest());
    std::function<bool()> ended = [this, life] { return life.expired() || status != Status::Loading; };
    co_await AsyncHelp::WaitUntil(std::move(ended));
    co_return !life.expired() && IsAvailable();
}

void AdMobBanner::Show() {
    Log("Banner Show " + Names());
    if (!bannerView) return;
    bannerView->SetPositionBottom();
    bannerView->Show();
    // One record per creative: showing the same one again after a Hide adds nothing, until
    // HandleBannerLoaded clears the flag.
    if (!isShown) {
        bannerMng_.OnShown(*this);
        isShown = true;
    }
}

void AdMobBanner::Hide() {
    Log("Banner Hide " + Names());
    if (!bannerView) return;
    bannerView->Hide();
    bannerView->SetPosition(hideX, hideY);
}

void AdMobBanner::HandleBannerLoaded() {
    Log("HandleBannerLoaded " + Names());
    // Every new creative is hidden and offered to the manager again.
    if (bannerView) bannerView->Hide();
    // Flag and status change before the manager is told, since OnLoadSucceeded may choose and show
    // this unit within the call.
    isShown = false;
    status = Status::Available;
    bannerMng_.OnLoadSucceeded(*this);
}

void AdMobBanner::HandleBannerFailedToLoad(const Platform::BannerSdkError& error) {
    Log("HandleBannerFailedToReceiveAd " + Names() + " with message: " + error.ToString());
    status = Status::None;
    bannerMng_.OnLoadFailed(*this);
}

void AdMobBanner::HandleBannerOpened() { Log("HandleBannerOpened " + Names()); }
void AdMobBanner::HandleBannerClosed() { Log("HandleBannerClosed " + Names()); }

void AdMobBanner::HandleBannerPaidEvent(const Platform::BannerSdkAdValue& v) {
    Log("HandleBannerPaidEvent received impression-level ad revenue (in micros): " + std::to_string(v.valueMicros) +
        ", precision: " + v.precision + ", currency: " + v.currencyCode);
}

// Position in the configured list, where a lower index means a preferred unit; -1 when the id is
// not there. An id listed twice gives its first position both times.
int AdMobBanner::GetIdx() const {
    const auto& ids = adMob_.Config().BannerUnitIds;
    auto it = std::find(ids.begin(), ids.end(), adUnitId_);
    return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
}

// Counts from one: index 0 becomes level_1, and an unknown id level_0.
std::string AdMobBanner::GetLevelName() const { return "level_" + std::to_string(GetIdx() + 1); }

// ---- the banner manager

void AdMobBannerMng::Init(AdMob& adMob) {
    InnerInit(adMob);
    AutoReloadAllAds(60);
}

void AdMobBannerMng::InnerInit(AdMob& adMob) {
    ads.clear();
    for (const auto& id : adMob.Config().BannerUnitIds) ads.push_back(std::make_unique<AdMobBanner>(id, *this, adMob));
}

void AdMobBannerMng::AutoReloadAllAds(float intervalSec) {
    // The state is passed as parameters, which the coroutine frame copies. Captures would die with
    // this lambda when the method returns, while the loop is still suspended.
    auto loop = [](AdMobBannerMng* self, std::weak_ptr<int> life, float interval) -> Engine::Task<void> {
        while (!life.expired()) {
            Log("Banner auto reload");
            self->ReloadAllAds();
            co_await AsyncHelp::Delay(interval);
        }
    };
    std::weak_ptr<int> life = life_;
    Engine::RunDetached([&] { return loop(this, life, intervalSec); }).Forget();
}

void AdMobBannerMng::ReloadAllAds() {
    ++reloadPasses;
    auto pass = [](AdMobBannerMng* self, std::weak_ptr<int> life) -> Engine::Task<void> {
        // Awaiting each load keeps the requests in sequence: with units Available, None, None the
        // first is skipped and the third waits for the second. A unit still Loading from an
        // overlapping pass is skipped too.
        for (size_t i = 0; !life.expired() && i < self->ads.size(); ++i) {
            AdMobBanner* banner = self->ads[i].get();
            if (banner->CanLoad()) co_await banner->Load();
        }
    };
    std::weak_ptr<int> life = life_;
    Engine::RunDetached([&] { return pass(this, life); }).Forget();
}

// The wish to show is remembered, so with nothing loaded yet the first successful load brings the
// banner up.
void AdMobBannerMng::Show() {
    isShowing = true;
    InnerShow();
}

void AdMobBannerMng::Hide() {
    isShowing = false;
    InnerHide();
}

void AdMobBannerMng::InnerShow() {
    curAd = ChooseBestLoaded();
    if (curAd) curAd->Show();
}

void AdMobBannerMng::InnerHide() {
    if (!curAd) return;
    curAd->Hide();
    curAd = nullptr;
}

AdMobBanner* AdMobBannerMng::ChooseBestLoaded() {
    for (auto& ad : ads)
        if (ad->IsAvailable()) return ad.get();
    return nullptr;
}

void AdMobBannerMng::OnLoadSucceeded(AdMobBanner& ad) {
    if (!isShowing) return;
    // A better unit on screen stays: with index 0 showing, a load of index 2 changes nothing. An
    // equal index goes on, so a fresh creative of the current unit is shown and recorded again.
    if (curAd && curAd->GetIdx() < ad.GetIdx()) return;
    InnerHide();
    InnerShow();
}

// Only the unit on screen matters here. The next Available one replaces it, or curAd stays null
// until a later load.
void AdMobBannerMng::OnLoadFailed(AdMobBanner& ad) {
    if (!isShowing || !curAd || curAd != &ad) return;
    InnerHide();
    InnerShow();
}

void AdMobBannerMng::OnShown(AdMobBanner& ad) {
    Log("AdMobBannerMng ReportBannerRecord: OnShown");
    Track::BannerAdTrackEvent event;
    event.AdUnitId = ad.adUnitId();
    event.LevelName = ad.GetLevelName();
    event.Trigger();
    bannerRecords.push_back({ad.adUnitId(), ad.GetLevelName()});
}

// ---- the back-end

AdMob::AdMob(AdMobConfig config) : config_(std::move(config)) {}

void AdMob::Init(bool isInitBanner, bool isInitInterstitial, bool isInitRewarded, const std::string&) {
    auto start = [](AdMob* self, std::weak_ptr<int> life, bool banner, bool interstitial, bool rewarded) -> Engine::Task<void> {
        Sdk().SetiOSAppPauseOnBackground(true);
        std::vector<std::string> devices{"SIMULATOR"};
        devices.insert(devices.end(), self->config_.TestDevices.begin(), self->config_.TestDevices.end());
        Sdk().SetRequestConfiguration(devices);
        // Shared with the SDK callback, which may still run after this back-end is gone.
        auto done = std::make_shared<bool>(false);
        Sdk().Initialize([done] { *done = true; });
        std::function<bool()> ready = [done, life] { return *done || life.expired(); };
        co_await AsyncHelp::WaitUntil(std::move(ready));
        if (life.expired()) co_return;
        if (banner) self->bannerMng.Init(*self);
        if (interstitial) self->interstitialMng.Init(*self);
        if (rewarded) self->rewardedMng.Init(*self);
    };
    std::weak_ptr<int> life = life_;
    Engine::RunDetached([&] { return start(this, life, isInitBanner, isInitInterstitial, isInitRewarded); }).Forget();
}

void AdMob::ShowBanner() { bannerMng.Show(); }
void AdMob::HideBanner() { bannerMng.Hide(); }

Engine::Task<bool> AdMob::ShowInterstitial() { co_return co_await interstitialMng.Show(); }
Engine::Task<bool> AdMob::ShowRewarded() { co_return co_await rewardedMng.Show(); }

// Copy, then clear, so a record is handed out once. With no records the result is an empty list,
// not nullopt.
BannerRecords AdMob::FetchAndResetRecords() {
    std::vector<BannerRecord> records = bannerMng.FetchCurRecords();
    bannerMng.ResetRecords();
    return records;
}

} // namespace Orvane::Ad
