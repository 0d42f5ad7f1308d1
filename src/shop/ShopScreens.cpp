// The screen templates of the shop screens; the ad-removal and piggy-bank dialogs are placeholders until built.
#include "shop/ShopScreens.h"

#include "shop/OfferUI.h"
#include "shop/ShopUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

void ShopScreens::Register() {
    for (auto name : {
        UIName::RemoveAdUI,
        UIName::PiggyBankUI,
    })
        ScreenTemplate::RegisterPlaceholder(name);
    ShopUI::RegisterTemplate();
    OfferUI::RegisterTemplate();
}
