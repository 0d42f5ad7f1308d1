// HybridAd: the routing between the two back-ends.
#include "ads/HybridAd.h"

#include "ads/AdMob.h"
#include "ads/ISSDK.h"

namespace Orvane::Ad {

// Routes ad calls between two owned back-ends, which are created here and started together by
// Init. Init ignores the caller's format flags and gives each back-end fixed ones, so no format is
// started twice.
HybridAd::HybridAd(ISConfig isConfig, AdMobConfig adMobConfig)
    : ISSDK(std::make_unique<Orvane::Ad::ISSDK>(std::move(isConfig))),
      AdMob(std::make_unique<Orvane::Ad::AdMob>(std::move(adMobConfig))) {}

void HybridAd::Init(bool, bool, bool, const std::string& playerId) {
    ISSDK->Init(false, true, true, playerId);
    AdMob->Init(true, false, false, playerId);
}

Engine::Task<bool> HybridAd::ShowInterstitial() { co_return co_await ISSDK->ShowInterstitial(); }
Engine::Task<bool> HybridAd::ShowRewarded() { co_return co_await ISSDK->ShowRewarded(); }

} // namespace Orvane::Ad
