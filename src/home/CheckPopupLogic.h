// The popup queue: the popups to show and those about to show (least form: the home screen's run
// through its entries, one at a time).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/event/BaseEventParams.h"
#include "core/event/YarvEventManager.h"
#include "engine/Task.h"
#include "home/PopUpUI.h"

/// The queue's triggers.
enum class PopUpOrder : int { MainOrder = 0, LevelStart = 1, NextLevel = 2 };

class CheckPopupLogic {
public:
    bool canPopup = true;
    std::vector<std::string> popupList;
    std::vector<std::string> willPopList;
    bool isFinished = true;
    /// Closed-screen notices heard (its handler registers once per Init).
    int handled = 0;
    /// The home screen's entries, in the order they are asked.
    std::vector<std::unique_ptr<PopUpUI>> mainPopups;
    /// Clears both lists and listens for closed screens.
    void Init();
    void OnEvent(BaseEventParams* params);
    /// Shows each due entry of the trigger and waits until it, and any screen announced meanwhile,
    /// has closed; true when anything showed or a run was already in progress.
    Engine::Task<bool> PopUpIfNeeded(PopUpOrder order);
    /// Announces a screen that will open, so that the run waits for it too.
    void WillPopUI(const std::string& uiName) { willPopList.push_back(uiName); }
};
