// OfferPopUpUI: forwards to the offer logic.
#include "shop/OfferPopUpUI.h"

#include "shop/OfferLogic.h"

// Asks the shared offer logic whether an offer is due and starts it; without logic nothing shows.
OfferPopUpUI::OfferPopUpUI(std::shared_ptr<OfferLogic> logic) : PopUpUI(PopUpUIType::OfferUI), logic_(std::move(logic)) {}

bool OfferPopUpUI::IsNeedToShow() { return logic_ && logic_->IsNeedToShow(); }

void OfferPopUpUI::Show() {
    if (logic_) logic_->Show();
}
