// The screen templates of the shop screens.
#include "shop/ShopScreens.h"

#include "shop/OfferUI.h"
#include "shop/PiggyBankUI.h"
#include "shop/RemoveAdUI.h"
#include "shop/ShopUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

// Delegates to each screen's own registration; a further shop screen needs its call added here to
// get its template registered.
void ShopScreens::Register() {
    ShopUI::RegisterTemplate();
    OfferUI::RegisterTemplate();
    PiggyBankUI::RegisterTemplate();
    RemoveAdUI::RegisterTemplate();
}
