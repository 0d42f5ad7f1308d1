// The toggle group's selection.
#include "ui/UIToggleGroup.h"

// Ties toggles into a single choice: a tapped toggle's selectAction calls setSelectToggle, which
// updates the whole list and reports the index to the group's own selectAction.
void UIToggleGroup::initToggles() {
    for (size_t i = 0; i < toggleList.size(); ++i)
        if (UIToggle* t = toggleList[i].get()) {
            int index = static_cast<int>(i);
            t->selectAction = [this, index] { setSelectToggle(index, true); };
        }
}

void UIToggleGroup::setSelectToggle(int index, bool action) {
    if (index < 0 || index >= static_cast<int>(toggleList.size())) return;
    // Passing false keeps the toggle's selectAction from calling back here endlessly.
    if (UIToggle* t = toggleList[static_cast<size_t>(index)].get()) t->setSelect(true, false);
    updateTogglesGroup(index);
    if (action && selectAction) selectAction(index);
}

void UIToggleGroup::updateTogglesGroup(int index) {
    for (size_t i = 0; i < toggleList.size(); ++i)
        if (UIToggle* t = toggleList[i].get()) t->setSelect(static_cast<int>(i) == index, false);
}
