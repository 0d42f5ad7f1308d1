// The design table "RankReward": the star league's rewards by rank band.
#pragma once
#include <string>

#include "data/tables/KeyedTable.h"

/// One row per band of ranks in a star-league group.
class RankRewardElement : public ElementBase {
public:
    explicit RankRewardElement(const Cells& elementData);

    int Id = 0;
    int MinRank = 0;
    int MaxRank = 0;
    int CashNum = 0;
    int ShuffleNum = 0;
    int HintNum = 0;
    int FreezeNum = 0;
    int AddtimeNum = 0;
    int StorageNum = 0;
    int UndoNum = 0;
    int StormNum = 0;
};

class RankRewardTable : public KeyedTable<int, RankRewardElement> {
public:
    static constexpr const char* AssetName = "RankReward";
    explicit RankRewardTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
