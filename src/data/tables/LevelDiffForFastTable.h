// The design table "LevelDiffForFast": the per-level reference times read while the speed test is on.
#pragma once
#include <string>

#include "data/tables/LevelDiffTable.h"

/// The rows of "LevelDiff", for the speed test.
class LevelDiffForFastTable : public KeyedTable<int, LevelDiffElement> {
public:
    static constexpr const char* AssetName = "LevelDiffForFast";
    explicit LevelDiffForFastTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
