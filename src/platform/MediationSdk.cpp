// MediationSdk: the installed mediation SDK and its local stand-in.
#include "platform/MediationSdk.h"

#include <functional>
#include <sstream>

#include "engine/Debug.h"
#include "engine/Singleton.h"
#include "platform/AdOverlay.h"
#include "platform/LocalAdPlay.h"

namespace Platform {
namespace {

// Gives the game one mediation SDK and supplies a local one that imitates ad loading and showing.
// The holder below keeps the SDK, and the first request for it builds the local one if nothing was
// installed. A load waits for its script's fill time, sets a ready flag and raises an event; a
// show uses up that flag, sets showing_ and lets Play report the stages of the ad. Interstitials
// and rewarded videos share showing_, so one blocks the other, while banners ignore it. Rewarded
// videos load on Init and again after a show ends; the other formats load only on request.
struct Installed : Engine::Singleton<Installed> {
    std::unique_ptr<IMediationSdk> sdk;
};

void Log(const std::string& text) { Engine::Debug::Log("LocalMediationSdk " + text); }

// The callbacks given here capture a bare `this`, so `life` goes along to tell whether the SDK
// that asked still exists.
void Later(const std::shared_ptr<void>& life, double seconds, std::function<void()> fn) {
    LocalAdLater(life, seconds, std::move(fn));
}

MediationError NoFillError() { return {509, "No Fill"}; }

} // namespace

std::string MediationAdInfo::ToString() const {
    std::ostringstream s;
    s << "{adUnit: " << adUnit << ", adNetwork: " << adNetwork << ", revenue: ";
    // An absent revenue prints as null, distinct from a real 0. Streaming keeps the number short:
    // 0.02 prints as 0.02, where std::to_string would give 0.020000.
    if (revenue) s << *revenue;
    else s << "null";
    s << "}";
    return s.str();
}

std::string MediationError::ToString() const { return std::to_string(code) + " : " + description; }

std::string MediationPlacement::ToString() const {
    return "{placementName: " + placementName + ", rewardName: " + rewardName +
           ", rewardAmount: " + std::to_string(rewardAmount) + "}";
}

std::string MediationImpressionData::ToString() const {
    std::ostringstream s;
    s << "{adUnit: " << adUnit << ", adNetwork: " << adNetwork << ", instanceName: " << instanceName
      << ", country: " << country << ", revenue: " << revenue << "}";
    return s.str();
}

IMediationSdk& MediationSdk::Instance() {
    auto& installed = Installed::Instance();
    // Also covers an Install with a null pointer: the next request then gets a fresh local SDK.
    if (!installed.sdk) installed.sdk = std::make_unique<LocalMediationSdk>();
    return *installed.sdk;
}
// HasInstance is asked first so that the question need not go through Instance(). The answer stays
// false until an SDK is installed or first requested.
bool MediationSdk::IsInstalled() { return Installed::HasInstance() && Installed::Instance().sdk; }
void MediationSdk::Install(std::unique_ptr<IMediationSdk> sdk) { Installed::Instance().sdk = std::move(sdk); }
void MediationSdk::Reset() { Installed::ResetInstance(); }

LocalMediationSdk::LocalMediationSdk(LocalAdScript script)
    : interstitialScript(script), rewardedScript(script), bannerScript(script) {}

LocalMediationSdk::~LocalMediationSdk() {
    // An overlay of an ad still playing goes with the SDK that showed it.
    if (showing_)
        if (AdOverlay* overlay = AdOverlay::Current()) overlay->Close();
}

void LocalMediationSdk::SetUserId(const std::string& id) {
    Log("SetUserId");
    userId = id;
}
std::string LocalMediationSdk::GetAdvertiserId() { return "00000000-0000-0000-0000-000000000000"; }
void LocalMediationSdk::ValidateIntegration() { Log("ValidateIntegration: local stand-in, no adapters"); }
std::string LocalMediationSdk::PluginVersion() { return "local-1.0"; }
void LocalMediationSdk::SetMetaData(const std::string& key, const std::string& value) {
    Log("SetMetaData " + key + " " + value);
}

// The app key is ignored. A repeated Init starts no second load while a rewarded video is loading
// or ready.
void LocalMediationSdk::Init(const std::string&) {
    Log(std::string("Init: outcome ") + ToString(rewardedScript.outcome));
    isInited = true;
    LoadRewarded();
}

void LocalMediationSdk::OnApplicationPause(bool paused) {
    Log(std::string("OnApplicationPause ") + (paused ? "true" : "false"));
    ++(paused ? pauseCount : resumeCount);
}

void LocalMediationSdk::LoadInterstitial() {
    Log("LoadInterstitial");
    ++interstitialLoads;
    // The outcome is copied now, so changing the script during the wait affects the next load, not
    // this one.
    const LocalAdOutcome outcome = interstitialScript.outcome;
    Later(life_, interstitialScript.fillSeconds, [this, outcome] {
        if (outcome == LocalAdOutcome::NoFill) return interstitial.onAdLoadFailed.Invoke(NoFillError());
        if (outcome == LocalAdOutcome::LoadError) return interstitial.onAdLoadFailed.Invoke({510, "Load failed"});
        // Set before the event so that an onAdReady handler can call ShowInterstitial at once.
        interstitialReady = true;
        interstitial.onAdReady.Invoke({"interstitial", "localnet", 0.02});
    });
}

void LocalMediationSdk::ShowInterstitial() {
    Log("ShowInterstitial");
    // A refusal because another ad is playing leaves interstitialReady set, so the loaded
    // interstitial can still be shown later.
    if (!interstitialReady || showing_) {
        Later(life_, 0, [this] { interstitial.onAdShowFailed.Invoke({509, "No ads to show"}, {}); });
        return;
    }
    ++interstitialShows;
    interstitialReady = false;
    showing_ = true;
    Play(false);
}

bool LocalMediationSdk::IsRewardedVideoAvailable() { return rewardedAvailable_ && !showing_; }

void LocalMediationSdk::ShowRewardedVideo() {
    Log("ShowRewardedVideo");
    if (!rewardedAvailable_ || showing_) {
        Later(life_, 0, [this] { rewarded.onAdShowFailed.Invoke({509, "No ads to show"}, {}); });
        return;
    }
    ++rewardedShows;
    rewardedAvailable_ = false;
    showing_ = true;
    Play(true);
}

void LocalMediationSdk::LoadBanner() {
    Log("LoadBanner");
    const LocalAdOutcome outcome = bannerScript.outcome;
    Later(life_, bannerScript.fillSeconds, [this, outcome] {
        // Both outcomes reach the listener as error 509; unlike the other formats, banners do not
        // report 510.
        if (outcome == LocalAdOutcome::NoFill || outcome == LocalAdOutcome::LoadError)
            return banner.onAdLoadFailed.Invoke(NoFillError());
        bannerShown = true;
        banner.onAdLoaded.Invoke({"banner", "localnet", 0.001});
    });
}

void LocalMediationSdk::DestroyBanner() {
    Log("DestroyBanner");
    bannerShown = false;
}

void LocalMediationSdk::LoadRewarded() {
    // One load at a time, and none while a video is ready. A failed load is not repeated from
    // here: the other callers run after a show, which needs a loaded video, so only another Init
    // tries again.
    if (rewardedAvailable_ || rewardedLoading_) return;
    rewardedLoading_ = true;
    const LocalAdOutcome outcome = rewardedScript.outcome;
    Later(life_, rewardedScript.fillSeconds, [this, outcome] {
        rewardedLoading_ = false;
        if (outcome == LocalAdOutcome::NoFill || outcome == LocalAdOutcome::LoadError) {
            rewarded.onAdLoadFailed.Invoke(outcome == LocalAdOutcome::NoFill ? NoFillError() : MediationError{510, "Load failed"});
            rewarded.onAdUnavailable.Invoke();
            return;
        }
        rewardedAvailable_ = true;
        MediationAdInfo info{"rewarded_video", "localnet", 0.05};
        rewarded.onAdAvailable.Invoke(info);
        rewarded.onAdReady.Invoke(info);
    });
}

void LocalMediationSdk::Play(bool rewardedFormat) {
    const MediationAdInfo info = rewardedFormat ? MediationAdInfo{"rewarded_video", "localnet", 0.05}
                                                : MediationAdInfo{"interstitial", "localnet", 0.02};
    LocalAdCallbacks cb;
    cb.showFailed = [this, rewardedFormat, info] {
        showing_ = false;
        MediationError error{520, "Show Fail"};
        if (!rewardedFormat) return interstitial.onAdShowFailed.Invoke(error, info);
        rewarded.onAdShowFailed.Invoke(error, info);
        LoadRewarded();
    };
    cb.opened = [this, rewardedFormat, info] {
        if (rewardedFormat) {
            rewarded.onAdOpened.Invoke(info);
        } else {
            interstitial.onAdOpened.Invoke(info);
            interstitial.onAdShowSucceeded.Invoke(info);
        }
        // Dereferencing revenue relies on both infos built above carrying one, 0.05 or 0.02.
        onImpressionDataReady.Invoke({info.adUnit, info.adNetwork, "local", "US", *info.revenue});
    };
    if (rewardedFormat) cb.rewarded = [this, info] { rewarded.onAdRewarded.Invoke(MediationPlacement{}, info); };
    cb.closed = [this, rewardedFormat, info] {
        // Cleared before the events so that a handler of onAdClosed can start another ad. The
        // rewarded reload comes after the event, and an interstitial gets none.
        showing_ = false;
        if (!rewardedFormat) return interstitial.onAdClosed.Invoke(info);
        rewarded.onAdClosed.Invoke(info);
        LoadRewarded();
    };
    // Play holds the SDK only weakly, so a running ad does not prolong its life.
    std::weak_ptr<void> life = life_;
    const LocalAdScript script = rewardedFormat ? rewardedScript : interstitialScript;
    Engine::RunDetached([&] { return PlayLocalAd(life, script, std::move(cb)); }).Forget();
}

} // namespace Platform
