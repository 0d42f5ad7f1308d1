// The win-streak widget of the level-start dialog: the crown of the streak level, its bar and "{0}/3".
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class WinContinuityWidget : public Engine::Component {
public:
    /// One per streak level 0 to 3.
    std::vector<Engine::GameObject*> crowns;
    /// Its width shows the progress.
    Engine::RectTransform* maskTrans = nullptr;
    float width = 360;
    Engine::Button* infoBtn = nullptr;
    Engine::Text* progressText = nullptr;
    std::vector<Engine::GameObject*> progressBarBgs, descArr;

    /// Shows the current streak level; nothing while the streak is locked.
    void Init();
    void InfoBtnClick();

    /// The widget's objects under `parent`.
    static WinContinuityWidget* Build(Engine::GameObject* parent, Engine::Vector2 position);
};
