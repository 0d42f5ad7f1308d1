// PKFailedMsgBoxUI: keep watching (also its close button) or exit, bound while the box is active.
#include "versus/PKFailedMsgBoxUI.h"

#include "engine/Prefab.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

using namespace Engine;

// Drops the actions of an earlier opening. An opener must therefore set its two actions after this
// has run, or they are lost.
void PKFailedMsgBoxUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    keepWatchAction = nullptr;
    exitAction = nullptr;
}

// Keep watching and close share one handler, so closing the box never leaves the duel. The
// handlers go through a `Ref` tested first, in case the box is gone when a click arrives.
void PKFailedMsgBoxUI::OnEnable() {
    BaseUI::OnEnable();
    Ref<PKFailedMsgBoxUI> self(this);
    for (Button* b : {keepWatchingBtn, closeBtn})
        UIHelp::SetOnClick(b, [self] {
            if (self) self->OnKeepWatching();
        });
    UIHelp::SetOnClick(exitBtn, [self] {
        if (self) self->OnExit();
    });
}

// Undoes the binding of `OnEnable`, so a box that is enabled again starts with fresh listeners. A
// button that was never set is skipped.
void PKFailedMsgBoxUI::OnDisable() {
    for (Button* b : {keepWatchingBtn, closeBtn, exitBtn})
        if (b) b->onClick.RemoveAllListeners();
    BaseUI::OnDisable();
}

// `canClick` is the gate: the first choice lowers it, so a second click on either choice during
// the closing animation is ignored.
void PKFailedMsgBoxUI::Finish(std::function<void()>& action) {
    if (!canClick) return;
    canClick = false;
    // `action` refers to one of the two members cleared next, so it must be moved out before they
    // are set to null; otherwise nothing would be left to run.
    auto run = std::move(action);
    keepWatchAction = nullptr;
    exitAction = nullptr;
    Close().Forget();
    // Runs after the close has begun, since the action may leave the duel. With no action set the
    // box just closes.
    if (run) run();
}

void PKFailedMsgBoxUI::OnKeepWatching() { Finish(keepWatchAction); }

void PKFailedMsgBoxUI::OnExit() { Finish(exitAction); }

// Builds the panel and fills the three button fields that `OnEnable` binds; a button added here
// needs its handler there and its removal in `OnDisable`.
void PKFailedMsgBoxUI::RegisterTemplate() {
    Templates::Register("UI/" + std::string(UIName::PKFailedMsgBoxUI), [] {
        ScreenTemplate t(UIName::PKFailedMsgBoxUI);
        auto* ui = t.root->AddComponent<PKFailedMsgBoxUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        t.AddAnimator(0.25f, 0.2f);
        GameObject* panel = t.Panel("Panel", 900, 900);
        ScreenTemplate::SetSprite(panel->GetComponent<Image>(), "ui/dialog_Normal");
        ScreenTemplate::AddText(panel, "Title", "YOU GAVE UP", {0, 340}, {680, 100});
        ScreenTemplate::AddText(panel, "Desc", "Your opponent is still playing.", {0, 180}, {800, 80});
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {400, 400}, {90, 90});
        ScreenTemplate::SetSprite(ui->closeBtn->gameObject()->GetComponent<Image>(), "ui/button_close");
        ui->keepWatchingBtn = ScreenTemplate::AddButton(panel, "KeepWatchingBtn", {0, -80}, {520, 130});
        ScreenTemplate::SetSprite(ui->keepWatchingBtn->gameObject()->GetComponent<Image>(), "ui/button_green");
        ScreenTemplate::AddText(ui->keepWatchingBtn->gameObject(), "Text", "Keep Watching", {0, 0}, {500, 120});
        ui->exitBtn = ScreenTemplate::AddButton(panel, "ExitBtn", {0, -260}, {520, 130});
        ScreenTemplate::SetSprite(ui->exitBtn->gameObject()->GetComponent<Image>(), "ui/button_red");
        ScreenTemplate::AddText(ui->exitBtn->gameObject(), "Text", "Exit", {0, 0}, {500, 120});
        return t.root;
    });
}
