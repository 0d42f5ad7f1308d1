// The active shop rows, computed once, and the product lookup over them.
#include "shop/IAPLogic.h"

#include "data/tables/GameTable.h"
#include "data/records/PlayerData.h"
#include "data/records/PlayerStatLogic.h"
#include "shell/GameConfig.h"

namespace {
// The logic whose rows the player record and the statistics read; cleared with it so that they never
// read a dead one.
const IAPLogic* g_lender = nullptr;
} // namespace

IAPLogic::IAPLogic() {
    g_lender = this;
    PlayerData::ShopElementsOfGroup = [this] { return getAllIapShopElementByGroup(); };
    PlayerStatLogic::ShopElementByProductId = [this](const std::string& id) { return getIapShopElementByProductId(id); };
}

IAPLogic::~IAPLogic() {
    if (g_lender != this) return;
    g_lender = nullptr;
    PlayerData::ShopElementsOfGroup = nullptr;
    PlayerStatLogic::ShopElementByProductId = nullptr;
}

int IAPLogic::getItemGroup() {
    int plan = GameConfig::TimeItemPlan();
    bool planA = plan == 0 || plan == 3;
    if (GameConfig::IsPriceCheap()) return planA ? 3 : 1;
    return planA ? 4 : 2;
}

const std::vector<IAPLogic::ElementPtr>& IAPLogic::getAllIapShopElementByGroup() {
    if (!shoplist_) {
        int group = getItemGroup();
        std::vector<ElementPtr> rows;
        for (const auto& row : GameTable::GetTable<IapShopTable>()->GetAllElement())
            if (row->ItemGroup == group || row->ItemGroup == 0) rows.push_back(row);
        shoplist_ = std::move(rows);
    }
    return *shoplist_;
}

IAPLogic::ElementPtr IAPLogic::getIapShopElementByProductId(const std::string& productId) {
    for (const auto& row : getAllIapShopElementByGroup())
        if (row->Name == productId) return row;
    return nullptr;
}

void IAPLogic::Init(bool isForce) {
    initForced = isForce;
    productNames.clear();
    for (const ElementPtr& e : getAllIapShopElementByGroup())
        if (e->Type != -2) productNames.push_back(e->Name);
}
