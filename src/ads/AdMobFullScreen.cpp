// AdMobFullScreen: loading, showing and reloading the banner network's interstitial and rewarded units.
#include "ads/AdMobFullScreen.h"

#include "ads/AdMng.h"
#include "ads/AdMob.h"
#include "core/flow/AsyncHelp.h"
#include "engine/Debug.h"

namespace Orvane::Ad {
namespace {

// Loads, shows and reloads full-screen ads. A unit goes None, Loading, Loaded, Showing and back to
// None; the SDK's callbacks move the status on, while the Show coroutines poll it to learn that
// the ad has ended. The managers show the first Loaded unit in list order and start a reload pass
// afterwards. Interstitials are reloaded at Init and after a Show, rewarded units also on a timer.
// The coroutines carry a weak life token, since the ads can be torn down while they wait.
Platform::IBannerSdk& Sdk() { return Platform::BannerSdk::Instance(); }
void Log(const std::string& text) { Engine::Debug::Log(text); }

/// Walks `ads` in order after `delaySec` of scaled time, loading each unit without an ad, one at a time.
template <class Unit>
Engine::Task<void> ReloadPass(std::vector<std::unique_ptr<Unit>>* ads, std::weak_ptr<int> life, float delaySec) {
    // The vector belongs to the manager, which may vanish during the delay, so the loop below
    // tests life before it reads ads.
    co_await AsyncHelp::Delay(delaySec);
    for (size_t i = 0; !life.expired() && i < ads->size(); ++i) {
        Unit* unit = (*ads)[i].get();
        // None is the only state loaded here, so overlapping passes don't request a unit twice. A
        // rewarded Load is awaited to its outcome; an interstitial Load returns right after the
        // request, so the pass moves on while that ad may still be loading.
        if (unit->status == AdMobUnitStatus::None) co_await unit->Load();
    }
}

} // namespace

// ---- interstitial unit

AdMobInterstitial::AdMobInterstitial(AdMob& adMob, std::string id, int place)
    : adUnitId(std::move(id)), adMob_(adMob), place_(place) {}

Engine::Task<bool> AdMobInterstitial::Load() {
    Log("Interstitial load " + LevelName() + " " + adUnitId);
    subs_.Clear();
    if (interstitial) interstitial->Destroy();
    interstitial = nullptr;
    Log("Loading interstitial ad.");
    // Set ahead of the request: a callback that runs inside LoadInterstitial then has the last
    // word on status.
    status = AdMobUnitStatus::Loading;
    std::weak_ptr<int> life = life_;
    Sdk().LoadInterstitial(adUnitId, adMob_.CreateAdRequest(),
                           [this, life](std::shared_ptr<Platform::IBannerSdkInterstitialAd> ad,
                                        std::optional<Platform::BannerSdkError> error) {
                               if (!life.expired()) OnLoaded(std::move(ad), std::move(error));
                           });
    // No wait here: this is true only if the callback ran within the request.
    co_return status == AdMobUnitStatus::Loaded;
}

void AdMobInterstitial::OnLoaded(std::shared_ptr<Platform::IBannerSdkInterstitialAd> ad,
                                 std::optional<Platform::BannerSdkError> error) {
    const std::string names = LevelName() + " " + adUnitId;
    if (error) {
        Log("Interstitial ad failed to load an ad with error : " + error->ToString());
        Log("InterstitialFailedToLoad " + names + " with message: " + error->ToString());
        status = AdMobUnitStatus::None;
        return;
    }
    if (!ad) {
        Log("Unexpected error: Interstitial load event fired with null ad and null error.");
        return;
    }
    Log("Interstitial ad loaded with response : " + ad->ResponseInfo());
    Log("InterstitialLoaded " + names);
    interstitial = ad;
    status = AdMobUnitStatus::Loaded;
    subs_.Add(Sdk().lifeToken, ad->onAdPaid, [](Platform::BannerSdkAdValue v) {
        Log("Interstitial ad paid " + std::to_string(v.valueMicros) + " " + v.currencyCode + ".");
    });
    subs_.Add(Sdk().lifeToken, ad->onAdImpressionRecorded, [] { Log("Interstitial ad recorded an impression."); });
    subs_.Add(Sdk().lifeToken, ad->onAdClicked, [] { Log("Interstitial ad was clicked."); });
    subs_.Add(Sdk().lifeToken, ad->onAdFullScreenContentOpened, [names] {
        Log("Interstitial ad full screen content opened.");
        Log("InterstitialOpened " + names);
        AdMng::PauseAudio();
    });
    // None has two effects: it ends the wait in Show, and it marks the used ad for the next reload
    // pass.
    subs_.Add(Sdk().lifeToken, ad->onAdFullScreenContentClosed, [this, names] {
        Log("Interstitial ad full screen content closed.");
        Log("InterstitialClosed " + names);
        status = AdMobUnitStatus::None;
        AdMng::ResumeAudio();
    });
    subs_.Add(Sdk().lifeToken, ad->onAdFullScreenContentFailed, [this](Platform::BannerSdkError e) {
        Log("Interstitial ad failed to open full screen content with error : " + e.ToString());
        // Read before status is overwritten: a failure counts against the show only while one is
        // running.
        if (status == AdMobUnitStatus::Showing) showFailed_ = true;
        status = AdMobUnitStatus::None;
    });
}

Engine::Task<bool> AdMobInterstitial::Show() {
    if (status != AdMobUnitStatus::Loaded || !interstitial) {
        Engine::Debug::LogError("Interstitial show " + LevelName() + " " + adUnitId + " is not ready yet");
        co_return false;
    }
    Log("Interstitial show " + LevelName() + " " + adUnitId);
    // Status and flag are set before the SDK call, so a failure reported inside it ends the wait
    // at once and yields false.
    status = AdMobUnitStatus::Showing;
    showFailed_ = false;
    interstitial->Show();
    std::weak_ptr<int> life = life_;
    // Polls the status that the closed and failed callbacks set; life is tested first because
    // status goes with the unit.
    std::function<bool()> ended = [this, life] { return life.expired() || status != AdMobUnitStatus::Showing; };
    co_await AsyncHelp::WaitUntil(std::move(ended));
    // A show that failed showed nothing, as with the mediation back-end's interstitial.
    co_return !life.expired() && !showFailed_;
}

// ---- rewarded unit

AdMobRewarded::AdMobRewarded(AdMob& adMob, std::string id, int place)
    : adUnitId(std::move(id)), adMob_(adMob), place_(place) {}

Engine::Task<bool> AdMobRewarded::Load() {
    Log("RewardedAd load " + LevelName() + " " + adUnitId);
    subs_.Clear();
    if (rewardedAd) {
        Log("Destroying rewarded ad.");
        rewardedAd->Destroy();
        rewardedAd = nullptr;
    }
    Log("Loading rewarded ad.");
    status = AdMobUnitStatus::Loading;
    std::weak_ptr<int> life = life_;
    Sdk().LoadRewarded(adUnitId, adMob_.CreateAdRequest(),
                       [this, life](std::shared_ptr<Platform::IBannerSdkRewardedAd> ad,
                                    std::optional<Platform::BannerSdkError> error) {
                           if (!life.expired()) OnLoaded(std::move(ad), std::move(error));
                       });
    // Unlike the interstitial, the load is waited out, so a reload pass sends the next unit's
    // request only after this one has ended.
    std::function<bool()> ended = [this, life] { return life.expired() || status != AdMobUnitStatus::Loading; };
    co_await AsyncHelp::WaitUntil(std::move(ended));
    co_return !life.expired() && status == AdMobUnitStatus::Loaded;
}

void AdMobRewarded::OnLoaded(std::shared_ptr<Platform::IBannerSdkRewardedAd> ad, std::optional<Platform::BannerSdkError> error) {
    const std::string names = LevelName() + " " + adUnitId;
    if (error) {
        Log("Rewarded ad failed to load an ad with error : " + error->ToString());
        Log("RewardedAdFailedToLoad " + names + " with error: " + error->ToString());
        status = AdMobUnitStatus::None;
        return;
    }
    if (!ad) {
        Log("Unexpected error: Rewarded load event fired with null ad and null error.");
        return;
    }
    Log("Rewarded ad loaded with response : " + ad->ResponseInfo());
    Log("RewardedAdLoaded " + names);
    rewardedAd = ad;
    status = AdMobUnitStatus::Loaded;
    // The paid callback reports revenue, not a reward: only the show's reward callback earns.
    subs_.Add(Sdk().lifeToken, ad->onAdPaid, [names](Platform::BannerSdkAdValue v) {
        Log("Rewarded ad paid " + std::to_string(v.valueMicros) + " " + v.currencyCode + ".");
        Log("HandleRewardedAdRewarded " + names + " for " + std::to_string(v.valueMicros) + " " + v.currencyCode);
    });
    subs_.Add(Sdk().lifeToken, ad->onAdImpressionRecorded, [] { Log("Rewarded ad recorded an impression."); });
    subs_.Add(Sdk().lifeToken, ad->onAdClicked, [] { Log("Rewarded ad was clicked."); });
    subs_.Add(Sdk().lifeToken, ad->onAdFullScreenContentOpened, [names] {
        Log("Rewarded ad full screen content opened.");
        Log("RewardedAdOpening " + names);
        AdMng::PauseAudio();
    });
    subs_.Add(Sdk().lifeToken, ad->onAdFullScreenContentClosed, [this, names] {
        Log("Rewarded ad full screen content closed.");
        Log("RewardedAdClosed " + names);
        status = AdMobUnitStatus::None;
        AdMng::ResumeAudio();
    });
    subs_.Add(Sdk().lifeToken, ad->onAdFullScreenContentFailed, [this, names](Platform::BannerSdkError e) {
        Log("Rewarded ad failed to open full screen content with error : " + e.ToString());
        Log("RewardedAdFailedToShow " + names + " with error: " + e.ToString());
        // Ends the wait in Show, which gives false when no reward callback ran. The music is left
        // alone, because only the opened callback pauses it.
        status = AdMobUnitStatus::None;
    });
}

Engine::Task<bool> AdMobRewarded::Show() {
    if (status != AdMobUnitStatus::Loaded || !rewardedAd) {
        Engine::Debug::LogError("RewardedAd show " + LevelName() + " " + adUnitId + " is not ready yet");
        co_return false;
    }
    Log("RewardedAd show " + LevelName() + " " + adUnitId);
    // Cleared for each show, or a reward from an earlier ad of this unit would count again.
    isEarned = false;
    status = AdMobUnitStatus::Showing;
    std::weak_ptr<int> life = life_;
    rewardedAd->Show([this, life](Platform::BannerSdkReward reward) {
        Log("Rewarded ad granted a reward: " + std::to_string(reward.amount) + " " + reward.type);
        if (!life.expired()) isEarned = true;
    });
    std::function<bool()> ended = [this, life] { return life.expired() || status != AdMobUnitStatus::Showing; };
    co_await AsyncHelp::WaitUntil(std::move(ended));
    // An ad closed early without the reward callback gives false, though it was shown.
    co_return !life.expired() && isEarned;
}

// ---- managers

void AdMobInterstitialMng::Init(AdMob& adMob) {
    ads.clear();
    const auto& ids = adMob.Config().InterstitialUnitIds;
    // Places count from one, so ids[0] logs as Level_1. List order is also the order of loading
    // and showing.
    for (size_t i = 0; i < ids.size(); ++i) ads.push_back(std::make_unique<AdMobInterstitial>(adMob, ids[i], static_cast<int>(i) + 1));
    // One pass at once and no timer: a unit that fails here is tried again after the next Show.
    ReloadAllAds(0);
}

void AdMobInterstitialMng::ReloadAllAds(float delaySec) {
    std::weak_ptr<int> life = life_;
    Engine::RunDetached([&] { return ReloadPass(&ads, life, delaySec); }).Forget();
}

bool AdMobInterstitialMng::IsLoaded() const {
    for (const auto& ad : ads)
        if (ad->status == AdMobUnitStatus::Loaded) return true;
    return false;
}

// List order is the preference: with None, Loaded, Loaded the second unit is shown. If that show
// fails, false is returned and the third is not tried.
Engine::Task<bool> AdMobInterstitialMng::InnerShow() {
    for (auto& ad : ads)
        if (ad->status == AdMobUnitStatus::Loaded) co_return co_await ad->Show();
    co_return false;
}

Engine::Task<bool> AdMobInterstitialMng::Show() {
    std::weak_ptr<int> life = life_;
    bool shown = co_await InnerShow();
    // Runs even when nothing was loaded, so a refused request still starts new loads, one second
    // later. The token was taken before the wait because the manager may be destroyed while the ad
    // is on screen.
    if (!life.expired()) ReloadAllAds(1.0f);
    co_return shown;
}

void AdMobRewardedMng::Init(AdMob& adMob) {
    ads.clear();
    const auto& ids = adMob.Config().RewardedUnitIds;
    for (size_t i = 0; i < ids.size(); ++i) ads.push_back(std::make_unique<AdMobRewarded>(adMob, ids[i], static_cast<int>(i) + 1));
    // The timer retries failed units every 60 seconds without needing a Show.
    AutoReloadAllAds(60);
}

void AdMobRewardedMng::AutoReloadAllAds(float intervalSec) {
    // Parameters, not captures, because the coroutine outlives this lambda object.
    auto loop = [](AdMobRewardedMng* self, std::weak_ptr<int> life, float interval) -> Engine::Task<void> {
        while (!life.expired()) {
            Log("Rewarded auto reload");
            self->ReloadAllAds(0);
            co_await AsyncHelp::Delay(interval);
        }
    };
    std::weak_ptr<int> life = life_;
    Engine::RunDetached([&] { return loop(this, life, intervalSec); }).Forget();
}

void AdMobRewardedMng::ReloadAllAds(float delaySec) {
    std::weak_ptr<int> life = life_;
    Engine::RunDetached([&] { return ReloadPass(&ads, life, delaySec); }).Forget();
}

// Same test as InnerShow, so true means that a Show called now finds a unit.
bool AdMobRewardedMng::IsLoaded() const {
    for (const auto& ad : ads)
        if (ad->status == AdMobUnitStatus::Loaded) return true;
    return false;
}

// Only the first unit counts: with Loading, Loaded this is false while IsLoaded is true. The empty
// test comes first, as front() on an empty vector is undefined.
bool AdMobRewardedMng::IsHighValueLoaded() const { return !ads.empty() && ads.front()->status == AdMobUnitStatus::Loaded; }

Engine::Task<bool> AdMobRewardedMng::InnerShow() {
    for (auto& ad : ads)
        if (ad->status == AdMobUnitStatus::Loaded) co_return co_await ad->Show();
    co_return false;
}

Engine::Task<bool> AdMobRewardedMng::Show() {
    std::weak_ptr<int> life = life_;
    // The result lives in the coroutine frame, so it can be returned even if the manager is gone;
    // only the reload is skipped then.
    bool earned = co_await InnerShow();
    if (!life.expired()) ReloadAllAds(1.0f);
    co_return earned;
}

} // namespace Orvane::Ad
