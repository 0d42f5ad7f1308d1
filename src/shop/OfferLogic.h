// Offers (least form: what start-up needs of it).
#pragma once

class OfferLogic {
public:
    float singleHighestDollar = 0;
    /// Copies the highest single purchase.
    void Init();
};
