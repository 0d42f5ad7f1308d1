// The screen templates of the shop screens; placeholders until built.
#include "shop/ShopScreens.h"

#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

void ShopScreens::Register() {
    for (auto name : {
        UIName::ShopUI,
        UIName::OfferUI,
        UIName::RemoveAdUI,
        UIName::PiggyBankUI,
    })
        ScreenTemplate::RegisterPlaceholder(name);
}
