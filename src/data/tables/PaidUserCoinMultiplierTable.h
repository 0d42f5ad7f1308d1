// The design table "PaidUserCoinMultiplier": the coin factor by money spent.
#pragma once
#include <string>

#include "data/tables/KeyedTable.h"

/// The first row whose TotalCostUSD is at least the player's spend applies.
class PaidUserCoinMultiplierElement : public ElementBase {
public:
    explicit PaidUserCoinMultiplierElement(const Cells& elementData);

    int ID = 0;
    int TotalCostUSD = 0;
    float PaidUserCoinMultiplier = 0;
};

class PaidUserCoinMultiplierTable : public KeyedTable<int, PaidUserCoinMultiplierElement> {
public:
    static constexpr const char* AssetName = "PaidUserCoinMultiplier";
    explicit PaidUserCoinMultiplierTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
