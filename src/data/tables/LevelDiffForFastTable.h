// The design table "LevelDiffForFast": the per-level reference times read while the speed test is on.
#pragma once
#include <string>

#include "data/tables/KeyedTable.h"

/// One row per designed level.
class LevelDiffForFastElement : public ElementBase {
public:
    explicit LevelDiffForFastElement(const Cells& elementData);

    int Id = 0;
    int EaseStep = 0;
    float EaseRateSlow = 0;
    float EaseRateFast = 0;
    int AllUserTime = 0;
    int ExpLeftTime = 0;
};

class LevelDiffForFastTable : public KeyedTable<int, LevelDiffForFastElement> {
public:
    static constexpr const char* AssetName = "LevelDiffForFast";
    explicit LevelDiffForFastTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
