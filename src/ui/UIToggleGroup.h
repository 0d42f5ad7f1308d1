// A radio group of toggles (the home screen's tab bar): one selected, the group told which.
#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/UIToggle.h"

class UIToggleGroup : public Engine::Component {
public:
    std::vector<Engine::Ref<UIToggle>> toggleList;
    std::function<void(int)> selectAction;

    void setSelectToggle(int index, bool action);
    void updateTogglesGroup(int index);

protected:
    void Awake() override { initToggles(); }

private:
    void initToggles();
};
