// Level lookup in the four places, the level count from the bundle and the loop pools.
#include "levels/LevelReader.h"

#include <cstdio>
#include <exception>
#include <set>

#include "core/util/Random.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "levels/BundleManager.h"
#include "levels/LevelCodec.h"
#include "levels/LoopLevels.h"
#include "shell/GameConfig.h"

namespace fs = std::filesystem;

namespace {

// The name serves both as the level folder and as the key into the level counts of
// levelConfig.txt, so the two have to agree.
const std::string& GroupName() {
    return GameConfig::LevelAdjustment::IsLevelNew ? LevelReader::NewLevelKey : LevelReader::OldLevelKey;
}

// One copy of a file: its path for log messages and its text, still encoded.
struct Candidate {
    std::string where;
    std::string stored;
};

/// The stored texts of `name` in lookup order: downloaded group variant, bundle group variant,
/// downloaded plain folder, bundle plain folder (a place that names the same file as an earlier one is skipped).
std::vector<Candidate> Candidates(const std::string& name) {
    std::vector<fs::path> places;
    // Without an open bundle its places are left out, and lookup goes on with the downloaded
    // folders alone.
    auto bundle = [&](const std::string& folder) {
        if (LevelReader::levelBundle) places.push_back(*LevelReader::levelBundle / folder / name);
    };
    auto fixed = [&](const fs::path& folder) {
        if (!folder.empty()) places.push_back(folder / name);
    };
    fixed(LevelReader::fixedGroupPath);
    bundle(LevelReader::levelGroupPath);
    fixed(LevelReader::fixedPath);
    bundle(LevelReader::levelPath);
    std::vector<Candidate> found;
    std::set<fs::path> seen;
    for (const auto& place : places) {
        // With an empty suffix the group folder and the plain folder are the same path, and the
        // second would only repeat a copy that was already tried.
        if (!seen.insert(place).second) continue;
        std::error_code ec;
        // The error code overload turns a missing or unreachable place into a plain false instead
        // of an exception.
        if (!fs::is_regular_file(place, ec)) continue;
        auto text = Engine::Files::ReadText(place);
        if (!text) {
            Engine::Debug::LogWarning("level file " + place.string() + " cannot be read");
            continue;
        }
        found.push_back({place.string(), std::move(*text)});
    }
    return found;
}

} // namespace

// The order matters: the config is read from the bundle, and the loop pools are looked up in the
// folders set by initLevelsPath. An exception from initLevelConfig leaves the pools unread.
void LevelReader::init() {
    initBundle();
    initLevelsPath();
    initLevelConfig();
    initLoopLevel();
}

void LevelReader::initBundle() {
    // An open bundle is kept, so a changed bundle path takes effect only after Reset.
    if (levelBundle) return;
    std::string path = BundleManager::Instance ? BundleManager::Instance->getLocalBundlePath() : "";
    std::error_code ec;
    if (!path.empty() && fs::is_directory(path, ec)) levelBundle = fs::path(path);
    else Engine::Debug::LogError("level bundle " + (path.empty() ? std::string("(no settings)") : path) + " cannot be opened");
}

// Builds the four folders that Candidates searches. The bundle ones are relative to the bundle's
// root. Without a download folder the fixed paths stay empty, which Candidates takes as a place to
// skip.
void LevelReader::initLevelsPath() {
    const std::string& group = GroupName();
    const std::string suffix = GameConfig::LevelAdjustment::IsFirst30levelsMine ? "_1" : "";
    levelPath = BundleRoot + "/" + group;
    levelGroupPath = levelPath + suffix;
    std::string fixed = BundleManager::Instance ? BundleManager::Instance->getLevelFixedPath() : "";
    fixedPath = fixed.empty() ? fs::path() : fs::path(fixed) / group;
    fixedGroupPath = fixed.empty() ? fs::path() : fs::path(fixed) / (group + suffix);
}

void LevelReader::initLevelConfig() {
    // Only the bundle counts: a download must not change the number of designed levels.
    if (!levelBundle) return;
    fs::path file = *levelBundle / BundleRoot / "levelConfig.txt";
    auto text = Engine::Files::ReadText(file);
    if (!text) {
        Engine::Debug::LogError("levelConfig.txt is missing from the level bundle");
        return;
    }
    // A missing file is only logged and leaves MaxLevel as it was, but one that does not decode or
    // parse throws out of init.
    auto config = nlohmann::json::parse(LevelCodec::Decode(*text, LevelCodec::Key())).get<LevelConfig>();
    auto it = config.MaxLevelDic.find(GroupName());
    if (it == config.MaxLevelDic.end()) throw std::runtime_error("levelConfig.txt has no count for " + GroupName());
    GameConfig::LevelAdjustment::MaxLevel = it->second;
}

// Turns the JSON text into pools by number. One bad entry refuses the whole file, so the caller
// never gets a partial set. `why` may be null; it is written only on refusal.
std::optional<std::map<int, std::vector<int>>> LevelReader::ParseLoopLevels(const std::string& json, std::string* why,
                                                                            std::optional<int> shuffleSeed) {
    auto fail = [&](std::string reason) -> std::optional<std::map<int, std::vector<int>>> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    nlohmann::ordered_json doc;
    try {
        // Counted first with the sorted form: the ordered one checks each key against all before it.
        auto counted = nlohmann::json::parse(json);
        if (!counted.is_object() || !counted.contains("loopLevelsMap") || !counted["loopLevelsMap"].is_object())
            return fail("no \"loopLevelsMap\" object");
        if (counted.size() > LoopLevels::MaxPools) return fail("too many members");
        if (counted["loopLevelsMap"].size() > LoopLevels::MaxPools)
            return fail("more than " + std::to_string(LoopLevels::MaxPools) + " pools");
        doc = nlohmann::ordered_json::parse(json);
    } catch (const std::exception& e) {
        return fail(std::string("bad JSON: ") + e.what());
    }
    const auto& pools = doc["loopLevelsMap"];
    std::map<int, std::vector<int>> result;
    // The generator's state carries over from one pool to the next, so the shuffle needs the
    // document's own order. `result` is sorted by key and could not give it back.
    std::vector<int> fileOrder;
    for (auto it = pools.begin(); it != pools.end(); ++it) {
        int key = 0;
        try {
            size_t used = 0;
            key = std::stoi(it.key(), &used);
            // stoi stops at the first character it cannot use, so "12x" would pass as 12 without
            // comparing the length.
            if (used != it.key().size()) throw std::invalid_argument(it.key());
        } catch (const std::exception&) {
            return fail("pool key \"" + it.key() + "\" is not a number");
        }
        if (key < 0) return fail("pool key " + it.key() + " is negative");
        // Different texts can give the same number, such as "7" and "07", so the check is made on
        // the parsed key.
        if (result.count(key)) return fail("pool " + it.key() + " is given twice");
        if (!it.value().is_array() || it.value().empty()) return fail("pool " + it.key() + " holds no level");
        if (it.value().size() > LoopLevels::MaxPoolSize) return fail("pool " + it.key() + " is too large");
        std::vector<int> levels;
        for (const auto& v : it.value()) {
            // The type is tested first, so a fraction or a string is refused before it is read as
            // a number. The range then guarantees that the value fits an int.
            if (!v.is_number_integer() || v.get<long long>() < 1 || v.get<long long>() > 1000000)
                return fail("pool " + it.key() + " holds " + v.dump() + ", not a level number");
            levels.push_back(v.get<int>());
        }
        result.emplace(key, std::move(levels));
        fileOrder.push_back(key);
    }
    // The other pools are optional, but a file without pool 0 is refused even if all of them are
    // valid.
    if (!result.count(0)) return fail("there is no base pool 0");
    // One generator for all pools, in the file's order, so every player sees the same order.
    if (shuffleSeed) {
        Orvane::Random random(*shuffleSeed);
        for (int key : fileOrder) random.Shuffle(result[key]);
    }
    return result;
}

void LevelReader::initLoopLevel() {
    // Cleared up front, so when every copy is refused no pools from an earlier call remain.
    GameConfig::LoopLevel::levelsPool.clear();
    // A bad copy (downloaded or bundled) is refused and the next place tried; with none, loops stay
    // locked and the last designed level is replayed.
    for (const auto& candidate : Candidates("loopLevel.txt")) {
        std::string why;
        try {
            // The stored `times` value is the shuffle seed: the same file and the same value give
            // the same order again at the next start.
            auto pools = ParseLoopLevels(LevelCodec::Decode(candidate.stored, LevelCodec::Key()), &why,
                                         DataMng::Instance().LoopLevelData->times);
            if (pools) {
                GameConfig::LoopLevel::levelsPool = std::move(*pools);
                return;
            }
        } catch (const std::exception& e) {
            // Decoding errors arrive as exceptions and refused content through `why`; both end in
            // the one log line below.
            why = e.what();
        }
        Engine::Debug::LogError("loop file " + candidate.where + " is refused: " + why);
    }
    Engine::Debug::LogError("no valid loopLevel.txt: levels beyond the last one replay it");
}

// Pads to at least four digits: 7 gives Level0007.txt and 12345 gives Level12345.txt.
std::string LevelReader::LevelFileName(int levelNo) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "Level%04d.txt", levelNo);
    return buffer;
}

// Returns the first copy that decodes. Its JSON is not checked, so a copy that decodes to broken
// JSON still wins over later ones, unlike in ReadLevel.
std::string LevelReader::ReadLevelString(int levelNo) {
    const std::string name = LevelFileName(levelNo);
    std::string lastError = "no file " + name + " in the downloaded levels or the bundle";
    for (const auto& candidate : Candidates(name)) {
        try {
            return LevelCodec::Decode(candidate.stored, LevelCodec::Key());
        } catch (const LevelDecodeError& e) {
            // Each failure overwrites the last, so the final exception names the copy tried last;
            // the earlier reasons are only in the log.
            lastError = candidate.where + ": " + e.what();
            Engine::Debug::LogWarning("level file " + lastError);
        }
    }
    throw LevelDecodeError(lastError);
}

// A parse error goes straight to the caller; no other copy is tried for it.
nlohmann::json LevelReader::ReadLevelJObject(int levelNo) { return nlohmann::json::parse(ReadLevelString(levelNo)); }

LevelData LevelReader::ReadLevel(int levelNo) {
    const std::string name = LevelFileName(levelNo);
    std::string lastError = "no file " + name + " in the downloaded levels or the bundle";
    // A downloaded copy that does not give a playable level must not hide the bundle's.
    for (const auto& candidate : Candidates(name)) {
        try {
            // Decoding, parsing and conversion share one try block, so a failure in any of them
            // leads to the next copy.
            auto level = nlohmann::json::parse(LevelCodec::Decode(candidate.stored, LevelCodec::Key())).get<LevelData>();
            // An empty text from CheckBounds means the level passed; otherwise it is the reason,
            // thrown to reach the same handler.
            if (auto why = level.CheckBounds(); !why.empty()) throw std::runtime_error(why);
            return level;
        } catch (const std::exception& e) {
            lastError = candidate.where + ": " + e.what();
            Engine::Debug::LogWarning("level file " + lastError);
        }
    }
    throw LevelDecodeError(lastError);
}

// Together with unGzipContent this gives the two halves of LevelCodec::Decode one at a time; the
// result here is still Base64 text.
std::string LevelReader::decryptContent(std::string_view text) { return LevelCodec::Decrypt(text, LevelCodec::Key()); }

std::string LevelReader::unGzipContent(std::string_view text) { return LevelCodec::UnGzip(text); }

// Forgets the bundle so that the next init opens it again. Until then MaxLevel is 0, and
// LevelData::Load treats every positive level as lying beyond the last designed one.
void LevelReader::Reset() {
    levelBundle.reset();
    levelPath.clear();
    levelGroupPath.clear();
    fixedPath.clear();
    fixedGroupPath.clear();
    GameConfig::LevelAdjustment::MaxLevel = 0;
    GameConfig::LoopLevel::levelsPool.clear();
}
