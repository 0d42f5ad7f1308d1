// The ad-mediation service's configuration for one store build.
#pragma once
#include <string>

namespace Orvane::Ad {

struct ISConfig {
    std::string AppKey;
    std::string AdMobAppId;
    std::string AppLovinSdkKey;
    bool IsDebug = false;
};

} // namespace Orvane::Ad
