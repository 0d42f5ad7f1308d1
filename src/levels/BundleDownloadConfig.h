// Where the level data lives: the downloaded set, its staging folder and the server's version folder.
#pragma once
#include <filesystem>
#include <string>

class BundleDownloadConfig {
public:
    /// The debug flag selects nothing here: the server address is chosen at each use.
    explicit BundleDownloadConfig(bool isDebug);

    std::string basePath = "levelData";
    std::string versionPath = "5";
    std::string cachePath = "cache";
    std::filesystem::path LocalLevelPathName;
    std::filesystem::path LocalCachePathName;

    /// The server's version folder: the level-data address of this build kind + "/5".
    std::string AppVersionResUrl() const;
};
