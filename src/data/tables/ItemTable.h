// The design table "Item": the booster catalogue: title, description and icon of every ItemType.
#pragma once
#include <string>

#include "data/tables/KeyedTable.h"

/// One row per ItemType value; the icon of every non-coin reward is looked up here.
class ItemElement : public ElementBase {
public:
    explicit ItemElement(const Cells& elementData);

    int Id = 0;
    std::string Name;
    std::string Description;
    std::string Icon;
};

class ItemTable : public KeyedTable<int, ItemElement> {
public:
    static constexpr const char* AssetName = "Item";
    explicit ItemTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
