// The banner network's configuration for one store build.
#pragma once
#include <string>
#include <vector>

namespace Orvane::Ad {

struct AdMobConfig {
    std::vector<std::string> TestDevices;
    std::string AppId;
    std::vector<std::string> BannerUnitIds;
    std::vector<std::string> InterstitialUnitIds;
    std::vector<std::string> RewardedUnitIds;
};

} // namespace Orvane::Ad
