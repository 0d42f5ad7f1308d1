// ISSDK: the mediation back-end's start, its three format wrappers and the focus listeners.
#include "ads/ISSDK.h"

#include "ads/AdMng.h"
#include "core/flow/AsyncHelp.h"
#include "core/track/TrackEventMng.h"
#include "core/track/TrackEventType.h"
#include "engine/Debug.h"
#include "engine/Time.h"

namespace Orvane::Ad {
namespace {

using Platform::MediationAdInfo;
using Platform::MediationError;
using Platform::MediationPlacement;

// Runs interstitials, rewarded videos and banners on the mediation SDK. SDK callbacks write state
// into the format wrappers, and their Show coroutines set a state, call the SDK and wait until a
// callback changes it. ISSDK::Init starts the SDK before the wrappers, then ISSDK decides whether
// a rewarded request is served by a video or an interstitial. Since a wrapper can be destroyed
// during a wait, each coroutine holds a weak life token and checks it before touching members
// again.
Platform::IMediationSdk& Sdk() { return Platform::MediationSdk::Instance(); }
void Log(const std::string& text) { Engine::Debug::Log(text); }

} // namespace

// ---- interstitial

void ISInterstitial::Init() {
    auto& ev = Sdk().interstitial;
    subs_.Add(Sdk().lifeToken, ev.onAdReady, [this](MediationAdInfo info) {
        Log("ISInterstitial:onAdLoadedEvent " + info.ToString());
        // Network and revenue are remembered from the load, because ISSDK needs them before the
        // show to choose between the two formats.
        _adNetwork = info.adNetwork;
        _revenue = info.revenue;
        status = Status::Loaded;
    });
    subs_.Add(Sdk().lifeToken, ev.onAdLoadFailed, [this](MediationError error) {
        Log("ISInterstitial:onAdLoadFailedEvent " + error.ToString());
        // No new load starts here; the next Show asks for one, even though it has nothing to show
        // itself.
        status = Status::None;
    });
    subs_.Add(Sdk().lifeToken, ev.onAdOpened, [](MediationAdInfo info) { Log("ISInterstitial:onAdOpenedEvent " + info.ToString()); });
    subs_.Add(Sdk().lifeToken, ev.onAdClosed, [this](MediationAdInfo info) {
        Log("ISInterstitial:onAdClosedEvent " + info.ToString());
        status = Status::None;
    });
    subs_.Add(Sdk().lifeToken, ev.onAdShowSucceeded,
              [](MediationAdInfo info) { Log("ISInterstitial:onAdShowSucceededEvent " + info.ToString()); });
    subs_.Add(Sdk().lifeToken, ev.onAdShowFailed, [this](MediationError error, MediationAdInfo info) {
        Log("ISInterstitial:onAdShowFailedEvent " + error.ToString() + " " + info.ToString());
        // Must read the status before the next line resets it. The flag separates a failed show
        // from a normal close, since both end with None.
        if (status == Status::Showing) showFailed_ = true;
        status = Status::None;
    });
    subs_.Add(Sdk().lifeToken, ev.onAdClicked, [](MediationAdInfo info) { Log("ISInterstitial:onAdClickedEvent " + info.ToString()); });
    // The first load is requested after the handlers are in place, so its outcome cannot be
    // missed.
    Load(0);
}

// The coroutine lambda captures nothing and gets all it needs as parameters. Parameters are kept
// in the coroutine frame, whereas captures would vanish with the lambda object while the delay is
// still running.
void ISInterstitial::Load(float delaySec) {
    std::weak_ptr<int> life = life_;
    auto flow = [](ISInterstitial* self, std::weak_ptr<int> life, float delay) -> Engine::Task<void> {
        co_await AsyncHelp::Delay(delay);
        // The token is tested first, as self may already be destroyed. CanLoad is asked after the
        // delay because the state may have changed meanwhile.
        if (life.expired() || !self->CanLoad()) co_return;
        Log("ISInterstitial:Load");
        self->status = Status::Loading;
        Sdk().LoadInterstitial();
    };
    // The wait belongs to the back-end, not to the screen that asked for a show.
    Engine::RunDetached([&] { return flow(this, life, delaySec); }).Forget();
}

Engine::Task<bool> ISInterstitial::Show() {
    std::weak_ptr<int> life = life_;
    Log("ISInterstitial:Show");
    bool shown = co_await InnerShow();
    // Asks for the next ad one second later, whether or not this one was shown. A show that found
    // nothing ready thereby also requests a load.
    if (!life.expired()) Load(1.0f);
    co_return shown;
}

Engine::Task<bool> ISInterstitial::InnerShow() {
    if (status != Status::Loaded) co_return false;
    std::weak_ptr<int> life = life_;
    AdMng::PauseAudio();
    // The state is set before the SDK call. If a callback arrived inside that call, setting it
    // afterwards would overwrite None with Showing and the wait would not end.
    status = Status::Showing;
    showFailed_ = false;
    Sdk().ShowInterstitial();
    // The life test stands first, so status is not read once the wrapper is gone; the wait then
    // simply ends.
    std::function<bool()> ended = [this, life] { return life.expired() || status != Status::Showing; };
    co_await AsyncHelp::WaitUntil(std::move(ended));
    // A static call that needs no wrapper, so the pause above is undone even if the object died
    // during the show.
    AdMng::ResumeAudio();
    // A show that failed showed nothing: the policy must not count it as an interstitial seen.
    co_return !life.expired() && !showFailed_;
}

// ---- rewarded

void ISRewarded::Init() {
    auto& ev = Sdk().rewarded;
    subs_.Add(Sdk().lifeToken, ev.onAdShowFailed, [this](MediationError error, MediationAdInfo info) {
        Log("ISRewarded:onAdShowFailedEvent " + error.ToString() + " " + info.ToString());
        // closed_ stays false here, so a failed show skips the extra wait for a late reward.
        isShowing = false;
    });
    subs_.Add(Sdk().lifeToken, ev.onAdOpened, [](MediationAdInfo info) { Log("ISRewarded:onAdOpenedEvent " + info.ToString()); });
    subs_.Add(Sdk().lifeToken, ev.onAdClosed, [this](MediationAdInfo info) {
        Log("ISRewarded:onAdClosedEvent " + info.ToString());
        isShowing = false;
        closed_ = true;
    });
    subs_.Add(Sdk().lifeToken, ev.onAdRewarded, [this](MediationPlacement placement, MediationAdInfo info) {
        Log("ISRewarded:onAdRewardedEvent " + placement.ToString() + " " + info.ToString());
        isEarned = true;
    });
    subs_.Add(Sdk().lifeToken, ev.onAdClicked, [](MediationPlacement placement, MediationAdInfo info) {
        Log("ISRewarded:onAdClickedEvent " + placement.ToString() + " " + info.ToString());
    });
    subs_.Add(Sdk().lifeToken, ev.onAdAvailable, [this](MediationAdInfo info) {
        Log("ISRewarded:onAdAvailableEvent " + info.ToString());
        _adNetwork = info.adNetwork;
        _revenue = info.revenue;
    });
    subs_.Add(Sdk().lifeToken, ev.onAdUnavailable, [] { Log("ISRewarded:onAdUnavailableEvent"); });
    subs_.Add(Sdk().lifeToken, ev.onAdLoadFailed, [](MediationError error) { Log("ISRewarded:onAdLoadFailedEvent " + error.ToString()); });
    subs_.Add(Sdk().lifeToken, ev.onAdReady, [](MediationAdInfo info) { Log("ISRewarded:onAdReadyEvent " + info.ToString()); });
}

// Availability is asked from the SDK each time; this wrapper keeps no load state and requests no
// loads.
bool ISRewarded::IsLoaded() { return Sdk().IsRewardedVideoAvailable(); }

Engine::Task<bool> ISRewarded::Show() {
    Log("ISRewarded:Show");
    co_return co_await InnerShow();
}

Engine::Task<bool> ISRewarded::InnerShow() {
    if (!IsLoaded()) co_return false;
    std::weak_ptr<int> life = life_;
    AdMng::PauseAudio();
    isShowing = true;
    // Clears what the last show left behind. A reward reported after the grace period still sets
    // isEarned, and without this reset it would count for the next video.
    isEarned = false;
    closed_ = false;
    Sdk().ShowRewardedVideo();
    std::function<bool()> ended = [this, life] { return life.expired() || !isShowing; };
    co_await AsyncHelp::WaitUntil(std::move(ended));
    // Networks may report the reward just after the close: a closed video waits a little for it.
    if (!life.expired() && closed_ && !isEarned) {
        // The deadline is fixed once, when the close is noticed. A reward that arrives earlier
        // ends the wait at once; otherwise the result is false when the time is up. Audio stays
        // paused meanwhile.
        const double until = Engine::Time::unscaledTime() + RewardGraceSeconds;
        std::function<bool()> rewardOrTimeout = [this, life, until] {
            return life.expired() || isEarned || Engine::Time::unscaledTime() >= until;
        };
        co_await AsyncHelp::WaitUntil(std::move(rewardOrTimeout));
    }
    AdMng::ResumeAudio();
    co_return !life.expired() && isEarned;
}

// ---- banner

void ISBanner::Init() {
    auto& ev = Sdk().banner;
    subs_.Add(Sdk().lifeToken, ev.onAdLoaded, [](MediationAdInfo info) { Log("ISBanner:onAdLoadedEvent " + info.ToString()); });
    subs_.Add(Sdk().lifeToken, ev.onAdLoadFailed, [](MediationError error) { Log("ISBanner:onAdLoadFailedEvent " + error.ToString()); });
    subs_.Add(Sdk().lifeToken, ev.onAdClicked, [](MediationAdInfo info) { Log("ISBanner:onAdClickedEvent " + info.ToString()); });
    subs_.Add(Sdk().lifeToken, ev.onAdScreenPresented,
              [](MediationAdInfo info) { Log("ISBanner:onAdScreenPresentedEvent " + info.ToString()); });
    subs_.Add(Sdk().lifeToken, ev.onAdScreenDismissed,
              [](MediationAdInfo info) { Log("ISBanner:onAdScreenDismissedEvent " + info.ToString()); });
    subs_.Add(Sdk().lifeToken, ev.onAdLeftApplication,
              [](MediationAdInfo info) { Log("ISBanner:onAdLeftApplicationEvent " + info.ToString()); });
}

// Every call requests a banner load, and Hide destroys the banner instead of covering it, so
// showing it again means loading again.
void ISBanner::Show() {
    Log("ISBanner:Show");
    Sdk().LoadBanner();
}

void ISBanner::Hide() {
    Log("ISBanner:Hide");
    Sdk().DestroyBanner();
}

// ---- the back-end

ISSDK::ISSDK(ISConfig c) : config(std::move(c)) {}

// The bus listeners point to this object and must be removed before it goes away.
ISSDK::~ISSDK() { UnregisterEvents(); }

void ISSDK::Init(bool isInitBanner, bool isInitInterstitial, bool isInitRewarded, const std::string& playerId) {
    initBanner = isInitBanner;
    initInterstitial = isInitInterstitial;
    initRewarded = isInitRewarded;
    // The ids stay in the debug log (off in release builds); they reach no file and no analytics.
    Log("ISSDK:Init");
    Log("ISSDK:Init playerId " + playerId);
    Sdk().SetUserId(playerId);
    RegisterEvents();
    Log("ISSDK:Init advertiserId " + Sdk().GetAdvertiserId());
    Sdk().ValidateIntegration();
    Log("ISSDK:Init pluginVersion " + Sdk().PluginVersion());
    if (config.IsDebug) Sdk().SetMetaData("is_test_suite", "enable");
    // The user id and the test metadata are set before this call so that the SDK starts with them.
    // The wrappers follow it, because the interstitial one requests a load straight away.
    Sdk().Init(config.AppKey);
    if (isInitBanner) banner.Init();
    if (isInitInterstitial) interstitial.Init();
    if (isInitRewarded) rewarded.Init();
}

void ISSDK::RegisterEvents() {
    // A repeated Init adds no second pair of listeners.
    if (registered_) return;
    registered_ = true;
    auto& bus = Track::TrackEventMng::Instance();
    bus.AddEventListener(Track::TrackEventType::EnterForeground, Track::TrackEventListener(this, &ISSDK::OnEnterForeground),
                         Track::TrackEventMng::Priority::High);
    bus.AddEventListener(Track::TrackEventType::EnterBackground, Track::TrackEventListener(this, &ISSDK::OnEnterBackground),
                         Track::TrackEventMng::Priority::High);
}

void ISSDK::UnregisterEvents() {
    // The bus may already be gone when the destructor runs at shutdown, so its existence is
    // checked before it is used.
    if (!registered_ || !Track::TrackEventMng::HasInstance()) return;
    registered_ = false;
    auto& bus = Track::TrackEventMng::Instance();
    bus.RemoveEventListener(Track::TrackEventType::EnterForeground, Track::TrackEventListener(this, &ISSDK::OnEnterForeground));
    bus.RemoveEventListener(Track::TrackEventType::EnterBackground, Track::TrackEventListener(this, &ISSDK::OnEnterBackground));
}

void ISSDK::OnEnterForeground(const Track::TrackEvent&) { Sdk().OnApplicationPause(false); }
void ISSDK::OnEnterBackground(const Track::TrackEvent&) { Sdk().OnApplicationPause(true); }

// Compares whole names, case-sensitively. An empty filter list blocks no network.
bool ISSDK::InFilter(const std::string& network) const {
    for (const auto& n : AdNetworkFilter)
        if (n == network) return true;
    return false;
}

bool ISSDK::IsRewardedAvailable() {
    const bool rvAvailable = rewarded.IsLoaded();
    bool result = rvAvailable;
    // With no video ready, a loaded interstitial may stand in, but only if the mode is on and its
    // network is not filtered. ShowInterstitialRV applies the same conditions, so the answer given
    // here matches what a show would do.
    if (!result && isInterstitialOrRV && interstitial.IsLoaded()) result = !InFilter(interstitial.AdNetwork());
    Log("ISSDK:IsRewardedAvailable " + std::string(interstitial.IsLoaded() ? "True" : "False") + " " +
        interstitial.AdNetwork() + " " + (rvAvailable ? "True" : "False") + " " + (isInterstitialOrRV ? "True" : "False") +
        " " + (result ? "True" : "False"));
    return result;
}

Engine::Task<bool> ISSDK::ShowInterstitial() { co_return co_await interstitial.Show(); }

Engine::Task<bool> ISSDK::ShowRewarded() {
    if (isInterstitialOrRV) co_return co_await ShowInterstitialRV();
    co_return co_await rewarded.Show();
}

// Serves a rewarded request with whichever format earns more. Its result is that of the format
// shown: for an interstitial, true means it was shown and closed, with no reward event involved.
Engine::Task<bool> ISSDK::ShowInterstitialRV() {
    if (!interstitial.IsLoaded()) co_return co_await rewarded.Show();
    const std::string network = interstitial.AdNetwork();
    if (rewarded.IsLoaded()) {
        auto text = [](std::optional<double> v) { return v ? std::to_string(*v) : std::string("null"); };
        Log("ISSDK:ShowInterstitialRV " + network + " " + text(interstitial.Revenue()) + " " + text(rewarded.Revenue()));
        // The interstitial must earn strictly more: 0.012 against 0.010 picks it, while equal
        // revenues pick the video. An unknown revenue on either side also picks the video, and
        // testing both first keeps the dereferences valid.
        const bool better = !InFilter(network) && interstitial.Revenue() && rewarded.Revenue() &&
                            *interstitial.Revenue() > *rewarded.Revenue();
        if (better) co_return co_await interstitial.Show();
        co_return co_await rewarded.Show();
    }
    // No video is ready at this point, so for a filtered network this normally returns false
    // without showing anything.
    if (InFilter(network)) co_return co_await rewarded.Show();
    co_return co_await interstitial.Show();
}

} // namespace Orvane::Ad
