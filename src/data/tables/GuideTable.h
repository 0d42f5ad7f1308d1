// The design table "Guide": the tutorial steps.
#pragma once
#include <string>

#include "data/tables/KeyedTable.h"

/// The tutorials, by the value written in a step's Type cell; Num counts them and is always finished.
enum class GuideType : int {
    Invalid = -1,
    UnlockTime = 0,
    UnlockStorm = 1,
    Addtime = 2,
    Storm = 3,
    Shuffle = 4,
    Hint = 5,
    Freeze = 6,
    Rank = 7,
    SelectToy = 8,
    Undo = 9,
    Lightning = 10,
    Clock = 11,
    OnMatch = 12,
    PassItem = 13,
    Num = 14,
};

/// The guides of the in-level booster bar.
constexpr bool IsBoosterGuide(GuideType t) {
    return t == GuideType::Shuffle || t == GuideType::Hint || t == GuideType::Freeze || t == GuideType::Undo;
}

/// The guides that point at a special toy of the board, or the weekly toy.
constexpr bool IsSpecialToyGuide(GuideType t) {
    return t == GuideType::Lightning || t == GuideType::Clock || t == GuideType::PassItem;
}

/// How a step is presented, by the value written in its GuideUIType cell.
enum class GuideUIType : int {
    ClickAnyArea = 1,
    MatchToy = 2,
    ClickButton = 3,
    WithButtonPanel = 4,
    ForceHintItem = 5,
    ClickPassItem = 6,
};

/// One row per step of a tutorial.
class GuideElement : public ElementBase {
public:
    explicit GuideElement(const Cells& elementData);

    int Id = 0;
    int Type = 0;
    int Step = 0;
    int TriggerType = 0;
    int LevelId = 0;
    std::string ItemUnlock;
    int GuideUIType = 0;
    std::string GuideWord;
    std::string Desc;
};

class GuideTable : public KeyedTable<int, GuideElement> {
public:
    static constexpr const char* AssetName = "Guide";
    explicit GuideTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
