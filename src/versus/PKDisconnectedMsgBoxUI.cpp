// PKDisconnectedMsgBoxUI: the countdown from the seconds it was given, the leave at its end or from
// the close button, and the stop on every close.
#include "versus/PKDisconnectedMsgBoxUI.h"

#include "core/flow/YarvTimer.h"
#include "engine/Debug.h"
#include "engine/Prefab.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"

using namespace Engine;

// Clears what an earlier opening may have left, then reads the new params. Without usable params
// `leftSeconds` stays 0, so the count drops to -1 and is shown as 0, and leaving runs no callback.
void PKDisconnectedMsgBoxUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    CancelTimer();
    OnQuit = nullptr;
    leftSeconds = 0;
    if (auto* params = dynamic_cast<PKDisconnectedMsgBoxUIOpenParams*>(data)) {
        leftSeconds = params->leftSeconds;
        OnQuit = params->onQuit;
    } else {
        Debug::LogWarning("PKDisconnectedMsgBoxUI: opened without its open params");
    }
    Ref<PKDisconnectedMsgBoxUI> self(this);
    // The click goes through a `Ref` that is tested first, as a click may arrive when the box is
    // already gone.
    UIHelp::SetOnClick(closeBtn, [self] {
        if (self) self->OnClose();
    });
    // The first second is taken here, before the timer exists: a box opened with 30 shows 29 at
    // once, and `OnAfterOpen` then starts its timer with 29.
    CountDown();
}

// The second is taken before the label is checked, so the count stays right for the timer even
// without a label. The first "{0}" of the format is replaced: "{0}s" with 29 left gives "29s".
void PKDisconnectedMsgBoxUI::CountDown() {
    --leftSeconds;
    if (!timeCountText) return;
    std::string text = timeCountFormat;
    const std::string value = std::to_string(leftSeconds < 0 ? 0 : leftSeconds);
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    timeCountText->setText(text);
}

// Drops a running timer first, so that two countdowns never take seconds from the same box. Both
// callbacks do nothing once the box is gone or closing.
void PKDisconnectedMsgBoxUI::OnAfterOpen() {
    CancelTimer();
    Ref<PKDisconnectedMsgBoxUI> self(this);
    timer = YarvTimer::RegisterIntervalTimer(
        static_cast<float>(leftSeconds), 1,
        [self](float) {
            if (PKDisconnectedMsgBoxUI* box = self.get(); box && !box->IsClosing()) box->CountDown();
        },
        [self] {
            if (PKDisconnectedMsgBoxUI* box = self.get(); box && !box->IsClosing()) box->Quit();
        });
}

// `Quit` and `CloseBox` both lower `canClick`, so a click during the closing animation has no
// further effect.
void PKDisconnectedMsgBoxUI::OnClose() {
    if (!canClick) return;
    Quit();
}

void PKDisconnectedMsgBoxUI::Quit() {
    canClick = false;
    CancelTimer();
    // The callback is moved to a local because closing leads to `OnDisable`, which clears
    // `OnQuit`. It runs last, when the timer is stopped and the close is under way, since it may
    // tear down the duel behind the box.
    auto quit = std::move(OnQuit);
    OnQuit = nullptr;
    Close().Forget();
    if (quit) quit();
}

// Unlike `Quit`, drops the callback unrun. The `IsClosing` test keeps a box that is already on its
// way out from being closed twice.
void PKDisconnectedMsgBoxUI::CloseBox() {
    canClick = false;
    CancelTimer();
    OnQuit = nullptr;
    if (!IsClosing()) Close().Forget();
}

void PKDisconnectedMsgBoxUI::CancelTimer() {
    if (timer) timer->Cancel();
    timer.reset();
}

void PKDisconnectedMsgBoxUI::OnDisable() {
    // However the box went, its countdown ends with it.
    CancelTimer();
    // Also frees whatever the callback captured, so that a disabled box holds on to nothing of the
    // duel.
    OnQuit = nullptr;
    BaseUI::OnDisable();
}

// The button, label and format set here are what `Init` and `CountDown` work with; the label
// starts empty because `Init` fills it.
void PKDisconnectedMsgBoxUI::RegisterTemplate() {
    Templates::Register("UI/" + std::string(UIName::PKDisconnectedMsgBoxUI), [] {
        ScreenTemplate t(UIName::PKDisconnectedMsgBoxUI);
        auto* ui = t.root->AddComponent<PKDisconnectedMsgBoxUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        t.AddAnimator(0.25f, 0.2f);
        GameObject* panel = t.Panel("Panel", 900, 800);
        ScreenTemplate::SetSprite(panel->GetComponent<Image>(), "ui/dialog_Normal");
        ScreenTemplate::AddText(panel, "Title", "CONNECTION LOST", {0, 300}, {680, 100});
        ScreenTemplate::AddText(panel, "Desc", "Reconnect before the time runs out, or the duel is lost.", {0, 140},
                                {800, 120});
        ui->timeCountFormat = "{0}s";
        ui->timeCountText = ScreenTemplate::AddText(panel, "TimeCount", "", {0, -60}, {400, 140});
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {400, 350}, {90, 90});
        ScreenTemplate::SetSprite(ui->closeBtn->gameObject()->GetComponent<Image>(), "ui/button_close");
        return t.root;
    });
}
