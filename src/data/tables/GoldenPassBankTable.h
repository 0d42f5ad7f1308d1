// The design table "GoldenPassBank": the battle pass's bonus bank by pass group.
#pragma once
#include <string>

#include "data/tables/KeyedTable.h"

/// One row per pass group.
class GoldenPassBankElement : public ElementBase {
public:
    explicit GoldenPassBankElement(const Cells& elementData);

    int Id = 0;
    int PassGroup = 0;
    int BonusMax = 0;
    int BonusExchangeCount = 0;
};

class GoldenPassBankTable : public KeyedTable<int, GoldenPassBankElement> {
public:
    static constexpr const char* AssetName = "GoldenPassBank";
    explicit GoldenPassBankTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
