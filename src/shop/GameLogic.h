// Shop price texts shared by the shop rows and the offer dialogs.
#pragma once
#include <string>

#include "data/tables/IapShopTable.h"

class GameLogic {
public:
    /// The crossed-out price beside `itemdata`: the local price (else `ShowPrice`) of the first
    /// active row, restore row aside, whose `Price` equals its `OldPrice`; "" when none does.
    static std::string GetOldPrice(const IapShopElement& itemdata);
};
