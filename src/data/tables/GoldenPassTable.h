// The design table "GoldenPass": the battle pass's steps and rewards.
#pragma once
#include <string>

#include "data/tables/KeyedTable.h"

/// One row per step, track and player-level group.
class GoldenPassElement : public ElementBase {
public:
    explicit GoldenPassElement(const Cells& elementData);

    int Id = 0;
    int PassLevel = 0;
    int KeyNum = 0;
    int UserLevel = 0;
    int RewardGroup = 0;
    int Type = 0;
    int Amount = 0;
};

class GoldenPassTable : public KeyedTable<int, GoldenPassElement> {
public:
    static constexpr const char* AssetName = "GoldenPass";
    explicit GoldenPassTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
