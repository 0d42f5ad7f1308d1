// The clear screen after a won level (least form: the callbacks its opener fills).
#pragma once
#include <functional>

#include "ui/BaseUI.h"

class LevelClearUI : public Orvane::UI::BaseUI {
public:
    /// Next level; filled by the opener.
    std::function<void()> continueAction;
    /// Home; filled by the opener.
    std::function<void()> closeAction;
};
