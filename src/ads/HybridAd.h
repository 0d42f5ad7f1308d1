// The hybrid back-end: banners from the banner network, full-screen ads and availability from the
// mediation back-end.
#pragma once
#include <memory>

#include "ads/IAdInterface.h"
#include "platform/AdMobConfig.h"
#include "platform/ISConfig.h"

namespace Orvane::Ad {

class HybridAd : public IAdInterface {
public:
    HybridAd(ISConfig isConfig, AdMobConfig adMobConfig);

    /// Its own flags: the mediation SDK without banners, the banner network with banners only.
    void Init(bool isInitBanner, bool isInitInterstitial, bool isInitRewarded, const std::string& playerId) override;
    bool IsInit() override { return true; }
    void ShowBanner() override { AdMob->ShowBanner(); }
    void HideBanner() override { AdMob->HideBanner(); }
    Engine::Task<bool> ShowInterstitial() override;
    Engine::Task<bool> ShowRewarded() override;
    bool IsRewardedAvailable() override { return ISSDK->IsRewardedAvailable(); }
    bool IsHighValueRewardedAvailable() override { return false; }
    BannerRecords FetchAndResetRecords() override { return AdMob->FetchAndResetRecords(); }

    std::unique_ptr<IAdInterface> ISSDK;
    std::unique_ptr<IAdInterface> AdMob;
};

} // namespace Orvane::Ad
