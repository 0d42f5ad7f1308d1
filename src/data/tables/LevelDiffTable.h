// The design table "LevelDiff": the per-level easing and reference times of the difficulty manager.
#pragma once
#include <string>

#include "data/tables/KeyedTable.h"

/// One row per designed level (of "LevelDiff" and of "LevelDiffForFast").
class LevelDiffElement : public ElementBase {
public:
    explicit LevelDiffElement(const Cells& elementData);

    int Id = 0;
    int EaseStep = 0;
    float EaseRateSlow = 0;
    float EaseRateFast = 0;
    int AllUserTime = 0;
    int ExpLeftTime = 0;
};

class LevelDiffTable : public KeyedTable<int, LevelDiffElement> {
public:
    static constexpr const char* AssetName = "LevelDiff";
    explicit LevelDiffTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
