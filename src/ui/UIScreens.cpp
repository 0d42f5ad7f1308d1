// The framework's own screen templates: prompt, toast, waiting overlay, loading screen.
#include "ui/UIScreens.h"

#include "engine/Prefab.h"
#include "ui/BaseUI.h"
#include "ui/LoadingUI.h"
#include "ui/NoticeUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/TipUI.h"
#include "ui/UIName.h"

void UIScreens::Register() {
    NoticeUI::RegisterTemplate();
    TipUI::RegisterTemplate();
    // The waiting overlay is a bare screen base over a transparent panel that swallows taps.
    Engine::Templates::Register("UI/" + std::string(UIName::WaitingUI), [] {
        ScreenTemplate t(UIName::WaitingUI);
        auto* ui = t.root->AddComponent<Orvane::UI::BaseUI>();
        ui->hasBlock = true;
        ui->IsPlaySound = false;
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(t.root, "Spinner", {0, 0}, {160, 160}), "ui/timer");
        return t.root;
    });
    LoadingUI::RegisterTemplate();
}
