// The design table "DailyBonus": the daily bonus prizes by coin balance.
#pragma once
#include <string>

#include "data/tables/KeyedTable.h"

/// One row per prize; rows whose coin window holds the player's coins are drawn by weight.
class DailyBonusElement : public ElementBase {
public:
    explicit DailyBonusElement(const Cells& elementData);

    int Id = 0;
    int Weight = 0;
    int Type = 0;
    float Reward = 0;
    float HintRatioConditionFrom = 0;
    float HintRatioConditionTo = 0;
};

class DailyBonusTable : public KeyedTable<int, DailyBonusElement> {
public:
    static constexpr const char* AssetName = "DailyBonus";
    explicit DailyBonusTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
