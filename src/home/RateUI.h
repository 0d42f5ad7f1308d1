// The five-star rating dialog and its star buttons.
#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ui/BaseUI.h"

namespace Engine {
class Button;
}

class RateUI;

/// One star of the rating dialog: lit up to the chosen one.
class RateStarWidget : public Engine::Component {
public:
    Engine::GameObject* BrightStarObj = nullptr;
    Engine::Button* StarButton = nullptr;
    ::RateUI* RateUI = nullptr;
    /// 1-based position among the stars.
    int StarId = 0;

    void SetLit(bool lit);

protected:
    void Start() override;
};

class RateUI : public Orvane::UI::BaseUI {
public:
    /// Its children, in order, are the star buttons.
    Engine::GameObject* RateStarsParentObj = nullptr;
    Engine::Button* CloseBtn = nullptr;
    Engine::Button* RateBtn = nullptr;
    /// Shown without an action until a star is chosen.
    Engine::GameObject* grayRateBtn = nullptr;
    /// The chosen stars, 0 to 5.
    int star = 0;

    void Init(BaseEventParams* data) override;
    /// Lights stars 1 to `starId` and offers the rate button.
    void ChooseStar(int starId);
    /// Closes and records the answer; only five stars ask the store.
    void OnRate();

    /// Registers "UI/RateUI".
    static void RegisterTemplate();

protected:
    void Awake() override;
};
