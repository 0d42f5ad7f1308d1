// PopupsWiring: the queue as the level controller's popups, and the adapters of the landed kinds.
#include "app/PopupsWiring.h"

#include "home/CheckPopupLogic.h"
#include "home/RateLogic.h"
#include "league/PKActivityPopUps.h"
#include "pass/GoldenPassFinishUI.h"
#include "pass/GoldenPassStartUI.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/LogicMng.h"
#include "shop/OfferLogic.h"
#include "shop/OfferPopUpUI.h"

namespace App {

void PopupsWiring::Install(LogicMng& m) {
    // Held weakly: it goes with this build of the owner.
    GameCtrl::Instance().popups = m.CheckPopupLogic;
    // Kinds whose features have not landed have no maker: the queue skips their rows.
    m.CheckPopupLogic->SetMaker(PopUpUIType::RateUI, [] { return std::make_unique<RatePopUpUI>(); });
    std::weak_ptr<OfferLogic> offer = m.OfferLogic;
    m.CheckPopupLogic->SetMaker(PopUpUIType::OfferUI, [offer] { return std::make_unique<OfferPopUpUI>(offer.lock()); });
    m.CheckPopupLogic->SetMaker(PopUpUIType::GoldenPassStartUI, [] { return std::make_unique<GoldenPassStartPopUpUI>(); });
    m.CheckPopupLogic->SetMaker(PopUpUIType::PKActivityStartUI, [] { return std::make_unique<PKActivityStartPopUpUI>(); });
    m.CheckPopupLogic->SetMaker(PopUpUIType::PKActivityFinishUI, [] { return std::make_unique<PKActivityResultPopUpUI>(); });
    m.CheckPopupLogic->SetMaker(PopUpUIType::GoldenPassFinishUI, [] { return std::make_unique<GoldenPassResultPopUpUI>(); });
}

} // namespace App
