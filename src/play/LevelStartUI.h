// The level-start dialog (least form: the callbacks its opener fills).
#pragma once
#include <functional>

#include "ui/BaseUI.h"

class LevelStartUI : public Orvane::UI::BaseUI {
public:
    /// Starts the level; filled by the opener.
    std::function<void()> startGame;
    /// Filled by the opener (may stay empty).
    std::function<void()> closeAction;
};
