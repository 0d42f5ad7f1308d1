// WinContinuityInfoUI: the streak levels and their level-start toys, the current one marked.
#include "levels/WinContinuityInfoUI.h"

#include <string>

#include "engine/Prefab.h"
#include "levels/WinContinuityLogic.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

// Builds a win-streak help screen in code and, when it opens, marks the row of the saved streak
// level. RegisterTemplate stores a builder that lays out the panel, its three rows and two buttons
// and fills the component's pointers; Init relies on those pointers, wiring both buttons to one
// close action and picking the arrow. The level is read once in Init, so a later change of the
// streak does not move the arrow.
void WinContinuityInfoUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    Engine::Ref<WinContinuityInfoUI> self(this);
    // The Ref is tested before use, and IsClosing keeps a second click during the close from
    // starting another one.
    auto close = [self] {
        if (self && !self->IsClosing()) self->Close().Forget();
    };
    UIHelp::SetOnClick(continueBtn, close);
    UIHelp::SetOnClick(closeBtn, close);
    for (auto* arrow : arrowArr)
        if (arrow) arrow->SetActive(false);
    const int level = WinContinuityLogic::CurWinContinuityLevel();
    // Level 2 shows arrowArr[1]; level 0 has no row, so every arrow stays hidden.
    if (level > 0 && level <= static_cast<int>(arrowArr.size()) && arrowArr[static_cast<size_t>(level - 1)])
        arrowArr[static_cast<size_t>(level - 1)]->SetActive(true);
}

void WinContinuityInfoUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::WinContinuityInfoUI), [] {
        ScreenTemplate t(UIName::WinContinuityInfoUI);
        auto* ui = t.root->AddComponent<WinContinuityInfoUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        t.AddAnimator(0.25f, 0.2f);
        Engine::GameObject* panel = t.Panel("Panel", 860, 900);
        ScreenTemplate::AddText(panel, "Title", "Win Streak", {0, 360}, {760, 100});
        ScreenTemplate::AddText(panel, "Info", "Win levels in a row to start with extra lightning and clocks.",
                                {0, 240}, {760, 120});
        for (int i = 0; i < 3; ++i) {
            // Rows sit 140 apart: y is 100, -40 and -180 for i from 0 to 2, and an arrow shares
            // its row's y.
            const float y = 100 - 140.0f * static_cast<float>(i);
            const std::string n = std::to_string(i + 1);
            ScreenTemplate::AddText(panel, "Level" + n, n + " win" + (i ? "s" : "") + ": +" + n + " lightning, +" + n +
                                        " clock",
                                    {40, y}, {620, 110});
            ui->arrowArr[static_cast<size_t>(i)] =
                ScreenTemplate::AddImage(panel, "Arrow" + n, {-330, y}, {70, 70})->gameObject();
            ScreenTemplate::SetSprite(ui->arrowArr[static_cast<size_t>(i)]->GetComponent<Engine::Image>(), "ui/arrow");
        }
        ui->continueBtn = ScreenTemplate::AddButton(panel, "ContinueBtn", {0, -340}, {420, 140}, "ui/button_green",
                                                    "Continue");
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {370, 390}, {90, 90}, "ui/button_close");
        return t.root;
    });
}
