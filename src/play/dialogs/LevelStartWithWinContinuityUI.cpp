// LevelStartWithWinContinuityUI: the level-start dialog, then the streak widget.
#include "play/dialogs/LevelStartWithWinContinuityUI.h"

#include "engine/Prefab.h"
#include "levels/WinContinuityWidget.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

void LevelStartWithWinContinuityUI::Init(BaseEventParams* data) {
    // The base runs until its tutorial wait; the widget does not wait for it.
    LevelStartUI::Init(data);
    if (continuityWidget) continuityWidget->Init();
}

void LevelStartWithWinContinuityUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::LevelStartWithWinContinuityUI), [] {
        ScreenTemplate t(UIName::LevelStartWithWinContinuityUI);
        auto* ui = t.root->AddComponent<LevelStartWithWinContinuityUI>();
        t.AddAnimator(0.25f, 0.2f);
        BuildTree(t.root, ui);
        ui->continuityWidget = WinContinuityWidget::Build(t.root->transform()->Find("Panel")->gameObject(), {0, -220});
        return t.root;
    });
}
