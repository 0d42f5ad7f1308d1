// The level-start dialog once the win streak is unlocked: the same dialog with the streak widget.
#pragma once
#include "play/dialogs/LevelStartUI.h"

class WinContinuityWidget;

class LevelStartWithWinContinuityUI : public LevelStartUI {
public:
    WinContinuityWidget* continuityWidget = nullptr;

    void Init(BaseEventParams* data) override;

    static void RegisterTemplate();
};
