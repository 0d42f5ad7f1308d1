// The screen templates of the shop screens; the ad-removal dialog is a placeholder until built.
#include "shop/ShopScreens.h"

#include "shop/OfferUI.h"
#include "shop/PiggyBankUI.h"
#include "shop/ShopUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

void ShopScreens::Register() {
    for (auto name : {
        UIName::RemoveAdUI,
    })
        ScreenTemplate::RegisterPlaceholder(name);
    ShopUI::RegisterTemplate();
    OfferUI::RegisterTemplate();
    PiggyBankUI::RegisterTemplate();
}
