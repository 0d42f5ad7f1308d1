// The level-data folders below the data folder and the server address of this build kind.
#include "levels/BundleDownloadConfig.h"

#include "engine/Application.h"
#include "shell/AppConfig.h"

BundleDownloadConfig::BundleDownloadConfig(bool /*isDebug*/) {
    auto data = Engine::Application::persistentDataPath();
    LocalLevelPathName = data / basePath / versionPath;
    LocalCachePathName = data / basePath / cachePath;
}

std::string BundleDownloadConfig::AppVersionResUrl() const {
    std::string base = AppConfig::IsDebug() ? AppConfig::ServerUrl::FixedLevelTest() : AppConfig::ServerUrl::FixedLevelProduct();
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/" + versionPath;
}
