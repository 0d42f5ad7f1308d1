// CheckPopupLogic: the popup queue's run through the home screen's entries.
#include "home/CheckPopupLogic.h"

#include <algorithm>

#include "ui/UIManager.h"
#include "ui/UIOpenEventParams.h"

void CheckPopupLogic::Init() {
    popupList.clear();
    willPopList.clear();
    auto& bus = Orvane::EventManager::YarvEventManager::Instance();
    bus.RegisterEventMessage("finishCloseUI", Orvane::EventManager::YarvEventHandle(this, &CheckPopupLogic::OnEvent));
}

void CheckPopupLogic::OnEvent(BaseEventParams* params) {
    ++handled;
    auto* closed = dynamic_cast<FinishCloseUIEvent*>(params);
    if (!closed) return;
    auto drop = [&](std::vector<std::string>& list) {
        auto it = std::find(list.begin(), list.end(), closed->CloseUIName);
        if (it != list.end()) list.erase(it);
    };
    drop(popupList);
    drop(willPopList);
}

Engine::Task<bool> CheckPopupLogic::PopUpIfNeeded(PopUpOrder order) {
    if (!isFinished) co_return true;
    if (order != PopUpOrder::MainOrder || !canPopup) co_return false;
    isFinished = false;
    bool shown = false;
    for (auto& entry : mainPopups) {
        if (!entry->IsNeedToShow()) continue;
        popupList.push_back(entry->GetUIName());
        entry->Show();
        shown = true;
        // A screen that did not open never reports its close.
        auto* screens = Orvane::UI::UIManager::Instance.get();
        if (!screens || !screens->GetUIByName(entry->GetUIName())) popupList.pop_back();
        auto settled = [this] { return popupList.empty() && willPopList.empty(); };
        co_await Engine::WaitUntil(settled);
    }
    isFinished = true;
    co_return shown;
}
