// AdMng: the back-end choice, the forwarding and the music bracket.
#include "ads/AdMng.h"

#include "ads/HybridAd.h"
#include "ads/ISSDK.h"
#include "core/util/AudioMng.h"
#include "engine/Debug.h"

using namespace Orvane::Ad;

// Keeps one ad back-end and passes the game's ad requests to it. Init has to come first: until it
// has made the back-end, banner calls are only logged and full-screen calls complete with false.
// The old back-end is released before the new one is built, so the two do not overlap.
void AdMng::Init(std::string id, ISConfig isConfig, AdMobConfig adMobConfig) {
    playerId = std::move(id);
    ad.reset();
    ad = CreateAd(std::move(isConfig), std::move(adMobConfig));
    ad->Init(true, true, true, playerId);
}

std::unique_ptr<IAdInterface> AdMng::CreateAd(ISConfig isConfig, AdMobConfig adMobConfig) {
    if (!adMobConfig.BannerUnitIds.empty()) return std::make_unique<HybridAd>(std::move(isConfig), std::move(adMobConfig));
    return std::make_unique<ISSDK>(std::move(isConfig));
}

void AdMng::ShowBanner() {
    Engine::Debug::Log("AdMng ShowBanner");
    if (ad) ad->ShowBanner();
}

void AdMng::HideBanner() {
    Engine::Debug::Log("AdMng HideBanner");
    if (ad) ad->HideBanner();
}

Engine::Task<bool> AdMng::ShowInterstitial() {
    if (!ad) co_return false;
    co_return co_await ad->ShowInterstitial();
}

Engine::Task<bool> AdMng::ShowRewarded() {
    if (!ad) co_return false;
    co_return co_await ad->ShowRewarded();
}

void AdMng::RvSetInterstitialOrRV(bool enabled) {
    // With a HybridAd the ISSDK object sits inside it, so the hybrid case is tried first and
    // returns; a plain ISSDK is looked for only after that.
    auto* hybrid = dynamic_cast<HybridAd*>(ad.get());
    Engine::Debug::Log(std::string("AdMng:RvSetInterstitialOrRV HybridAd ") + (hybrid ? "True" : "False"));
    if (hybrid) {
        if (auto* is = dynamic_cast<ISSDK*>(hybrid->ISSDK.get())) is->SetInterstitialOrRV(enabled);
        return;
    }
    auto* is = dynamic_cast<ISSDK*>(ad.get());
    Engine::Debug::Log(std::string("AdMng:RvSetInterstitialOrRV ISSDK ") + (is ? "True" : "False"));
    if (is) is->SetInterstitialOrRV(enabled);
}

void AdMng::PauseAudio() { AudioMng::Instance().PauseMusic(); }
void AdMng::ResumeAudio() { AudioMng::Instance().UnPauseMusic(); }
