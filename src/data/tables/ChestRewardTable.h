// The design table "ChestReward": the random prizes of the level chest and the star chest.
#pragma once
#include <string>

#include "data/tables/KeyedTable.h"

/// One row per possible prize.
class ChestRewardElement : public ElementBase {
public:
    explicit ChestRewardElement(const Cells& elementData);

    int Id = 0;
    int ChestType = 0;
    int Weight = 0;
    float CashNum = 0;
    int HintNum = 0;
    int ShuffleNum = 0;
    int FreezeNum = 0;
    int UndoNum = 0;
    int AddtimeNum = 0;
    int StormNum = 0;
    int IsPaidUserIn = 0;
    int StorageNum = 0;
    int HintTime = 0;
    int ShuffleTime = 0;
    int FreezeTime = 0;
    int UndoTime = 0;
    int AddtimeTime = 0;
    int StormTime = 0;
    int ItemGroup = 0;
    int MinLevel = 0;
};

class ChestRewardTable : public KeyedTable<int, ChestRewardElement> {
public:
    static constexpr const char* AssetName = "ChestReward";
    explicit ChestRewardTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
