// OfferLogic: offers.
#include "shop/OfferLogic.h"

#include "data/DataMng.h"

void OfferLogic::Init() {
    singleHighestDollar = DataMng::Instance().StatData->SingleHighestDollar;
}
