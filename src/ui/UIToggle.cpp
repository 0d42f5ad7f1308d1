// The toggle's selection and looks.
#include "ui/UIToggle.h"

#include "engine/GameObject.h"

// Keeps a toggle's flag and its visible nodes in step: a tap or setSelect changes the flag, then
// updateSelected shows one pair of nodes, hides the other and, if asked, runs the matching action.
void UIToggle::addListeners() {
    if (!btn) return;
    // Also removes click listeners that other code put on btn.
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener([this] { onClick(); });
}

void UIToggle::setSelect(bool selected, bool action) {
    isSelected = selected;
    updateSelected(action);
}

void UIToggle::updateSelected(bool action) {
    auto show = [](const Engine::Ref<Engine::Transform>& node, bool on) {
        if (node) node->gameObject()->SetActive(on);
    };
    show(selectedNode, isSelected);
    show(selectedBgNode, isSelected);
    show(unselectedNode, !isSelected);
    show(unselectedBgNode, !isSelected);
    if (!action) return;
    const std::function<void()>& fn = isSelected ? selectAction : unselectAction;
    if (fn) fn();
}

void UIToggle::onClick() {
    if (!canClick || isSelected) return;
    isSelected = true;
    updateSelected(true);
}
