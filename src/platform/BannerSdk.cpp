// BannerSdk: the installed banner-network SDK and its local stand-in.
#include "platform/BannerSdk.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Singleton.h"
#include "platform/AdOverlay.h"
#include "platform/LocalAdPlay.h"

namespace Platform {
namespace {

// Holds the current banner SDK and simulates one whose loads and shows follow scripts. The game
// asks BannerSdk for the SDK, which creates banner views or loads full-screen ads; results return
// through events and callbacks scheduled with LocalAdLater. ScriptFor() picks the outcome and
// delay of a load, and a loaded full-screen ad keeps a copy of its script for its one show.
// Delayed work is tied to a life token of the SDK or ad, since many of the callbacks capture a raw
// this.
struct Installed : Engine::Singleton<Installed> {
    std::unique_ptr<IBannerSdk> sdk;
};

void Log(const std::string& text) { Engine::Debug::Log("LocalBannerSdk " + text); }

// Only these two outcomes fail a load. An ad whose script goes wrong later, such as at show time,
// still loads.
bool Fills(LocalAdOutcome outcome) { return outcome != LocalAdOutcome::NoFill && outcome != LocalAdOutcome::LoadError; }

BannerSdkError LoadError(LocalAdOutcome outcome) {
    return outcome == LocalAdOutcome::NoFill ? BannerSdkError{3, "No fill."} : BannerSdkError{0, "Internal error."};
}

// Shared body of both ad kinds. It is a template over the interface because the two Show
// signatures differ, and the events of the dependent base are therefore reached through this->.
template <class Base>
class LocalFullScreenAd : public Base {
public:
    LocalFullScreenAd(std::string unit, LocalAdScript script) : unit_(std::move(unit)), script_(script) {}
    ~LocalFullScreenAd() override {
        // Closes the overlay only if this ad is still on it, so that dropping an idle ad does not
        // end another ad's show.
        if (playing_)
            if (AdOverlay* overlay = AdOverlay::Current()) overlay->Close();
    }
    std::string ResponseInfo() const override { return "{adUnitId: " + unit_ + ", adapter: local}"; }
    void Destroy() override {
        Log("Destroy " + unit_);
        destroyed_ = true;
    }

protected:
    // An ad gets one attempt: shown_ is never cleared, so a second call fails with code 1 even if
    // the first show failed. That refusal is also reported through LocalAdLater rather than from
    // inside Show.
    void Play(std::function<void(BannerSdkReward)> onReward) {
        Log("Show " + unit_);
        if (destroyed_ || shown_) {
            LocalAdLater(life_, 0, [this] { this->onAdFullScreenContentFailed.Invoke({1, "The ad has already been shown or destroyed."}); });
            return;
        }
        shown_ = playing_ = true;
        LocalAdCallbacks cb;
        cb.showFailed = [this] {
            playing_ = false;
            this->onAdFullScreenContentFailed.Invoke({2, "Show failed."});
        };
        // onReward_ is read when the ad opens, not here, so it must be set before PlayLocalAd
        // starts. It also tells the kinds apart: a rewarded ad pays 50000 micros (0.05 USD), an
        // interstitial 20000 (0.02 USD).
        cb.opened = [this] {
            this->onAdFullScreenContentOpened.Invoke();
            this->onAdImpressionRecorded.Invoke();
            this->onAdPaid.Invoke({onReward_ ? 50000 : 20000});
        };
        onReward_ = std::move(onReward);
        if (onReward_) cb.rewarded = [this] { onReward_(BannerSdkReward{}); };
        // playing_ is cleared before the event, so the destructor leaves the overlay alone once
        // the ad is over.
        cb.closed = [this] {
            playing_ = false;
            this->onAdFullScreenContentClosed.Invoke();
        };
        std::weak_ptr<void> life = life_;
        Engine::RunDetached([&] { return PlayLocalAd(life, script_, std::move(cb)); }).Forget();
    }

private:
    std::string unit_;
    LocalAdScript script_;
    std::function<void(BannerSdkReward)> onReward_;
    bool destroyed_ = false;
    bool shown_ = false;
    bool playing_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class LocalInterstitialAd : public LocalFullScreenAd<IBannerSdkInterstitialAd> {
public:
    using LocalFullScreenAd::LocalFullScreenAd;
    void Show() override { Play(nullptr); }
};

class LocalRewardedAd : public LocalFullScreenAd<IBannerSdkRewardedAd> {
public:
    using LocalFullScreenAd::LocalFullScreenAd;
    void Show(std::function<void(BannerSdkReward)> onReward) override {
        // A null callback becomes an empty one, because Play treats a missing callback as an
        // interstitial and would report the lower value and wire no reward.
        Play(onReward ? std::move(onReward) : [](BannerSdkReward) {});
    }
};

} // namespace

IBannerSdk& BannerSdk::Instance() {
    auto& installed = Installed::Instance();
    // Created on first use, and again after Install was given null.
    if (!installed.sdk) installed.sdk = std::make_unique<LocalBannerSdk>();
    return *installed.sdk;
}
// HasInstance is asked first so that the query does not itself create the holder. The result is
// also true once Instance() has made the local SDK.
bool BannerSdk::IsInstalled() { return Installed::HasInstance() && Installed::Instance().sdk; }
void BannerSdk::Install(std::unique_ptr<IBannerSdk> sdk) { Installed::Instance().sdk = std::move(sdk); }
void BannerSdk::Reset() { Installed::ResetInstance(); }

LocalBannerView::LocalBannerView(LocalBannerSdk& sdk, std::string unit, BannerSdkSize s, int px, int py)
    : adUnitId(std::move(unit)), size(s), x(px), y(py), sdk_(sdk) {}

void LocalBannerView::LoadAd(const BannerSdkRequest&) {
    Log("LoadAd " + adUnitId);
    ++sdk_.loadRequests;
    // Whether the load fills is settled at the request; a script changed during the wait no longer
    // alters that.
    const bool fill = Fills(sdk_.ScriptFor(adUnitId).outcome);
    LocalAdLater(sdk_.life_, sdk_.ScriptFor(adUnitId).fillSeconds, [this, fill] { Complete(fill); });
}

// Shared end of LoadAd and Refresh. A destroyed view stays silent. A failure reports "Internal
// error." only if the unit's script now says LoadError, otherwise "No fill."; so Refresh with fill
// false on a filling script gives code 3.
void LocalBannerView::Complete(bool fill) {
    if (destroyed) return;
    if (!fill) return onBannerAdLoadFailed.Invoke(LoadError(sdk_.ScriptFor(adUnitId).outcome == LocalAdOutcome::LoadError
                                                                ? LocalAdOutcome::LoadError
                                                                : LocalAdOutcome::NoFill));
    creative = sdk_.nextCreative_++;
    paidForCreative_ = false;
    onBannerAdLoaded.Invoke();
}

// Reports a paid value of 1000 micros (0.001 USD) at most once per creative. Hiding and showing
// again pays nothing, while a show after a refresh pays for the new creative. Before the first
// load creative is 0 and nothing is paid.
void LocalBannerView::Show() {
    Log("Show " + adUnitId);
    visible = true;
    if (creative == 0 || paidForCreative_) return;
    paidForCreative_ = true;
    LocalAdLater(sdk_.life_, 0, [this] {
        if (!destroyed) onAdPaid.Invoke({1000});
    });
}

void LocalBannerView::Hide() {
    Log("Hide " + adUnitId);
    visible = false;
}

void LocalBannerView::SetPosition(int px, int py) {
    x = px;
    y = py;
    atBottom = false;
}

// x and y keep their old values, so while atBottom is set they do not tell where the view is.
void LocalBannerView::SetPositionBottom() { atBottom = true; }

void LocalBannerView::Destroy() {
    Log("Destroy " + adUnitId);
    destroyed = true;
    visible = false;
}

LocalBannerSdk::LocalBannerSdk(LocalAdScript s) : script(s) {}
LocalBannerSdk::~LocalBannerSdk() = default;

void LocalBannerSdk::SetiOSAppPauseOnBackground(bool pause) {
    Log(std::string("SetiOSAppPauseOnBackground ") + (pause ? "true" : "false"));
}

void LocalBannerSdk::SetRequestConfiguration(const std::vector<std::string>& ids) {
    Log("SetRequestConfiguration with " + std::to_string(ids.size()) + " test devices");
    testDeviceIds = ids;
}

void LocalBannerSdk::Initialize(std::function<void()> onComplete) {
    Log("Initialize");
    LocalAdLater(life_, 0, [this, onComplete = std::move(onComplete)] {
        // Set before the callback, so that onComplete already finds the SDK ready.
        isInited = true;
        if (onComplete) onComplete();
    });
}

BannerSdkSize LocalBannerSdk::AnchoredAdaptiveSize(int width) {
    // The adaptive height grows with the width, within the network's bounds.
    return {width, std::clamp(width * 50 / 320, 50, 90)};
}

std::shared_ptr<IBannerSdkView> LocalBannerSdk::CreateBannerView(const std::string& unit, BannerSdkSize size, int x, int y) {
    Log("CreateBannerView " + unit + " " + std::to_string(size.width) + "x" + std::to_string(size.height) + " at " +
        std::to_string(x) + "," + std::to_string(y));
    auto view = std::make_shared<LocalBannerView>(*this, unit, size, x, y);
    // The SDK shares ownership, so a view outlives the caller's pointer and delayed callbacks can
    // still use it. Destroy only marks the view; it stays in this list.
    views.push_back(view);
    return view;
}

const LocalAdScript& LocalBannerSdk::ScriptFor(const std::string& unit) const {
    auto it = unitScripts.find(unit);
    return it == unitScripts.end() ? script : it->second;
}

LocalBannerView* LocalBannerSdk::View(const std::string& unit) const {
    // Searched from the back because views are appended: after a unit's banner is recreated, the
    // newer one is found.
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if ((*it)->adUnitId == unit && !(*it)->destroyed) return it->get();
    return nullptr;
}

void LocalBannerSdk::Refresh(const std::string& unit, bool fill) {
    LocalBannerView* view = View(unit);
    if (!view) return;
    // View() returns a raw pointer, so the owning entry is looked up again to get a weak one for
    // the delayed call.
    std::weak_ptr<LocalBannerView> weak = std::static_pointer_cast<LocalBannerView>(
        *std::find_if(views.begin(), views.end(), [view](const auto& v) { return v.get() == view; }));
    LocalAdLater(life_, 0, [weak, fill] {
        if (auto v = weak.lock()) v->Complete(fill);
    });
}

template <class Ad, class Done>
void LocalBannerSdk::LoadFullScreen(const std::string& unit, Done onLoaded) {
    ++loadRequests;
    // Copied, so that later script edits affect neither this load nor the show of the ad it
    // yields. onLoaded must be callable, as it is run unchecked with either an ad or an error.
    const LocalAdScript s = ScriptFor(unit);
    LocalAdLater(life_, s.fillSeconds, [unit, s, onLoaded = std::move(onLoaded)] {
        if (!Fills(s.outcome)) return onLoaded(nullptr, LoadError(s.outcome));
        onLoaded(std::make_shared<Ad>(unit, s), std::nullopt);
    });
}

void LocalBannerSdk::LoadInterstitial(const std::string& unit, const BannerSdkRequest&, BannerSdkInterstitialLoaded onLoaded) {
    Log("LoadInterstitial " + unit);
    LoadFullScreen<LocalInterstitialAd>(unit, std::move(onLoaded));
}

void LocalBannerSdk::LoadRewarded(const std::string& unit, const BannerSdkRequest&, BannerSdkRewardedLoaded onLoaded) {
    Log("LoadRewarded " + unit);
    LoadFullScreen<LocalRewardedAd>(unit, std::move(onLoaded));
}

} // namespace Platform
