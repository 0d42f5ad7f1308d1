// The design table "ChestType": the fixed contents of the chests.
#pragma once
#include <string>
#include <vector>

#include "data/tables/KeyedTable.h"

/// One row per chest kind; Type and Amount pair by position.
class ChestTypeElement : public ElementBase {
public:
    explicit ChestTypeElement(const Cells& elementData);

    int Id = 0;
    int ImageType = 0;
    std::vector<int> Type;
    std::vector<int> Amount;
};

class ChestTypeTable : public KeyedTable<int, ChestTypeElement> {
public:
    static constexpr const char* AssetName = "ChestType";
    explicit ChestTypeTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
