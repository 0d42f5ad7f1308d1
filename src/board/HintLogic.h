// The booster logic's unlock levels and coin prices.
#pragma once
#include "data/ItemType.h"

class HintLogic {
public:
    HintLogic() = default;

    /// The level at which booster `type` (0 to 5) unlocks; throws std::out_of_range for other types.
    static int getUnlockLevel(int type);
    /// The coin price: one booster for 0 to 5 (`count` ignored), `count` minutes of an unlimited
    /// booster for 8 to 13, 0 for the other types.
    static int GetHintPrice(int type, int count);
    static int GetOriginalPrice(int type, int count);
    /// The price of `minutes` of an unlimited booster whose single price is `cash`.
    static int GetUnlimitedItemPrice(int cash, int minutes);
};
