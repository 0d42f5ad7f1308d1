// Finds and decodes the level files: a downloaded copy wins over the level bundle of the build.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/storage/JsonField.h"
#include "data/records/LevelData.h"

/// "levelConfig.txt": the number of designed levels of each group.
struct LevelConfig {
    std::map<std::string, int> MaxLevelDic;
    ORVANE_JSON_FIELDS(LevelConfig, MaxLevelDic)
};

class LevelReader {
public:
    static inline const std::string basePath = "levelData";
    static inline const std::string versionPath = "5";
    static inline const std::string OldLevelKey = "OldLevel";
    static inline const std::string NewLevelKey = "NewLevel";
    static inline const std::string BundleRoot = "Assets/AssetsEncryptLevels";

    /// The opened level bundle: a folder whose files are named by asset path.
    static inline std::optional<std::filesystem::path> levelBundle;
    static inline std::string levelPath;
    static inline std::string levelGroupPath;
    static inline std::filesystem::path fixedPath;
    static inline std::filesystem::path fixedGroupPath;
    static inline bool isBundle = true;

    /// Opens the bundle, sets the folders, reads the level count and the loop pools; nothing it
    /// meets (a missing bundle, a bad loop file) stops the start: it is logged instead.
    static void init();
    static void initBundle();
    static void initLevelsPath();
    static void initLevelConfig();
    static void initLoopLevel();

    /// "Level" + the number with at least four digits + ".txt".
    static std::string LevelFileName(int levelNo);
    /// The decoded JSON text of level file `levelNo`: the downloaded copy when it decodes, else the
    /// bundle's; throws when neither gives one.
    static std::string ReadLevelString(int levelNo);
    static nlohmann::json ReadLevelJObject(int levelNo);
    /// The level record of file `levelNo`; throws on a missing, undecodable or out-of-bounds level.
    static LevelData ReadLevel(int levelNo);

    static std::string decryptContent(std::string_view text);
    static std::string unGzipContent(std::string_view text);

    /// The pools of a loop file, shuffled with `shuffleSeed` when given; none, with the reason in
    /// `why`, unless every pool holds levels and pool 0 exists.
    static std::optional<std::map<int, std::vector<int>>> ParseLoopLevels(const std::string& json, std::string* why,
                                                                        std::optional<int> shuffleSeed);

    static void Reset();

private:
    /// Decoded text of `name` from the four places in order; `found` tells whether any place had it.
    static std::string ReadFromPlaces(const std::string& name, bool* found);
};
