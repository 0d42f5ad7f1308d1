// PKQuitMsgBoxUI: the coins leaving loses, the close that keeps the duel going and the leave.
#include "versus/PKQuitMsgBoxUI.h"

#include "engine/Prefab.h"
#include "shell/GameConfig.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

using namespace Engine;

// Shows twice the entry fee as the loss and gives the player two ways out, staying or leaving.
// Both handlers share canClick, so the first press wins and later ones are ignored. Init empties
// leaveAction, so the opener has to set it after opening. OnLeave takes that action out, starts
// the close and then runs it. RegisterTemplate builds the widgets that Init fills and wires.
void PKQuitMsgBoxUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    leaveAction = nullptr;
    // With a fee of 100 the text reads "-200".
    if (coinText) coinText->setText("-" + std::to_string(2 * GameConfig::PK::EntryFee()));
    Ref<PKQuitMsgBoxUI> self(this);
    // The handlers hold a checked Ref, so a press that arrives after the box is gone does nothing.
    UIHelp::SetOnClick(closeBtn, [self] {
        if (self) self->OnClose();
    });
    UIHelp::SetOnClick(leaveBtn, [self] {
        if (self) self->OnLeave();
    });
}

void PKQuitMsgBoxUI::OnClose() {
    if (!canClick) return;
    canClick = false;
    Close().Forget();
}

void PKQuitMsgBoxUI::OnLeave() {
    if (!canClick) return;
    canClick = false;
    // Taken before the close starts: a reopen during the close brings its own action.
    auto action = std::move(leaveAction);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    leaveAction = nullptr;
    Close().Forget();
    // Runs without waiting for the close to finish. With no action set, leaving only closes the
    // box.
    if (action) action();
}

void PKQuitMsgBoxUI::RegisterTemplate() {
    Templates::Register("UI/" + std::string(UIName::PKQuitMsgBoxUI), [] {
        ScreenTemplate t(UIName::PKQuitMsgBoxUI);
        auto* ui = t.root->AddComponent<PKQuitMsgBoxUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        t.AddAnimator(0.25f, 0.2f);
        GameObject* panel = t.Panel("Panel", 900, 900);
        ScreenTemplate::SetSprite(panel->GetComponent<Image>(), "ui/dialog_Normal");
        ScreenTemplate::AddText(panel, "Title", "LEAVE THE DUEL?", {0, 340}, {680, 100});
        ScreenTemplate::AddText(panel, "Desc", "Leaving counts as a loss. You will lose:", {0, 200}, {800, 80});
        GameObject* coin = ScreenTemplate::AddObject(panel, "Coins", {0, 60}, {400, 120});
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(coin, "Coin", {-110, 0}, {100, 100}), "ui/coin");
        // Stays empty until Init writes the amount, so the fee is read at each opening and not
        // when the template is built.
        ui->coinText = ScreenTemplate::AddText(coin, "Text", "", {60, 0}, {240, 110});
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {400, 400}, {90, 90});
        ScreenTemplate::SetSprite(ui->closeBtn->gameObject()->GetComponent<Image>(), "ui/button_close");
        ui->leaveBtn = ScreenTemplate::AddButton(panel, "LeaveBtn", {0, -250}, {520, 130});
        ScreenTemplate::SetSprite(ui->leaveBtn->gameObject()->GetComponent<Image>(), "ui/button_red");
        ScreenTemplate::AddText(ui->leaveBtn->gameObject(), "Text", "Leave", {0, 0}, {500, 120});
        return t.root;
    });
}
