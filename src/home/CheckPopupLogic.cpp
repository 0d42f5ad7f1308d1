// CheckPopupLogic: the popup queue: the popups to show and those about to show.
#include "home/CheckPopupLogic.h"

void CheckPopupLogic::Init() {
    popupList.clear();
    willPopList.clear();
    auto& bus = Orvane::EventManager::YarvEventManager::Instance();
    bus.RegisterEventMessage("finishCloseUI", Orvane::EventManager::YarvEventHandle(this, &CheckPopupLogic::OnEvent));
}
