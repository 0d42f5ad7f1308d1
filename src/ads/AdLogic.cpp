// AdLogic: the ad policy: decides the banner when a screen opens or closes.
#include "ads/AdLogic.h"

#include "engine/Debug.h"

void AdLogic::Init() {
    Orvane::Track::TrackEventMng::Instance().AddEventListener(
        TrackEventType::CheckBanner, Orvane::Track::TrackEventListener(this, &AdLogic::OnCheckBanner),
        Orvane::Track::TrackEventMng::Priority::High);
}

Engine::Task<bool> AdLogic::WatchRV(RewardedAdFrom from) {
    IRewardedShow* show = RewardedShow::Get();
    if (!show) {
        Engine::Debug::Log("AdLogic WatchRV: no rewarded video ready");
        co_return false;
    }
    co_return co_await show->ShowRewarded(from);
}
