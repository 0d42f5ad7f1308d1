// NotificationTurnOnUI and NotificationGuideUI: the opt-in answer and the way to the system settings.
#include "home/NotificationTurnOnUI.h"

#include <string>

#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "home/CheckPopupLogic.h"
#include "home/TurnOnNotificationLogic.h"
#include "platform/LocalNotifications.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace {

// Builds two small dialogs from one shared layout and wires their buttons: a prompt to switch
// notifications on and a guide to the system settings. The two RegisterTemplate methods store
// builders under "UI/" plus the screen name, and each builder creates the panel and hands its
// green button to the dialog's own field. Init then attaches the clicks, so the button fields must
// be filled by that time. Click handlers hold a Ref and test it before use, and closing is skipped
// while a close is already running.
template <class Dialog>
void WireClose(Dialog* ui, Engine::Button* button) {
    Engine::Ref<Dialog> self(ui);
    UIHelp::SetOnClick(button, [self] {
        if (self && !self->IsClosing()) self->Close().Forget();
    });
}

/// A dialog panel with a title, a text, a green button and a close button.
template <class Dialog>
Dialog* BuildDialog(ScreenTemplate& t, const char* title, const char* info, const char* buttonName, const char* label,
                    Engine::Button*& button) {
    // Dialog must offer CloseBtn and the two block flags. The green button goes back through the
    // reference parameter because each dialog keeps it in a differently named field.
    auto* ui = t.root->AddComponent<Dialog>();
    ui->hasBlock = true;
    ui->isDarkBlock = true;
    t.AddAnimator(0.25f, 0.2f);
    Engine::GameObject* panel = t.Panel("Panel", 860, 700);
    ScreenTemplate::SetSprite(panel->GetComponent<Engine::Image>(), "ui/dialog_Normal");
    ScreenTemplate::AddText(panel, "Title", title, {0, 260}, {760, 100});
    ScreenTemplate::AddText(panel, "Info", info, {0, 90}, {760, 180});
    button = ScreenTemplate::AddButton(panel, buttonName, {0, -200}, {420, 140}, "ui/button_green", label);
    ui->CloseBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {370, 290}, {90, 90}, "ui/button_close");
    return ui;
}

} // namespace

void NotificationTurnOnUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    WireClose(this, CloseBtn);
    Engine::Ref<NotificationTurnOnUI> self(this);
    UIHelp::SetOnClick(SureBtn, [self] {
        if (self) self->OnSure();
    });
}

void NotificationTurnOnUI::OnSure() {
    // The latch lets one tap through, and it stays set because the prompt closes in every case.
    // The IsClosing test covers a tap on the green button after the close button has already
    // started the close.
    if (!canClick || IsClosing()) return;
    canClick = false;
    auto logic = LogicMng::Live(&LogicMng::TurnOnNotificationLogic);
    // The guide is announced before this prompt's close, so the running series waits for it too.
    if (logic && logic->IsNeedToShowNotificationGuideUI())
        if (auto popups = LogicMng::Live(&LogicMng::CheckPopupLogic)) popups->WillPopUI(std::string(UIName::NotificationGuideUI));
    // The settings step comes after the close has been started, not after it has finished, since
    // Forget does not wait. Without the logic object the prompt simply closes.
    Close().Forget();
    if (logic) logic->OpenSettingNotification();
}

void NotificationGuideUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    WireClose(this, CloseBtn);
    Engine::Ref<NotificationGuideUI> self(this);
    UIHelp::SetOnClick(ContinueBtn, [self] {
        // This dialog has no click latch of its own, so the closing test is what stops a second
        // tap from opening the system settings again.
        if (!self || self->IsClosing()) return;
        Orvane::Notification::OpenSystemSetting();
        self->Close().Forget();
    });
}

void NotificationTurnOnUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::NotificationTurnOnUI), [] {
        ScreenTemplate t(UIName::NotificationTurnOnUI);
        Engine::Button* sure = nullptr;
        auto* ui = BuildDialog<NotificationTurnOnUI>(t, "Notifications",
                                                     "Turn on notifications to hear of full lives and daily gifts!",
                                                     "SureBtn", "Turn On", sure);
        ui->SureBtn = sure;
        return t.root;
    });
}

void NotificationGuideUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::NotificationGuideUI), [] {
        ScreenTemplate t(UIName::NotificationGuideUI);
        Engine::Button* next = nullptr;
        auto* ui = BuildDialog<NotificationGuideUI>(t, "Notifications",
                                                    "Allow notifications for the game in the system settings.",
                                                    "ContinueBtn", "Continue", next);
        ui->ContinueBtn = next;
        return t.root;
    });
}
