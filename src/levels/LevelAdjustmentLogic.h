// The difficulty manager (least form: what start-up needs of it).
#pragma once
#include "core/BaseEventParams.h"
#include "core/YarvEventManager.h"

class LevelAdjustmentLogic {
public:
    /// Level and booster signals heard.
    int handled = 0;
    /// Listens for the level and booster signals.
    void Init();
    void OnEvent(BaseEventParams*) { ++handled; }
};
