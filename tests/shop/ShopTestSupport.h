// Helpers of the shop-list and offer tests: a catalogue of chosen rows over loaded records and tables,
// and the player kinds the offers tell apart.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/RecordTestSupport.h"
#include "data/records/DataMng.h"
#include "data/records/IShopCatalogue.h"
#include "data/records/OtherData.h"
#include "data/records/PlayerData.h"
#include "data/records/StatData.h"
#include "shop/ShopScreens.h"
#include "ui/UIManager.h"
#include "ui/UIScreens.h"

namespace ShopTest {

using Row = std::shared_ptr<const IapShopElement>;

/// A catalogue row with the columns the lists and offers read.
inline Row MakeRow(int id, const std::string& name, int type, float price, const std::string& kind = "consumable",
                   int noAd = 0) {
    std::vector<std::string> text(27);
    text[0] = std::to_string(id);
    text[1] = name;
    text[2] = kind;
    text[3] = std::to_string(type);
    text[16] = std::to_string(price);
    text[18] = std::to_string(noAd);
    IapShopElement::Cells cells(text.begin(), text.end());
    return std::make_shared<IapShopElement>(cells);
}

/// The active rows the code under test sees while it lives.
class Catalogue : public IShopCatalogue {
public:
    Catalogue() { ShopCatalogue::Attach(this); }
    ~Catalogue() override { ShopCatalogue::Detach(this); }
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    const std::vector<ElementPtr>& ShopElementsOfGroup() override { return rows; }
    ElementPtr ShopElementByProductId(const std::string& productId) override {
        for (const auto& row : rows)
            if (row->Name == productId) return row;
        return nullptr;
    }
    /// Drops every row named `name`.
    void Remove(const std::string& name) {
        std::erase_if(rows, [&](const ElementPtr& r) { return r->Name == name; });
    }

    std::vector<ElementPtr> rows;
};

/// A price group as the shop table lays one out.
inline std::vector<Row> StandardRows() {
    return {
        MakeRow(1, "restore", -2, 0, "nonconsumable"),
        MakeRow(2, "noAd", 3, 2.99f, "nonconsumable", 1),
        MakeRow(3, "piggyBank", 4, 2.99f),
        MakeRow(4, "goldenPass1", 7, 4.99f),
        MakeRow(5, "goldenPass2", 7, 2.99f),
        MakeRow(201, "coins1", 0, 1.99f),
        MakeRow(202, "coins2", 0, 4.99f),
        MakeRow(203, "coins3", 0, 9.99f),
        MakeRow(204, "coins4", 0, 19.99f),
        MakeRow(211, "pack1", 5, 4.99f),
        MakeRow(212, "pack2", 5, 9.99f),
        MakeRow(213, "pack3", 5, 19.99f),
        MakeRow(214, "pack4", 5, 49.99f),
        MakeRow(221, "sale1", 2, 4.99f),
        MakeRow(222, "sale2", 2, 9.99f),
        MakeRow(223, "sale3", 2, 19.99f),
        MakeRow(231, "beginner1", 1, 1.99f),
    };
}

/// Records and tables loaded, a screen root with the shop's screens, the standard catalogue.
class Fixture : public RecordTest::RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        Engine::Application::SetResourcesPath(TestSupport::BuildResources());
        LoadTables();
        DataMng::Instance().LoadAll();
        Orvane::UI::UIManager::CreateRoot();
        UIScreens::Register();
        ShopScreens::Register();
        catalogue.rows = StandardRows();
    }

    static PlayerData& Player() { return *DataMng::Instance().PlayerData; }
    static OtherData& Other() { return *DataMng::Instance().OtherData; }
    static StatData& Stat() { return *DataMng::Instance().StatData; }
    static bool IsOpen(std::string_view name) { return Orvane::UI::UIManager::Instance->GetUIByName(name) != nullptr; }

    /// `bought`: a payer; `hasCash`: coins at or above the first continue price.
    static void MakePlayer(bool bought, bool hasCash, int level) {
        Player().IsBought(bought);
        Player().Cash = hasCash ? 100000 : 0;
        Player().Level = level;
    }

    Catalogue catalogue;
};

} // namespace ShopTest
