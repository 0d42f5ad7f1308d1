// The design table "GoldenPassWeight": the weights of the number of weekly toys per level.
#pragma once
#include <string>

#include "data/tables/KeyedTable.h"

/// The k-th row stands for k weekly toys.
class GoldenPassWeightElement : public ElementBase {
public:
    explicit GoldenPassWeightElement(const Cells& elementData);

    int ItemPerLevel = 0;
    int ItemCountWeight = 0;
};

class GoldenPassWeightTable : public KeyedTable<int, GoldenPassWeightElement> {
public:
    static constexpr const char* AssetName = "GoldenPassWeight";
    explicit GoldenPassWeightTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
