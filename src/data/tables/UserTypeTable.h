// The design table "UserType": the daily-bonus and level-chest coin ranges by player type.
#pragma once
#include <string>
#include <vector>

#include "data/tables/KeyedTable.h"

/// Id 1: a player who has bought; 2: one who has not.
class UserTypeElement : public ElementBase {
public:
    explicit UserTypeElement(const Cells& elementData);

    int Id = 0;
    std::vector<float> DailyBonusRatio;
    std::vector<float> ChapterBonusRatio;
};

class UserTypeTable : public KeyedTable<int, UserTypeElement> {
public:
    static constexpr const char* AssetName = "UserType";
    explicit UserTypeTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
