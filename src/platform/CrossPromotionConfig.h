// The cross-promotion service's configuration: its addresses, transport key, user and app.
#pragma once
#include <string>

namespace Orvane {

struct CrossPromotionConfig {
    /// Reads the addresses and the key from the settings; a debug configuration talks to the test server.
    CrossPromotionConfig(std::string UserId, std::string App, bool isDebug);

    std::string ReleaseServerUrl;
    std::string TestServerUrl;
    std::string ResourceUrl;
    /// The transport key (a secret: never logged).
    std::string Key;
    std::string UserId;
    std::string App;
    bool IsDebug = false;

    /// The server this configuration talks to.
    const std::string& ServerUrl() const { return IsDebug ? TestServerUrl : ReleaseServerUrl; }
    /// Where the artwork bundles are kept: the data folder + "/CrossPromotion/BlockAd".
    std::string LocalPathName() const;
};

} // namespace Orvane
