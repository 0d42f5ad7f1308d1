// The design table "GoldenPassItem": the weekly toy of each battle-pass season.
#pragma once
#include <string>

#include "data/tables/KeyedTable.h"

/// One row per season of the cycle of weekly toys.
class GoldenPassItemElement : public ElementBase {
public:
    explicit GoldenPassItemElement(const Cells& elementData);

    int Id = 0;
    std::string ItemId;
};

class GoldenPassItemTable : public KeyedTable<int, GoldenPassItemElement> {
public:
    static constexpr const char* AssetName = "GoldenPassItem";
    explicit GoldenPassItemTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
