// The design table "IapShop": the shop catalogue.
#pragma once
#include <string>

#include "data/tables/KeyedTable.h"

/// One row per shop product or shop entry.
class IapShopElement : public ElementBase {
public:
    explicit IapShopElement(const Cells& elementData);

    int ID = 0;
    std::string Name;
    std::string Kind;
    int Type = 0;
    int CashNum = 0;
    int ShuffleNum = 0;
    int HintNum = 0;
    int FreezeNum = 0;
    int UndoNum = 0;
    int AddtimeNum = 0;
    int StormNum = 0;
    int AddtimeTime = 0;
    int StormTime = 0;
    int UnlimitedLife = 0;
    int More = 0;
    std::string ShowPrice;
    // A binary float holds a price such as 4.99 only approximately, so exact comparison with a
    // double literal fails.
    float Price = 0;
    std::string Tag;
    int NoAd = 0;
    int ItemGroup = 0;
    int Style = 0;
    float OldPrice = 0;
    std::string Title;
    std::string Desc;
    std::string ProductIdAppleStore;
    std::string ProductIdGooglePlay;
    std::string ProductIdAmazon;
};

// Rows are keyed by the int in column 0. If two rows share a key, the later one replaces the
// earlier but keeps its place in GetAllElement.
class IapShopTable : public KeyedTable<int, IapShopElement> {
public:
    static constexpr const char* AssetName = "IapShop";
    // The name passed here becomes the last part of the asset path.
    explicit IapShopTable(std::string tablePath = AssetName) : KeyedTable(std::move(tablePath)) {}
};
