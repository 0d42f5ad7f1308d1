/*
 * Checks level sources, encodes them with the level key and writes them into the game's bundle
 * folder. Compile needs the toy catalogue and levelConfig.json first, then goes through the level
 * groups with their loop pools, and hands the versus levels and recordings to CompileVersus. The
 * checks return a reason or an empty string, and Diagnostics prints it with the file's name. Most
 * problems let the run go on so that one run reports many, but a single one makes Compile fail and
 * remove the compiled levels. Publish is a separate step that lists the hashes of an already
 * encoded folder.
 */
#include "LevelCompiler.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "data/records/LevelData.h"
#include "data/tables/GuideTable.h"
#include "engine/Files.h"
#include "core/storage/SecurityUtil.h"
#include "levels/BundleManager.h"
#include "levels/LevelCodec.h"
#include "levels/LevelReader.h"
#include "levels/ToyItems.h"
#include "versus/OfflinePKRecordReader.h"
#include "versus/PKLevelReader.h"

namespace fs = std::filesystem;

namespace {

// Once `ok` is false nothing here sets it back. Reporting does not stop the run: callers go on or
// return themselves, and the final `ok` decides the result.
struct Diagnostics {
    std::ostream& out;
    bool ok = true;
    void fail(const fs::path& file, const std::string& reason) {
        out << file.string() << ": error: " << reason << "\n";
        ok = false;
    }
};

// Returns the first bad entry's reason. Zero needs its own test because 0 % 3 is 0; a count of 9
// passes and 7 does not.
std::string CheckTriples(const std::vector<LevelItem>& items, const char* what) {
    for (const auto& item : items)
        if (item.count <= 0 || item.count % 3 != 0)
            return std::string(what) + " entry \"" + item.id + "\" has count " + std::to_string(item.count) +
                   ", not a whole number of triples";
    return "";
}

/// Why a level source cannot ship, or "".
std::string CheckLevelSource(const nlohmann::ordered_json& json, const ToyItems& catalogue) {
    if (!json.is_object()) return "a level is a JSON object";
    if (!json.contains("randomSeed")) return "no randomSeed";
    if (!json.contains("board")) return "no board";
    // The conversion may throw on a value of the wrong type; Compile catches that and reports it
    // against the level's file.
    LevelData level = json.get<LevelData>();
    static const std::set<std::string> badges{"normal", "hard", "extreme"};
    if (!badges.count(level.badge)) return "badge \"" + level.badge + "\" is none of normal, hard, extreme";
    if (level.goals.empty()) return "no goals";
    if (auto why = catalogue.CheckLevel(level); !why.empty()) return why;
    if (auto why = CheckTriples(level.goals, "goal"); !why.empty()) return why;
    if (auto why = CheckTriples(level.board, "board"); !why.empty()) return why;
    if (level.normalBoard)
        if (auto why = CheckTriples(*level.normalBoard, "normalBoard"); !why.empty()) return why;
    for (const auto& goal : level.goals)
        if (ToyItems::IsSpecialItem(goal.id)) return "special toy \"" + goal.id + "\" cannot be a goal";
    return "";
}

// Encodes, writes and reads back one file. `source` is only named in the read-back message.
// Failures are already reported here, so the result matters just to callers that count or remember
// what was written.
bool WriteEncoded(Diagnostics& d, const fs::path& source, const fs::path& target, const std::string& json,
                  const std::string& key) {
    std::string error;
    if (!Engine::Files::WriteAtomic(target, LevelCodec::Encode(json, key), &error)) {
        d.fail(target, error);
        return false;
    }
    // The compiled file must read back as its source: a codec fault fails the build, not a player.
    if (nlohmann::ordered_json::parse(LevelCodec::Decode(*Engine::Files::ReadText(target), key)) != nlohmann::ordered_json::parse(json)) {
        d.fail(source, "does not read back equal after encoding");
        return false;
    }
    return true;
}

/// Why a versus level source cannot ship, or "": a board of concrete, ordinary catalogue toys in
/// whole triples, within the level bounds.
std::string CheckVersusLevel(const nlohmann::ordered_json& json, const ToyItems& catalogue) {
    if (!json.is_object()) return "a level is a JSON object";
    LevelData level = json.get<LevelData>();
    if (level.duration <= 0) return "duration " + std::to_string(level.duration) + " is not above 0";
    if (level.board.empty()) return "no board";
    if (!level.goals.empty()) return "a versus level has no goals";
    for (const auto& entry : level.board) {
        if (entry.IsRandom()) return "board entry \"" + entry.id + "\" is drawn at random: a duel needs concrete toys";
        auto it = catalogue.itemsDic.find(entry.id);
        if (it == catalogue.itemsDic.end()) return "board entry \"" + entry.id + "\" is not in the catalogue";
        // Must follow the catalogue lookup, as it reads the type through the found entry.
        if (ToyItems::IsSpecialItem(entry.id) || it->second->type != "normal")
            return "board entry \"" + entry.id + "\" is not an ordinary toy";
    }
    if (auto why = CheckTriples(level.board, "board"); !why.empty()) return why;
    return level.CheckBounds();
}

/// Why a recording cannot ship against the versus levels `levels`, or "".
std::string CheckRecording(const nlohmann::ordered_json& json, const std::map<int, LevelData>& levels,
                           std::optional<int> keyResult) {
    if (!json.is_object()) return "a recording is a JSON object";
    // Looks at the raw JSON before the reader does, so that a bad entry can be named by its place.
    // With ids 1, 2, 4 the message is about operation 3.
    if (auto ops = json.find("operateQueues"); ops != json.end() && ops->is_array()) {
        int expected = 1;
        for (const auto& op : *ops) {
            if (op.is_object() && op.contains("timeTicks") && op["timeTicks"].is_number() && op["timeTicks"].get<double>() < 0)
                return "operation " + std::to_string(expected) + " has a negative tick";
            if (!op.is_object() || !op.contains("id") || op["id"] != expected)
                return "operation " + std::to_string(expected) + " is out of order (ids run 1, 2, 3, ...)";
            ++expected;
        }
    }
    PKOperateQueue queue;
    try {
        nlohmann::json plain = nlohmann::json::parse(json.dump());
        queue = OfflinePKRecordReader::ParseRecord(plain, 0);
        // The parsed queue must hold as many operations as the source array, which shows whether
        // the reader left one out. A missing or non-array list counts as 0.
        size_t given = json.contains("operateQueues") && json["operateQueues"].is_array() ? json["operateQueues"].size() : 0;
        if (queue.operateQueues.size() != given) return "an operation does not pass the reader's checks";
    } catch (const std::exception& e) {
        return e.what();
    }
    if (!queue.levelId) return "no levelId";
    // A levelId that is no number makes stoi throw; this is outside the try above, and
    // CompileVersus reports it.
    auto level = levels.find(std::stoi(*queue.levelId));
    if (level == levels.end()) return "levelId " + *queue.levelId + " names no versus level";
    int result = static_cast<int>(queue.gameResult);
    if (result < 1 || result > 4) return "gameResult " + std::to_string(result) + " is not 1 to 4";
    // `keyResult` is empty for a recording that no key of the name map uses; then only the range 1
    // to 4 is checked.
    if (keyResult && *keyResult != result) return "gameResult " + std::to_string(result) + " does not match its key";
    if (queue.gameResult == GameRecordResult::WinWithItem && queue.cashCost < 1) return "a win with boosters costs nothing";
    std::map<std::string, int> left;
    // Adds up, because a board may list one toy in several entries: 6 and 3 give a stock of 9.
    for (const auto& entry : level->second.board) left[entry.id] += entry.count;
    // Takes `n` toys from the stock, which is shared by all operations of the recording. With 3 of
    // a kind on the level, the fourth single move brings the count to -1 and is refused.
    auto take = [&](const std::string& kind, int n) -> std::string {
        auto it = left.find(kind);
        if (it == left.end()) return "toy \"" + kind + "\" is not on level " + *queue.levelId;
        if ((it->second -= n) < 0) return "more \"" + kind + "\" toys are moved than level " + *queue.levelId + " holds";
        return "";
    };
    for (const auto& op : queue.operateQueues) {
        std::string why;
        if (op.operate == EPKOprate::Simple) {
            why = take(op.toyId, 1);
        } else if (op.operate == EPKOprate::Hint || op.operate == EPKOprate::Revive) {
            // Hints and revives move several toys at once, written as kind,count pairs split by
            // bars. "a,2|b,1" first takes 2 of a and leaves "b,1"; that last pair has no bar, so
            // the rest becomes empty and the loop ends. The first refused pair ends it too.
            std::string rest = op.toyId;
            while (why.empty() && !rest.empty()) {
                auto bar = rest.find('|');
                std::string pair = rest.substr(0, bar);
                rest = bar == std::string::npos ? "" : rest.substr(bar + 1);
                auto comma = pair.find(',');
                why = take(pair.substr(0, comma), std::stoi(pair.substr(comma + 1)));
            }
        }
        if (!why.empty()) return "operation " + std::to_string(op.id) + ": " + why;
    }
    return "";
}

} // namespace

// The three passes depend on each other: the name map may only name levels that compiled, and
// recordings are checked against those levels' boards and the results the map gives. Having
// neither source folder is no error, as versus content is optional.
bool LevelCompiler::CompileVersus(const fs::path& sourceDir, const ToyItems& catalogue, const fs::path& bundle,
                                  const std::string& levelKey, std::ostream& diagnostics) {
    Diagnostics d{diagnostics};
    std::error_code ec;
    const fs::path levelDir = sourceDir / PKLevelReader::LevelPathKey;
    const fs::path recordDir = sourceDir / OfflinePKRecordReader::RecordsKey;
    if (!fs::is_directory(levelDir, ec) && !fs::is_directory(recordDir, ec)) return true;
    // Directory order is unspecified, so sorting keeps the order of work and messages stable. A
    // missing folder gives an empty list.
    auto sorted = [&](const fs::path& dir) {
        std::vector<fs::path> files;
        if (fs::is_directory(dir, ec))
            for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    };
    static const std::regex levelName(R"(Level(\d{4})\.json)");
    std::map<int, LevelData> levels;
    for (const auto& file : sorted(levelDir)) {
        std::smatch m;
        const std::string name = file.filename().string();
        // The pattern alone would let Level0000.json through, hence the test of the number.
        if (!std::regex_match(name, m, levelName) || std::stoi(m[1].str()) < 1) {
            d.fail(file, "expected only LevelNNNN.json files (1 to 9999)");
            continue;
        }
        try {
            // An unreadable file becomes empty text, which fails to parse and so is reported by
            // the catch below. The same holds for the map and the recordings.
            auto json = nlohmann::ordered_json::parse(Engine::Files::ReadText(file).value_or(""));
            if (auto why = CheckVersusLevel(json, catalogue); !why.empty()) {
                d.fail(file, why);
                continue;
            }
            // Only a level that was written and read back enters `levels`, so recordings of a
            // failed level are reported as well. Level0007.json becomes Level0007.txt.
            if (WriteEncoded(d, file, bundle / PKLevelReader::LevelPathKey / (name.substr(0, name.size() - 5) + ".txt"),
                             json.dump(), levelKey))
                levels.emplace(std::stoi(m[1].str()), json.get<LevelData>());
        } catch (const std::exception& e) {
            d.fail(file, e.what());
        }
    }
    // The name map: which file each key reads, and so which result each file must hold.
    const fs::path mapFile = recordDir / OfflinePKRecordReader::LevelMapKey;
    std::map<std::string, int> resultOfFile;
    // Once the recordings folder exists the map is required; with versus levels alone it is not.
    if (fs::is_directory(recordDir, ec)) {
        static const std::regex keyForm(R"(PKRecord_(\d{4})_([1-4]))");
        try {
            auto map = nlohmann::ordered_json::parse(Engine::Files::ReadText(mapFile).value_or(""));
            if (!map.is_object()) throw std::runtime_error("the name map is a JSON object of file names");
            for (auto it = map.begin(); it != map.end(); ++it) {
                std::smatch m;
                const std::string key = it.key();
                // PKRecord_0012_3 stands for level 12 and result 3; level 12 must have compiled
                // above.
                if (!std::regex_match(key, m, keyForm) || !levels.count(std::stoi(m[1].str()))) {
                    d.fail(mapFile, "key \"" + key + "\" is not PKRecord_NNNN_R of a versus level and a result 1 to 4");
                    continue;
                }
                // Checked before the name is made part of a path.
                if (!it.value().is_string() || !PKLevelReader::IsSafeName(it.value().get<std::string>())) {
                    d.fail(mapFile, "the file name of " + key + " is not 1 to 64 of A-Z a-z 0-9 _ -");
                    continue;
                }
                const std::string target = it.value().get<std::string>();
                if (!fs::is_regular_file(recordDir / (target + ".json"), ec)) {
                    d.fail(mapFile, key + " names " + target + ".json, which is missing");
                    continue;
                }
                int result = std::stoi(m[2].str());
                // emplace keeps the first result seen for a file. Several keys may share one
                // recording if they agree on the result: a key ending in _2 and another ending in
                // _3 for the same file is an error.
                auto [at, added] = resultOfFile.emplace(target, result);
                if (!added && at->second != result) d.fail(mapFile, target + " is named for two results");
            }
            // The map is written even when some of its keys were refused; the recorded failure
            // then makes Compile remove the whole folder.
            WriteEncoded(d, mapFile, bundle / OfflinePKRecordReader::RecordsKey / "levelConfig.txt", map.dump(), levelKey);
        } catch (const std::exception& e) {
            d.fail(mapFile, e.what());
        }
    }
    for (const auto& file : sorted(recordDir)) {
        const std::string name = file.filename().string();
        if (file == mapFile) continue;
        const std::string stem = name.size() > 5 ? name.substr(0, name.size() - 5) : "";
        // The length comes first because size() is unsigned: for a shorter name the subtraction
        // would wrap round and substr would throw. It also refuses a file called just ".json".
        if (name.size() <= 5 || name.substr(name.size() - 5) != ".json" || !PKLevelReader::IsSafeName(stem)) {
            d.fail(file, "expected only NAME.json files with a plain name");
            continue;
        }
        try {
            auto json = nlohmann::ordered_json::parse(Engine::Files::ReadText(file).value_or(""));
            // A recording that the map does not name is still checked and compiled, only without a
            // result to match.
            auto known = resultOfFile.find(stem);
            if (auto why = CheckRecording(json, levels, known == resultOfFile.end() ? std::nullopt
                                                                                     : std::optional<int>(known->second));
                !why.empty()) {
                d.fail(file, why);
                continue;
            }
            WriteEncoded(d, file, bundle / OfflinePKRecordReader::RecordsKey / (stem + ".txt"), json.dump(), levelKey);
        } catch (const std::exception& e) {
            d.fail(file, e.what());
        }
    }
    return d.ok;
}

fs::path LevelCompiler::BundleFolder(const fs::path& outDir) {
    return outDir / LevelReader::basePath / "levels" / LevelReader::BundleRoot;
}

// Goals come first, since a random goal has no kind to compare with before the game draws it. Then
// each board entry's id must be among the goals: with the single goal "a", a board of "a" and "b"
// is refused because of "b".
std::string LevelCompiler::CheckSelectToyLevel(const LevelData& level) {
    std::set<std::string> goals;
    for (const auto& goal : level.goals) {
        if (goal.IsRandom()) return "goal \"" + goal.id + "\" is drawn at random: the guide's marker needs a goal kind known here";
        goals.insert(goal.id);
    }
    auto check = [&](const std::vector<LevelItem>& board, const char* what) -> std::string {
        for (const auto& entry : board)
            if (!goals.count(entry.id))
                return std::string(what) + " entry \"" + entry.id +
                       "\" is of no goal kind: the select-toy guide's marker may point at it (it marks a toy of the "
                       "first board toy's kind, and the board is shuffled)";
        return "";
    };
    if (auto why = check(level.board, "board"); !why.empty()) return why;
    if (level.normalBoard) return check(*level.normalBoard, "normalBoard");
    return "";
}

bool LevelCompiler::Compile(const fs::path& sourceDir, const fs::path& itemsFile, const fs::path& outDir,
                            const std::string& levelKey, std::ostream& diagnostics, const fs::path& guideTable) {
    Diagnostics d{diagnostics};
    std::error_code ec;
    const fs::path bundle = BundleFolder(outDir);
    // Clearing old output first keeps files whose source is gone out of the new bundle, and means
    // that an early return below leaves no earlier levels behind.
    fs::remove_all(outDir / LevelReader::basePath / "levels", ec);

    auto itemsText = Engine::Files::ReadText(itemsFile);
    if (!itemsText) {
        d.fail(itemsFile, "the toy catalogue cannot be read");
        return false;
    }
    std::vector<std::string> problems;
    auto catalogue = ToyItems::Parse(*itemsText, &problems);
    // Parse can report problems and still give a catalogue. The levels are then checked against it
    // to find more errors, though the run has already failed.
    for (const auto& problem : problems) d.fail(itemsFile, problem);
    if (!catalogue) return false;
    for (const char* special : {ToyItems::SpecialItems::Lightning, ToyItems::SpecialItems::Clock})
        if (!catalogue->itemsDic.count(special)) d.fail(itemsFile, std::string("the catalogue lacks \"") + special + "\"");
    for (const auto& item : catalogue->items)
        if (item->prefab.empty() || item->portrait.empty()) d.fail(itemsFile, "toy \"" + item->id + "\" lacks a model or portrait path");

    const fs::path configFile = sourceDir / "levelConfig.json";
    LevelConfig config;
    try {
        auto text = Engine::Files::ReadText(configFile);
        if (!text) throw std::runtime_error("cannot be read");
        config = nlohmann::json::parse(*text).get<LevelConfig>();
    } catch (const std::exception& e) {
        d.fail(configFile, e.what());
        // Without the level counts nothing below can be checked, so this ends the run at once.
        return false;
    }

    // The levels on which the select-toy guide starts, from the tutorial table's source.
    std::set<int> selectToyLevels;
    // With no guide table given the set stays empty and CheckSelectToyLevel is not run.
    if (!guideTable.empty()) {
        try {
            auto text = Engine::Files::ReadText(guideTable);
            if (!text) throw std::runtime_error("cannot be read");
            GuideTable table;
            table.ParseText(*text);
            for (const auto& row : table.GetAllElement())
                if (row->Type == static_cast<int>(GuideType::SelectToy) && row->LevelId > 0) selectToyLevels.insert(row->LevelId);
        } catch (const std::exception& e) {
            d.fail(guideTable, e.what());
            return false;
        }
    }

    static const std::regex levelName(R"(Level(\d{4,})\.json)");
    // The groups come from levelConfig.json, not from the folders found, so a group folder it does
    // not name is not compiled.
    for (const auto& [group, count] : config.MaxLevelDic) {
        const fs::path groupDir = sourceDir / group;
        if (group != LevelReader::NewLevelKey && group != LevelReader::OldLevelKey) {
            d.fail(configFile, "unknown level group \"" + group + "\"");
            continue;
        }
        if (!fs::is_directory(groupDir, ec)) {
            d.fail(groupDir, "no folder for the group of levelConfig.json");
            continue;
        }
        // The levels that compiled, compared further down with the count the config promises.
        std::set<int> numbers;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(groupDir)) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            const std::string name = file.filename().string();
            std::smatch m;
            if (name == "loopLevel.json") continue;
            if (!std::regex_match(name, m, levelName)) {
                d.fail(file, "expected only LevelNNNN.json files and loopLevel.json");
                continue;
            }
            int number = std::stoi(m[1].str());
            // The pattern allows extra leading zeros, so Level00012.json also reads as 12.
            // Comparing with the game's own name leaves one spelling per number, and no two
            // sources can write the same compiled file.
            if (LevelReader::LevelFileName(number) != name.substr(0, name.size() - 5) + ".txt") {
                d.fail(file, "the number is not written as the game names the file");
                continue;
            }
            std::string text = Engine::Files::ReadText(file).value_or("");
            try {
                auto json = nlohmann::ordered_json::parse(text);
                if (auto why = CheckLevelSource(json, *catalogue); !why.empty()) {
                    d.fail(file, why);
                    continue;
                }
                // The guide's rule applies to the new level group alone; the same number in the
                // old group is not held to it.
                if (group == LevelReader::NewLevelKey && selectToyLevels.count(number))
                    if (auto why = CheckSelectToyLevel(json.get<LevelData>()); !why.empty()) {
                        d.fail(file, why);
                        continue;
                    }
                if (WriteEncoded(d, file, bundle / group / LevelReader::LevelFileName(number), json.dump(), levelKey))
                    numbers.insert(number);
            } catch (const std::exception& e) {
                d.fail(file, e.what());
            }
        }
        // Numbers 1 to `count` must have no gap. A level that failed above is named again here,
        // while one beyond the count is compiled without complaint: with a count of 50, a missing
        // 7 is an error and an extra 51 is not.
        for (int n = 1; n <= count; ++n)
            if (!numbers.count(n)) {
                std::string name = LevelReader::LevelFileName(n);
                d.fail(groupDir / (name.substr(0, name.size() - 4) + ".json"),
                       "missing or invalid: levelConfig.json counts " + std::to_string(count) + " levels");
            }

        const fs::path loopFile = groupDir / "loopLevel.json";
        std::string why;
        auto text = Engine::Files::ReadText(loopFile);
        // A failed parse leaves its reason in `why`; a file that could not be read has none, so
        // the next line supplies it.
        auto pools = text ? LevelReader::ParseLoopLevels(*text, &why, std::nullopt) : std::nullopt;
        if (!text) why = "missing";
        if (!pools) {
            d.fail(loopFile, why);
            continue;
        }
        // A pool may only name levels within the promised count: with 50 levels, a 51 is reported
        // even if its file exists.
        for (const auto& [key, pool] : *pools)
            for (int level : pool)
                if (level > count) d.fail(loopFile, "pool " + std::to_string(key) + " names level " + std::to_string(level) +
                                                        " beyond the " + std::to_string(count) + " of levelConfig.json");
        WriteEncoded(d, loopFile, bundle / group / "loopLevel.txt", nlohmann::ordered_json::parse(*text).dump(), levelKey);
    }
    if (!config.MaxLevelDic.count(LevelReader::NewLevelKey)) d.fail(configFile, "no count for NewLevel");
    // CompileVersus keeps its own Diagnostics on the same stream, so its failure has to be carried
    // over to this one.
    if (!CompileVersus(sourceDir, *catalogue, bundle, levelKey, diagnostics)) d.ok = false;
    // Written from the converted LevelConfig rather than the source text, so it holds what that
    // type writes out.
    WriteEncoded(d, configFile, bundle / "levelConfig.txt", nlohmann::json(config).dump(), levelKey);

    // The catalogue is copied, unencoded, only when everything passed. This must come before the
    // clean-up below, because a failed copy also clears `ok` and should take the compiled levels
    // with it.
    if (d.ok) {
        std::string error;
        if (!Engine::Files::WriteAtomic(outDir / "Json" / "Items.json", *itemsText, &error)) d.fail(outDir / "Json" / "Items.json", error);
    }
    if (!d.ok) fs::remove_all(outDir / LevelReader::basePath / "levels", ec);
    return d.ok;
}

bool LevelCompiler::Publish(const fs::path& versionDir, const std::string& levelKey, std::ostream& diagnostics) {
    Diagnostics d{diagnostics};
    std::error_code ec;
    if (!fs::is_directory(versionDir, ec)) {
        d.fail(versionDir, "no such folder");
        return false;
    }
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(versionDir)) {
        if (!entry.is_regular_file()) continue;
        // generic_string uses forward slashes on each platform, so the keys of the list do not
        // depend on where it was made.
        std::string path = fs::relative(entry.path(), versionDir).generic_string();
        // These two are this method's own output; skipping them lets a folder be published again.
        if (path == "fileList.json" || path == "md5value") continue;
        if (!BundleManager::IsLevelDataPath(path)) d.fail(entry.path(), "not a file of the level layout (<group>/LevelNNNN.txt or <group>/loopLevel.txt)");
        else paths.push_back(path);
    }
    // One stray file stops the step before anything is written.
    if (!d.ok) return false;
    // ordered_json keeps insertion order, so sorting makes the list independent of the directory's
    // order.
    std::sort(paths.begin(), paths.end());
    nlohmann::ordered_json list = nlohmann::ordered_json::object();
    for (const auto& path : paths) {
        auto stored = Engine::Files::ReadText(versionDir / path);
        if (!stored) {
            d.fail(versionDir / path, "cannot be read");
            return false;
        }
        // The hash is of the stored, still encoded text, not of the JSON inside it.
        list[path] = SecurityUtil::CalcMD5(*stored);
    }
    // Encoded once and used twice: md5value holds the encoded hash of exactly these bytes, so
    // another encoding of the list must not be hashed instead. The list is written first, and if
    // that fails md5value is left alone.
    const std::string listText = LevelCodec::Encode(list.dump(), levelKey);
    std::string error;
    if (!Engine::Files::WriteAtomic(versionDir / "fileList.json", listText, &error) ||
        !Engine::Files::WriteAtomic(versionDir / "md5value", LevelCodec::Encode(SecurityUtil::CalcMD5(listText), levelKey), &error))
        d.fail(versionDir, error);
    return d.ok;
}
