// Reads the versus level files of the level bundle ("PKLevel/LevelNNNN.txt") into level records.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/records/LevelData.h"

class PKLevelReader {
public:
    static inline const std::string LevelPathKey = "PKLevel";
    /// Level numbers a versus file name is made from.
    static constexpr int MinLevel = 1;
    static constexpr int MaxLevel = 9999;

    /// The level file "Level{0:0000}"; throws for a number outside 1 to 9999.
    static LevelData ReadLevel(int levId);
    /// The level file of that name (no extension); throws when it is missing, does not decode,
    /// does not parse or is out of bounds, or the name is not a plain file name.
    static LevelData ReadLevel(const std::string& levelFileName);
    static nlohmann::json ReadLevelJObject(const std::string& levelFileName);
    static std::string ReadLevelString(const std::string& levelFileName);

    /// "Level" and the number with at least four digits.
    static std::string LevelName(int levId);
    /// A name that may become a file name in the bundle: 1 to 64 of A-Z, a-z, 0-9, '_' and '-'.
    static bool IsSafeName(std::string_view name);
    /// The decoded text of `fileName` in `folder` of the bundle's encrypted assets; "" when the
    /// asset is missing. Throws LevelDecodeError for a file too large or not decoding.
    static std::string ReadAssetText(const std::string& folder, const std::string& fileName, bool* found = nullptr);
};
