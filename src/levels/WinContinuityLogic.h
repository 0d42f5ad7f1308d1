// The win streak (least form: what start-up needs of it).
#pragma once
#include "core/BaseEventParams.h"
#include "core/YarvEventManager.h"

class WinContinuityLogic {
public:
    int levelBeforeBackground = -1;
    /// Level and application signals heard.
    int handled = 0;
    /// Listens for the level and application signals.
    void Init();
    void OnEvent(BaseEventParams*) { ++handled; }
};
