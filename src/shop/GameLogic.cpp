// GameLogic: the old price text.
#include "shop/GameLogic.h"

#include "data/records/IShopCatalogue.h"
#include "shop/IAPLogic.h"

std::string GameLogic::GetOldPrice(const IapShopElement& itemdata) {
    auto* catalogue = ShopCatalogue::Get();
    if (!catalogue) return "";
    for (const auto& row : catalogue->ShopElementsOfGroup()) {
        // An OldPrice of 9.99 picks the first row priced exactly 9.99, so the crossed-out text is
        // that row's price in the buyer's currency.
        if (row->Type == -2 || row->Price != itemdata.OldPrice) continue;
        std::string local = IAPLogic::GetLocalPrice(row->Name);
        return local.empty() ? row->ShowPrice : local;
    }
    return "";
}
