// The clear screen with the rewarded-video star multiplier (least form: the callbacks its opener fills).
#pragma once
#include <functional>

#include "ui/BaseUI.h"

class LevelClearStarMultiUI : public Orvane::UI::BaseUI {
public:
    /// Gets the chosen multiple after a watched video; filled by the opener.
    std::function<void(int)> rvAction;
    std::function<void()> continueAction;
    std::function<void()> closeAction;
};
