// The design table "PKRankReward": the versus event's rewards by rank band.
#pragma once
#include <string>

#include "data/tables/KeyedTable.h"

/// One row per band of ranks in a versus group.
class PKRankRewardElement : public ElementBase {
public:
    explicit PKRankRewardElement(const Cells& elementData);

    int Id = 0;
    int MinRank = 0;
    int MaxRank = 0;
    int Type = 0;
    int Amount = 0;
};

class PKRankRewardTable : public KeyedTable<int, PKRankRewardElement> {
public:
    static constexpr const char* AssetName = "PKRankReward";
    explicit PKRankRewardTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
