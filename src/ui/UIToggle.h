// A two-state toggle that shows selected or unselected nodes; a tap only ever selects it.
#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"

// Holds a toggle's state, nodes and callbacks; Awake hooks up the button, so btn must be assigned
// by then.
class UIToggle : public Engine::Component {
public:
    // Blocks taps until set to true; setSelect works regardless.
    bool canClick = false;
    Engine::Ref<Engine::Button> btn;
    Engine::Ref<Engine::Transform> unselectedBgNode;
    Engine::Ref<Engine::Transform> selectedBgNode;
    Engine::Ref<Engine::Transform> unselectedNode;
    Engine::Ref<Engine::Transform> selectedNode;
    // UIToggleGroup replaces this on the toggles in its list.
    std::function<void()> selectAction;
    std::function<void()> unselectAction;
    bool isSelected = false;

    void setSelect(bool selected, bool action);
    void updateSelected(bool action);
    void onClick();

protected:
    void Awake() override { addListeners(); }

private:
    void addListeners();
};
