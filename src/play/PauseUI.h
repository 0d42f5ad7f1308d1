// The pause dialog (least form: what the in-level bar fills in).
#pragma once
#include <functional>

#include "ui/BaseUI.h"

class PauseUI : public Orvane::UI::BaseUI {
public:
    /// Filled by the opener: resumes the level; stays set.
    std::function<void()> resumeGame;
};
