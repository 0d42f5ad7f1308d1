// The level-data manager: applies a staged level set at start, opens the level reader, checks the server.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "levels/BundleDownloadConfig.h"

class BundleManager : public Engine::Component {
public:
    static inline BundleManager* Instance = nullptr;

    std::optional<BundleDownloadConfig> config;
    bool isInited = false;

    BundleManager();
    ~BundleManager() override;

    /// Keeps the settings, applies a staged set, initialises the level reader.
    void Init(BundleDownloadConfig downloadConfig);

    /// The level bundle of the build ("" without settings).
    std::string getLocalBundlePath() const;
    /// The active downloaded set ("" without settings).
    std::string getLevelFixedPath() const;
    std::string getLocalCacheFilePath(const std::string& path) const;
    std::string getLocalFilePath(const std::string& path) const;
    std::string getServerFileUrl(const std::string& path) const;
};
