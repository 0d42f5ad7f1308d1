// The harness panels' layout and their list of live panels.
#ifndef NDEBUG
#include "debug/HarnessPanel.h"

#include <algorithm>
#include <cmath>

namespace {
// Built on first use, so a panel constructed during static initialisation still finds the list
// ready. The pointers are not owned.
std::vector<HarnessPanel*>& Panels() {
    static std::vector<HarnessPanel*> panels;
    return panels;
}
} // namespace

HarnessPanel::HarnessPanel() { Panels().push_back(this); }

HarnessPanel::~HarnessPanel() { Leave(); }

// Erasing an absent panel does nothing, so the destructor may call this again after an earlier
// Leave.
void HarnessPanel::Leave() { std::erase(Panels(), this); }

bool HarnessPanel::Press(std::string_view text) {
    for (HarnessButton& button : Buttons()) {
        if (button.text != text) continue;
        if (button.action) button.action();
        // A matching button without an action still counts as pressed; only an unknown text gives
        // false.
        return true;
    }
    return false;
}

int HarnessPanel::FontSize(float width) { return static_cast<int>(std::trunc(width * 0.035f)); }

HarnessRect HarnessPanel::Place(const HarnessButton& button, float width, float height) {
    static constexpr float kRows[] = {0.05f, 0.225f, 0.4f};
    // Rows count from 1; clamping turns 0 into 1 and 7 into 3, keeping the index inside kRows.
    const int row = std::clamp(button.row, 1, 3);
    return {width * (button.column == 0 ? 0.1f : 0.55f), height * kRows[row - 1], width * 0.35f, height * 0.15f};
}

const std::vector<HarnessPanel*>& HarnessPanel::Live() { return Panels(); }
#endif
