// The help dialog of the progress screen.
#pragma once

#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "ui/BaseUI.h"

/// Shows the season's pass toy; the rest is the template's.
class GoldenPassHelpUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Button> okBtn;
    Engine::Ref<Engine::Image> iconImg;

    void Init(BaseEventParams* data) override;
    void initView();
    Engine::Task<void> onBtnClick();

    static void RegisterTemplate();

protected:
    void Awake() override;
};
