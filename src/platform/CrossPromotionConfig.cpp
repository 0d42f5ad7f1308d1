// CrossPromotionConfig: addresses and key from the settings.
#include "platform/CrossPromotionConfig.h"

#include "engine/Application.h"
#include "engine/Settings.h"

namespace Orvane {

// Copies the addresses and key out of the settings once, so later changes to the settings do not
// reach an existing object. Both server addresses are read whatever isDebug is; ServerUrl()
// chooses between them on each call.
CrossPromotionConfig::CrossPromotionConfig(std::string userId, std::string app, bool isDebug)
    : ReleaseServerUrl(Engine::Settings::Text("ServerUrl/CrossPromotion")),
      TestServerUrl(Engine::Settings::Text("ServerUrl/CrossPromotionTest")),
      ResourceUrl(Engine::Settings::Text("ServerUrl/CrossPromotionResource")),
      Key(Engine::Settings::Text("Keys/Network")),
      UserId(std::move(userId)),
      App(std::move(app)),
      IsDebug(isDebug) {}

// Only builds the path; the folder is not created here.
std::string CrossPromotionConfig::LocalPathName() const {
    return (Engine::Application::persistentDataPath() / "CrossPromotion" / "BlockAd").string();
}

} // namespace Orvane
