// The message dialog's texts and buttons.
#include "ui/NoticeUI.h"

#include "engine/Debug.h"
#include "engine/Prefab.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

// Fills the dialog from its open request and wires its two buttons. Init can run again on the same
// object while an OK action is still executing; initCount_ lets OnOkClick notice that. A null
// request or one of another type is logged and leaves the earlier texts, action and listeners in
// place.
void NoticeUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    ++initCount_;
    auto* request = dynamic_cast<NoticeUIOpenEventParams*>(data);
    if (!request) {
        Engine::Debug::LogError("NoticeUI Init Fail");
        return;
    }
    InitNotice(request);
    Addlisner();
}

void NoticeUI::InitNotice(NoticeUIOpenEventParams* request) {
    if (TitleMsg) TitleMsg->setText(request->Title);
    if (ShowMsg) ShowMsg->setText(request->Content);
    onOK = request->OnOK;
    if (OkBtnText) OkBtnText->setText(request->OKText);
}

void NoticeUI::Addlisner() {
    if (Close) {
        // Listeners from an earlier Init would otherwise add up, and one tap would run several
        // handlers.
        Close->onClick.RemoveAllListeners();
        // The qualified name is needed because the button member Close hides the base method.
        Close->onClick.AddListener([this] { BaseUI::Close().Forget(); });
    }
    if (OkBtn) {
        OkBtn->onClick.RemoveAllListeners();
        OkBtn->onClick.AddListener([this] { OnOkClick(); });
    }
}

void NoticeUI::OnOkClick() {
    int before = initCount_;
    // The action may open another prompt, which re-initialises this very dialog.
    std::function<void()> action = onOK;
    // Runs the local copy, since a nested Init assigns onOK.
    if (action) action();
    // If the count was 3 and the action caused another Init, it is now 4 and the dialog stays open
    // for the new prompt.
    if (initCount_ != before) return;
    BaseUI::Close().Forget();
}

void NoticeUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::NoticeUI), [] {
        ScreenTemplate t(UIName::NoticeUI);
        auto* ui = t.root->AddComponent<NoticeUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        ui->animBlock = true;
        t.AddAnimator(0.25f, 0.2f);
        Engine::GameObject* panel = t.Panel("Panel", 860, 620);
        ui->TitleMsg = t.AddText(panel, "Title", "NOTICE", {0, 240}, {760, 90});
        ui->ShowMsg = t.AddText(panel, "Content", "", {0, 40}, {760, 280});
        ui->OkBtn = t.AddButton(panel, "OkBtn", {0, -220}, {360, 120});
        ui->OkBtnText = t.AddText(ui->OkBtn->gameObject(), "Text", "OK", {0, 0}, {340, 100});
        ui->Close = t.AddButton(panel, "Close", {380, 260}, {90, 90});
        ScreenTemplate::SetSprite(ui->Close->gameObject()->GetComponent<Engine::Image>(), "ui/button_close");
        return t.root;
    });
}
