// The star-chest info dialog: the stars gathered of the chest's price.
#pragma once
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"
#include "ui/UIOpenEventParams.h"

class StarChestOpenParams : public UIOpenEventParams {
public:
    StarChestOpenParams(int stars, int limit) : UIOpenEventParams("StarChestUI"), score(stars), maxScore(limit) {}
    int score = 0;
    int maxScore = 0;
};

class StarChestUI : public Orvane::UI::BaseUI {
public:
    /// The bar's width when full.
    int fullWidth = 600;
    Engine::Ref<Engine::Button> continueBtn;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::RectTransform> maskRect;
    Engine::Ref<Engine::Text> progress;

    /// With StarChestOpenParams the bar and "{0}/{1}" show the stars; other parameters keep them.
    void Init(BaseEventParams* data) override;
    static void RegisterTemplate();
};
