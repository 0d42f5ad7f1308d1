// The level-data manager: applies a staged level set at start, opens the level reader, and checks the
// level-data server for a newer set, which it stages for the next start.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/util/SeamLink.h"
#include "engine/Component.h"
#include "engine/Task.h"
#include "levels/BundleDownloadConfig.h"

/// Told between the steps of an apply with the step's name (tests stop a process there).
class IBundleApplySteps {
public:
    virtual ~IBundleApplySteps() = default;
    virtual void OnApplyStep(const std::string& name) = 0;
};
/// With none attached the steps run unobserved.
using BundleApplySteps = SeamLink<IBundleApplySteps>;

class BundleManager : public Engine::Component {
public:
    static inline BundleManager* Instance = nullptr;

    std::optional<BundleDownloadConfig> config;
    bool isInited = false;

    /// What the last background check ended with (tests and diagnostics).
    enum class CheckState { Idle, Running, UpToDate, Staged, Failed };
    static inline CheckState checkState = CheckState::Idle;

    // A list comes from the network: what it may name and how much it may ask for is bounded.
    static constexpr size_t MaxFiles = 10000;
    static constexpr uint64_t MaxFileBytes = 1u << 20;
    static constexpr uint64_t MaxListBytes = 2u << 20;
    static constexpr uint64_t MaxDigestBytes = 4096;

    BundleManager();
    ~BundleManager() override;

    /// Keeps the settings, applies a staged set, initialises the level reader and starts the check.
    void Init(BundleDownloadConfig downloadConfig);

    /// The level bundle of the build ("" without settings).
    std::string getLocalBundlePath() const;
    /// The active downloaded set ("" without settings).
    std::string getLevelFixedPath() const;
    std::string getLocalCacheFilePath(const std::string& path) const;
    std::string getLocalFilePath(const std::string& path) const;
    std::string getServerFileUrl(const std::string& path) const;

    static std::string decryptContent(std::string_view text);
    static std::string unGzipContent(std::string_view text);

    /// Replaces the active set by a complete, verified staged set, whole or not at all; finishes or
    /// undoes an apply that a previous run left half done. Never throws: a bad staged set is
    /// discarded and the active set (or the bundle) stays in use.
    static void checkApplyCacheData(const BundleDownloadConfig& config);

    /// The list of a set as ordered (path, digest) pairs; none, with the reason, when it names a path
    /// outside the level layout, has too many entries or a digest that is not 32 hexadecimal digits.
    static std::optional<std::vector<std::pair<std::string, std::string>>> ParseFileList(const std::string& json,
                                                                                          std::string* why);
    /// Whether `path` is a file of the level layout: "<group>/LevelNNNN.txt" or "<group>/loopLevel.txt".
    static bool IsLevelDataPath(const std::string& path);

    /// The background check: "md5value", then "fileList.json", then each changed file into staging.
    static Engine::Task<void> initFixedLevels(BundleDownloadConfig config);

private:
    static Engine::Task<std::optional<std::string>> downloadBuffer(std::string resUrl, int retryCount, uint64_t maxBytes);
    static Engine::Task<bool> downloadFile(std::string resUrl, std::string localPath, int retryCount);
    static Engine::Task<bool> downloadFileCacheByFileList(BundleDownloadConfig config, std::string listText);
};
