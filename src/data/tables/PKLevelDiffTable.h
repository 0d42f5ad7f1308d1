// The design table "PKLevelDiff": the reference play times of the versus levels.
#pragma once
#include <string>

#include "data/tables/KeyedTable.h"

/// One row per versus level.
class PKLevelDiffElement : public ElementBase {
public:
    explicit PKLevelDiffElement(const Cells& elementData);

    int Id = 0;
    int FirstPlayTime = 0;
    int FurtherPlayTime = 0;
};

class PKLevelDiffTable : public KeyedTable<int, PKLevelDiffElement> {
public:
    static constexpr const char* AssetName = "PKLevelDiff";
    explicit PKLevelDiffTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
