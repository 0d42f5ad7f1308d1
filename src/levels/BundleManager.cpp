// The level-data manager's start: the folders of the level data and the reader's initialisation.
#include "levels/BundleManager.h"

#include "engine/Application.h"
#include "levels/LevelReader.h"

BundleManager::BundleManager() { Instance = this; }

BundleManager::~BundleManager() {
    if (Instance == this) Instance = nullptr;
}

void BundleManager::Init(BundleDownloadConfig downloadConfig) {
    config = std::move(downloadConfig);
    LevelReader::init();
    isInited = true;
}

std::string BundleManager::getLocalBundlePath() const {
    if (!config) return "";
    return (Engine::Application::resourcesPath() / config->basePath / "levels").string();
}

std::string BundleManager::getLevelFixedPath() const { return config ? config->LocalLevelPathName.string() : ""; }

std::string BundleManager::getLocalCacheFilePath(const std::string& path) const {
    return config ? (config->LocalCachePathName / path).string() : "";
}

std::string BundleManager::getLocalFilePath(const std::string& path) const {
    return config ? (config->LocalLevelPathName / path).string() : "";
}

std::string BundleManager::getServerFileUrl(const std::string& path) const {
    return config ? config->AppVersionResUrl() + "/" + path : "";
}
