// The level loader and the random-id resolution of LevelData: they need the reader and the catalogue.
#include <algorithm>
#include <exception>
#include <map>

#include "core/time/DateTime.h"
#include "data/records/LevelData.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "levels/LevelReader.h"
#include "levels/LoopLevelLogic.h"
#include "levels/ToyItems.h"
#include "shell/GameConfig.h"

// Any exception ends as a logged error and an empty result. The log names the level asked for,
// which can differ from the file that was read.
std::optional<LevelData> LevelData::Load(const std::string& difficulty, int level) {
    try {
        int fileNo = level;
        if (level > GameConfig::LevelAdjustment::MaxLevel) {
            LoopLevelLogic loop;
            loop.Init();
            // Past the last designed level, the loop pools choose the file once they are unlocked;
            // until then the last designed level is replayed.
            fileNo = loop.checkLoopLevelUnlock() ? loop.getLevelIdInLoopLevel(level) : GameConfig::LevelAdjustment::MaxLevel;
        }
        LevelData data = LevelReader::ReadLevel(fileNo);
        if (difficulty == "normal" && data.normalBoard) data.board = *data.normalBoard;
        return data;
    } catch (const std::exception& e) {
        Engine::Debug::LogError("level " + std::to_string(level) + " cannot be loaded: " + e.what());
        return std::nullopt;
    }
}

void LevelData::InitRandomIds(int levelId, std::optional<LevelData>& levelData) {
    if (levelData) InitRandomIds(levelId, *levelData);
}

void LevelData::InitRandomIds(int levelId, LevelData& levelData) {
    if (levelId == 0) return;
    // A fixed seed makes a level draw the same toys each time. Above MaxFiniteLevel the level
    // number is the seed, so two loop levels sharing one file are still seeded differently.
    Engine::Random::InitState(levelId > GameConfig::MaxFiniteLevel ? levelId : levelData.randomSeed);
    // The destructor runs on every way out, including the early return and a throw from `draw`, so
    // later random numbers do not continue the level's fixed sequence.
    struct Reseed {
        // The seconds of the device clock, as the engine's clock gives them.
        ~Reseed() { Engine::Random::InitState(Orvane::DateTime::Now().Second()); }
    } reseed;

    const ToyItems& catalogue = ToyItems::Instance();
    auto draw = [&](const std::string& id, const std::vector<LevelItem>& exclude) {
        auto toy = catalogue.GetToyItem(id, &exclude);
        if (!toy) throw std::runtime_error("the catalogue has no toy for \"" + id + "\"");
        return toy->id;
    };

    // Fixed goals are collected first, so a random goal listed before them is drawn with them
    // already excluded.
    std::vector<LevelItem> exclude;
    for (const auto& goal : levelData.goals)
        if (!goal.IsRandom()) exclude.push_back(goal);
    for (auto& goal : levelData.goals) {
        if (!goal.IsRandom()) continue;
        goal.id = draw(goal.id, exclude);
        exclude.push_back(goal);
    }

    std::vector<std::pair<std::string, int>> picks;
    for (const auto& entry : levelData.board) {
        if (!entry.IsRandom() || entry.count < 3) continue;
        // Each triple gets its own draw, and equal results are merged: a random entry of 9 drawing
        // A, B, A becomes 6 of A and 3 of B. A vector keeps the order of first appearance.
        for (int triple = 0; triple < entry.count / 3; ++triple) {
            std::string id = draw(entry.id, exclude);
            auto it = std::find_if(picks.begin(), picks.end(), [&](const auto& p) { return p.first == id; });
            if (it == picks.end()) picks.emplace_back(id, 3);
            else it->second += 3;
        }
    }
    // Without a drawn triple the board stays exactly as it was loaded.
    if (picks.empty()) return;
    std::vector<LevelItem> board;
    for (const auto& [id, count] : picks) board.push_back({id, count});
    for (const auto& entry : levelData.board)
        if (!entry.IsRandom()) board.push_back(entry);
    levelData.board = std::move(board);
}
