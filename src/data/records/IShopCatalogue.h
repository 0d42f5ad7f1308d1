// What the player record and the statistics ask of the shop's catalogue, which lives in a later folder.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/tables/IapShopTable.h"

class IShopCatalogue {
public:
    using ElementPtr = std::shared_ptr<const IapShopElement>;
    virtual ~IShopCatalogue() = default;
    /// The shop rows of the active price group and of group 0, in table order.
    virtual const std::vector<ElementPtr>& ShopElementsOfGroup() = 0;
    /// The active row named `productId`; null when none is.
    virtual ElementPtr ShopElementByProductId(const std::string& productId) = 0;
};

/// The records' link to the catalogue: non-owning, cleared by the catalogue as it goes.
class ShopCatalogue {
public:
    static void Attach(IShopCatalogue* catalogue);
    /// Clears the link when it is `catalogue` (any catalogue when null).
    static void Detach(const IShopCatalogue* catalogue = nullptr);
    static IShopCatalogue* Get();
};
