// Checks the level sources and the toy catalogue and writes them as the game reads them.
#pragma once
#include <filesystem>
#include <ostream>
#include <string>

class LevelData;
class ToyItems;

class LevelCompiler {
public:
    /// Reads `sourceDir` (levelConfig.json, <group>/LevelNNNN.json, <group>/loopLevel.json, the versus
    /// set of CompileVersus) and the
    /// catalogue `itemsFile`; writes the encoded set below `outDir`/levelData/levels/Assets/
    /// AssetsEncryptLevels and the catalogue as `outDir`/Json/Items.json. Each problem goes to
    /// `diagnostics` as "file: error: reason"; on any, nothing of the level set is left and false is returned.
    /// With `guideTable` (the tutorial table's TSV source), each NewLevel level on which the select-toy
    /// guide starts must hold toys of its goal kinds only: its marker points at a toy of the first
    /// board toy's kind, and the board is shuffled.
    static bool Compile(const std::filesystem::path& sourceDir, const std::filesystem::path& itemsFile,
                        const std::filesystem::path& outDir, const std::string& levelKey, std::ostream& diagnostics,
                        const std::filesystem::path& guideTable = {});

    /// Checks and encodes the versus levels (PKLevel/LevelNNNN.json), the recordings and their
    /// name map (PKRecords/) of `sourceDir` into `bundle`; true when there are none. A recording
    /// must suit its level: its toys on the level, no more of a kind than the level holds, ticks
    /// not negative, operations in order, its result that of its key.
    static bool CompileVersus(const std::filesystem::path& sourceDir, const ToyItems& catalogue,
                              const std::filesystem::path& bundle, const std::string& levelKey, std::ostream& diagnostics);

    /// Why a select-toy guide level could send the player after a toy of no goal kind, or "".
    static std::string CheckSelectToyLevel(const LevelData& level);

    /// Makes `versionDir` (encoded level files at the paths the game looks them up by, such as
    /// NewLevel/Level0001.txt) a level-data set for the server: writes its "fileList.json" (each
    /// file's digest) and "md5value" (the list's digest), both encoded under `levelKey`. A file
    /// outside the level layout is reported and fails it.
    static bool Publish(const std::filesystem::path& versionDir, const std::string& levelKey, std::ostream& diagnostics);

    /// The encoded folder below a resources folder.
    static std::filesystem::path BundleFolder(const std::filesystem::path& outDir);
};
