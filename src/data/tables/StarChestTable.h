// The design table "StarChest": the stars each star chest costs.
#pragma once
#include <string>

#include "data/tables/KeyedTable.h"

/// Used by position: the n-th star chest uses row n, later ones the last row.
class StarChestElement : public ElementBase {
public:
    explicit StarChestElement(const Cells& elementData);

    int Id = 0;
    int ProgressLimit = 0;
};

class StarChestTable : public KeyedTable<int, StarChestElement> {
public:
    static constexpr const char* AssetName = "StarChest";
    explicit StarChestTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
