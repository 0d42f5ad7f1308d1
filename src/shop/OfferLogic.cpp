// OfferLogic: offers.
#include "shop/OfferLogic.h"

#include "data/records/DataMng.h"

void OfferLogic::Init() {
    singleHighestDollar = DataMng::Instance().StatData->SingleHighestDollar;
}
