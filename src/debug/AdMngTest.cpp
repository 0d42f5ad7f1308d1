// The ads harness's start-up and buttons.
#ifndef NDEBUG
#include "debug/AdMngTest.h"

#include <exception>
#include <string>

#include "ads/AdMng.h"
#include "core/util/AudioMng.h"
#include "core/util/Util.h"
#include "engine/Debug.h"
#include "platform/MediationSdk.h"
#include "shell/AppConfig.h"
#include "shell/Util2.h"

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
} // namespace

void AdMngTest::Awake() {
    Util2::CloseLogStackTrace();
    Platform::MediationSdk::Instance().ValidateIntegration();
}

void AdMngTest::Start() {
    // A std::exception from any step here ends as a log line, and the steps after it are skipped.
    // adMng stays null only if the facade itself could not be had; it is already set when Init
    // throws.
    try {
        adMng = &AdMng::Instance();
        switch (Util::GetIapProvider()) {
        case IapProvider::Amazon: adMng->Init("", AppConfig::IS::Amazon(), AppConfig::AdMob::Amazon()); break;
        case IapProvider::GP: adMng->Init("", AppConfig::IS::GP(), AppConfig::AdMob::GP()); break;
        // Every provider other than Amazon and GP gets the Apple configuration.
        default: adMng->Init("", AppConfig::IS::Apple(), AppConfig::AdMob::Apple()); break;
        }
        AudioMng::Instance().SetMusicMute(false);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("AdMngTest: ") + e.what());
    }
}

// The buttons ask AdMng::Instance() at the press and do not read adMng, so they do not depend on
// how far Start came. The two shows are coroutines started with this component as owner and not
// awaited, so a press returns without their result.
std::vector<HarnessButton> AdMngTest::Buttons() {
    return {
        {"ShowBanner", 0, 1, [] { AdMng::Instance().ShowBanner(); }},
        {"HideBanner", 0, 2, [] { AdMng::Instance().HideBanner(); }},
        {"ShowInterstitial", 0, 3, [this] { Engine::RunOwned(*this, [this] { return OnShowInterstitial(); }).Forget(); }},
        {"showRewarded", 1, 1, [this] { Engine::RunOwned(*this, [this] { return OnShowRewarded(); }).Forget(); }},
        {"isRewardedAvailable", 1, 2,
         [] { Engine::Debug::Log(std::string("isRewardedAvailable: ") + TrueFalse(AdMng::Instance().IsRewardedAvailable())); }},
    };
}

// The result is logged once the facade's task has finished; if that task throws, no line is
// written here.
Engine::Task<void> AdMngTest::OnShowInterstitial() {
    const bool isShown = co_await AdMng::Instance().ShowInterstitial();
    Engine::Debug::Log(std::string("isShown: ") + TrueFalse(isShown));
}

Engine::Task<void> AdMngTest::OnShowRewarded() {
    const bool isEarned = co_await AdMng::Instance().ShowRewarded();
    Engine::Debug::Log(std::string("isEarned: ") + TrueFalse(isEarned));
}
#endif
