// One playable level as its file gives it (goals, board, clock, badge, seed) and one of its entries.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/storage/JsonField.h"

/// One goal or board entry: a catalogue toy id, "?" (a toy of a random group) or "!" + a tag group.
struct LevelItem {
    std::string id;
    int count = 0;

    bool IsRandom() const { return id == "?" || (!id.empty() && id[0] == '!'); }
    bool operator==(const LevelItem&) const = default;
    ORVANE_JSON_FIELDS(LevelItem, id, count)
};

class LevelData {
public:
    std::string levelId;
    int duration = 0;
    std::string badge;
    int assist = 0;
    int ease = 0;
    std::vector<LevelItem> goals;
    std::vector<LevelItem> board;
    std::optional<std::vector<LevelItem>> normalBoard;
    int randomSeed = 0;
    int failNumFirst = 0;
    int failNumSecond = 0;
    int expStar = 0;
    bool loopIgnore = false;

    // A level file can be downloaded, so what it asks for is bounded before anything is spawned.
    /// Goal cards of the in-level screen: a level with more goal kinds cannot be shown.
    static constexpr int MaxGoalKinds = 5;
    /// Toys one board holds (goals, board and the toys added during play stay well below it).
    static constexpr int MaxItemsCount = 300;
    static constexpr int MaxEntries = 64;
    static constexpr int MaxDuration = 3600;
    static constexpr int MaxIdLength = 64;

    int GetGoalsCount() const;
    int GetBoardsCount() const;
    int GetItemsCount() const { return GetGoalsCount() + GetBoardsCount(); }

    /// Why the level cannot be played as it stands, or "" when it can: out-of-range counts, sizes or
    /// durations, more goal kinds than goal cards, more toys than a board holds.
    std::string CheckBounds() const;

    /// The level of player level number `level` ("normal" takes `normalBoard`); none, with one logged
    /// error, when no file gives a valid level. Defined by the level reader's library.
    static std::optional<LevelData> Load(const std::string& difficulty, int level);
    /// Replaces the random ids of `levelData` by catalogue toys, reproducibly for `levelId`; throws
    /// when the catalogue lacks a group the level names. Defined by the level reader's library.
    static void InitRandomIds(int levelId, std::optional<LevelData>& levelData);
    static void InitRandomIds(int levelId, LevelData& levelData);

    bool operator==(const LevelData&) const = default;
    ORVANE_JSON_FIELDS(LevelData, levelId, duration, badge, assist, ease, goals, board, normalBoard, randomSeed,
                       failNumFirst, failNumSecond, expStar, loopIgnore)
};
