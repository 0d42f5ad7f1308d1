// The design table "NickName": the nick names of computer opponents and unnamed leaderboard rows.
#pragma once
#include <string>

#include "data/tables/KeyedTable.h"

class NickNameElement : public ElementBase {
public:
    explicit NickNameElement(const Cells& elementData);

    int Id = 0;
    std::string NickName;
};

class NickNameTable : public KeyedTable<int, NickNameElement> {
public:
    static constexpr const char* AssetName = "NickName";
    explicit NickNameTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
