// LocalAdPlay: one ad's play in the overlay, shared by the local SDK stand-ins.
#include "platform/LocalAdPlay.h"

#include "engine/Debug.h"
#include "engine/Time.h"
#include "platform/AdOverlay.h"

namespace Platform {
namespace {

Engine::Task<void> After(std::weak_ptr<void> life, double seconds, std::function<void()> fn) {
    co_await Engine::NextFrame();
    if (seconds > 0) co_await Engine::WaitForSecondsRealtime(seconds);
    if (!life.expired()) fn();
}

} // namespace

void LocalAdLater(const std::shared_ptr<void>& life, double seconds, std::function<void()> fn) {
    std::weak_ptr<void> weak = life;
    Engine::RunDetached([&] { return After(weak, seconds, std::move(fn)); }).Forget();
}

Engine::Task<void> PlayLocalAd(std::weak_ptr<void> life, LocalAdScript script, LocalAdCallbacks cb) {
    const bool isRewarded = static_cast<bool>(cb.rewarded);
    co_await Engine::NextFrame();
    if (life.expired()) co_return;
    if (script.outcome == LocalAdOutcome::ShowFailed) {
        cb.showFailed();
        co_return;
    }
    const double length = isRewarded ? script.rewardedSeconds : script.interstitialSeconds;
    Engine::Ref<AdOverlay> overlay(AdOverlay::Open(isRewarded ? "Rewarded video" : "Interstitial", length));
    const double start = Engine::Time::unscaledTime();
    const double end = script.outcome == LocalAdOutcome::ClosedEarly ? start + length / 2 : start + length;
    cb.opened();

    bool early = false;
    for (;;) {
        co_await Engine::NextFrame();
        if (life.expired()) {
            if (overlay) overlay->Close();
            co_return;
        }
        const double now = Engine::Time::unscaledTime();
        // An overlay closed by the viewer (or taken down with everything else) ends the ad where it stands.
        if (!overlay || overlay->closeRequested) {
            early = now < start + length;
            break;
        }
        if (script.outcome != LocalAdOutcome::NeverCloses && now >= end) {
            early = script.outcome == LocalAdOutcome::ClosedEarly;
            break;
        }
    }
    if (overlay) overlay->Close();
    Engine::Debug::Log(std::string("Local ad ") + (isRewarded ? "rewarded video" : "interstitial") +
                       (early ? " closed early" : " played to its end"));
    const bool reward = isRewarded && !early;
    const bool rewardLater = script.rewardFramesAfterClose > 0 || script.rewardSecondsAfterClose > 0;
    if (reward && !rewardLater) cb.rewarded();
    cb.closed();
    if (!reward || !rewardLater) co_return;
    if (script.rewardSecondsAfterClose > 0) {
        co_await Engine::WaitForSecondsRealtime(script.rewardSecondsAfterClose);
    } else {
        for (int i = 0; i < script.rewardFramesAfterClose; ++i) co_await Engine::NextFrame();
    }
    if (!life.expired()) cb.rewarded();
}

} // namespace Platform
