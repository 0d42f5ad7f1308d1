// AdsWiring: the ad SDKs the game runs on and the ads facade's place in the game's flows.
#pragma once

namespace App {

class AdsWiring {
public:
    /// Rewarded videos of the ad policy play through the ads facade.
    static void Install();
    /// Installs the local SDK stand-ins, scripted by the settings, unless SDKs are installed already
    /// (tests install their own). A setting that cannot be used is reported and the defaults apply.
    static void InstallSdks();
};

} // namespace App
