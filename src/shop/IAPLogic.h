// The purchase logic's view of the shop table: the active price group's rows and product lookup.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/IapShopTable.h"

class IAPLogic {
public:
    using ElementPtr = std::shared_ptr<const IapShopElement>;

    /// Lends the player record the active rows (for its ad-removal check) while this logic lives.
    IAPLogic();
    ~IAPLogic();
    IAPLogic(const IAPLogic&) = delete;
    IAPLogic& operator=(const IAPLogic&) = delete;

    /// Which shop list the shop screen shows: 0 the simple list, other values the full list.
    int NowShowListType = 0;

    /// Readies purchases (`isForce` is passed to the store package); until the store stand-in exists
    /// it keeps the purchasable rows' names.
    void Init(bool isForce);
    bool initForced = false;
    std::vector<std::string> productNames;

    /// The active price group, 1 to 4, from remote "IsPriceCheap" and "TimeItemPlan".
    static int getItemGroup();
    /// The shop rows of the active group or of group 0, in table order; computed on the first call
    /// and kept for the process.
    const std::vector<ElementPtr>& getAllIapShopElementByGroup();
    /// The first active row named `productId`; null when none is.
    ElementPtr getIapShopElementByProductId(const std::string& productId);

private:
    std::optional<std::vector<ElementPtr>> shoplist_;
};
