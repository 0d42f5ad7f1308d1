// The design table "PopupOrder": the order of the queued popups at each occasion.
#pragma once
#include <string>

#include "data/tables/KeyedTable.h"

/// One row per queued popup, keyed by its name.
class PopupOrderElement : public ElementBase {
public:
    explicit PopupOrderElement(const Cells& elementData);

    std::string Name;
    int MainOrder = 0;
    int LevelStartOrder = 0;
    int NextLevelOrder = 0;
    int ForegroundOrder = 0;
    int Eat = 0;
};

class PopupOrderTable : public KeyedTable<std::string, PopupOrderElement> {
public:
    static constexpr const char* AssetName = "PopupOrder";
    explicit PopupOrderTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
