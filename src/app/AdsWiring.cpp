// AdsWiring: local SDKs from the settings, and the ad policy's rewarded show through the facade.
#include "app/AdsWiring.h"

#include <memory>
#include <stdexcept>

#include "ads/AdLogic.h"
#include "ads/AdMng.h"
#include "engine/Debug.h"
#include "platform/BannerSdk.h"
#include "platform/MediationSdk.h"
#include "shell/AppConfig.h"

namespace App {

namespace {

/// The ad policy's rewarded video through the facade.
class FacadeRewardedShow final : public IRewardedShow {
public:
    bool IsRewardedAvailable() override { return AdMng::Instance().IsRewardedAvailable(); }
    Engine::Task<bool> ShowRewarded(RewardedAdFrom) override { return AdMng::Instance().ShowRewarded(); }
};

} // namespace

void AdsWiring::Install() {
    static FacadeRewardedShow show;
    RewardedShow::Attach(&show);
}

void AdsWiring::InstallSdks() {
    if (Platform::MediationSdk::IsInstalled() && Platform::BannerSdk::IsInstalled()) return;
    Platform::LocalAdScript script;
    try {
        script = AppConfig::Ads::Local();
    } catch (const std::invalid_argument& e) {
        Engine::Debug::ReportError(std::string(e.what()) + "; the local ads keep their defaults");
    }
    if (!Platform::MediationSdk::IsInstalled())
        Platform::MediationSdk::Install(std::make_unique<Platform::LocalMediationSdk>(script));
    if (!Platform::BannerSdk::IsInstalled()) Platform::BannerSdk::Install(std::make_unique<Platform::LocalBannerSdk>(script));
}

} // namespace App
