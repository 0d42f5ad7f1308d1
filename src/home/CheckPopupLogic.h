// The popup queue: the popups to show and those about to show (least form: what start-up needs of it).
#pragma once
#include <string>
#include <vector>

#include "core/event/BaseEventParams.h"
#include "core/event/YarvEventManager.h"

class CheckPopupLogic {
public:
    bool canPopup = true;
    std::vector<std::string> popupList;
    std::vector<std::string> willPopList;
    bool isFinished = true;
    /// Closed-screen notices heard (its handler registers once per Init).
    int handled = 0;
    /// Clears both lists and listens for closed screens.
    void Init();
    void OnEvent(BaseEventParams*) { ++handled; }
};
