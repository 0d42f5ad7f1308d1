// The design table "PKReviveCost": the price of keeping a versus win-streak level.
#pragma once
#include <string>

#include "data/tables/KeyedTable.h"

/// One row per win-streak level and keep.
class PKReviveCostElement : public ElementBase {
public:
    explicit PKReviveCostElement(const Cells& elementData);

    int Id = 0;
    int StackLevel = 0;
    int ReviveTime = 0;
    int Coin = 0;
    int IsRVOpen = 0;
};

class PKReviveCostTable : public KeyedTable<int, PKReviveCostElement> {
public:
    static constexpr const char* AssetName = "PKReviveCost";
    explicit PKReviveCostTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
