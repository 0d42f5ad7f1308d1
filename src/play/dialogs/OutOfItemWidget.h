// The continue dialog's panel of what a continue gives: extra seconds or a cleared row, bonus lightning.
#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "play/dialogs/DynamicDifficultWidget.h"
#include "play/ctrl/OutType.h"

class OutOfItemWidget : public DynamicDifficultWidget {
public:
    /// Layout without / with the bonus lightning entry.
    Engine::GameObject* oneItem = nullptr;
    Engine::GameObject* twoItem = nullptr;
    Engine::GameObject* SingleBG = nullptr;
    Engine::GameObject* DoubleBG = nullptr;
    std::vector<Engine::GameObject*> timeIcons, clearIcons;
    std::vector<Engine::Text*> timeCountText, lightningTexts;

    void SetStatus(OutType outType, int lightningCount, bool rvAvalible);

    static OutOfItemWidget* Build(Engine::GameObject* parent, Engine::Vector2 position);
};
