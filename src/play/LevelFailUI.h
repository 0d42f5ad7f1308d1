// The fail dialog (least form: the callbacks its opener fills).
#pragma once
#include <functional>

#include "ui/BaseUI.h"

class LevelFailUI : public Orvane::UI::BaseUI {
public:
    /// Leave the level for home; filled by the opener.
    std::function<void()> quitGame;
    /// Restart the level; filled by the opener.
    std::function<void()> retryGame;
};
