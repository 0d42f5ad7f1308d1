// The toast's fade in, hold, fade out and close.
#include "ui/TipUI.h"

#include "core/tween/UITweenShortcuts.h"
#include "engine/Prefab.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"
#include "ui/UIOpenEventParams.h"

// Starts the toast with its panel transparent and runs one chain: fade in, hold, fade out, close.
// Each fade's completion starts the next step, and tween holds the current fade so that a new Init
// or OnDestroy can end it.
void TipUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    // An earlier tip's pending fade-out and close are dropped.
    if (tween && tween->IsActive()) tween->Complete(false);
    auto* request = dynamic_cast<UIOpenEventParams*>(data);
    if (ShowMsgText) ShowMsgText->setText(request ? request->ShowMsg : std::string());
    if (!ShowPanel) return;
    ShowPanel->setAlpha(0);
    // The callbacks hold a Ref and test it when they run, because the toast can be gone before a
    // fade ends.
    Engine::Ref<TipUI> self(this);
    tween = Tweening::DOFade(ShowPanel.get(), showTime, 0.5f);
    tween->OnComplete([self] {
        if (!self || !self->ShowPanel) return;
        self->ShowPanel->setAlpha(1);
        self->tween = Tweening::DOFade(self->ShowPanel.get(), 0, 0.5f);
        // The delay is the hold: 0.5 s at full opacity plus 0.5 s of fading, so closing starts
        // about 1 s after the fade-in ends.
        self->tween->SetDelay(0.5f)->OnComplete([self] {
            if (self) self->Close().Forget();
        });
    });
}

void TipUI::OnDestroy() {
    if (tween) tween->Kill();
    BaseUI::OnDestroy();
}

void TipUI::RegisterTemplate() {
    // The key has the same "UI/" prefix that UIManager::OpenUI puts before a requested name.
    Engine::Templates::Register("UI/" + std::string(UIName::TipUI), [] {
        ScreenTemplate t(UIName::TipUI);
        auto* ui = t.root->AddComponent<TipUI>();
        ui->IsPlaySound = false;
        Engine::GameObject* panel = t.Panel("ShowPanel", 900, 160);
        ScreenTemplate::SetSprite(panel->GetComponent<Engine::Image>(), "ui/panel_dark");
        ui->ShowPanel = panel->AddComponent<Engine::CanvasGroup>();
        // A toast never takes a tap from what lies under it.
        ui->ShowPanel->blocksRaycasts = false;
        ui->ShowMsgText = t.AddText(panel, "Text", "", {0, 0}, {860, 140});
        return t.root;
    });
}
