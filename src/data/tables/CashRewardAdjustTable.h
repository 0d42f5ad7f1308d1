// The design table "CashRewardAdjust": the daily-bonus factor by coins held.
#pragma once
#include <string>

#include "data/tables/KeyedTable.h"

/// Rows are used in text order: the first whose HintRatio is at least the player's coin ratio.
class CashRewardAdjustElement : public ElementBase {
public:
    explicit CashRewardAdjustElement(const Cells& elementData);

    int Id = 0;
    int HintRatio = 0;
    float RewardRatio = 0;
};

class CashRewardAdjustTable : public KeyedTable<int, CashRewardAdjustElement> {
public:
    static constexpr const char* AssetName = "CashRewardAdjust";
    explicit CashRewardAdjustTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
