// PKActivityWidget: the home versus entry's view and tap.
#include "league/PKActivityWidget.h"

#include "core/util/DisplayUtil.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "league/PKActivityLogic.h"
#include "shell/GameStart.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"

namespace {

// Keeps a home-screen entry in step with the activity: a repeating timer and an activity listener
// both lead to UpdateInfo, which shows a countdown, shows "Finished" or hides the entry. The logic
// is looked up afresh for each use and is null while LogicMng has no instance, so callers check
// it. OnEnable subscribes and OnDisable unsubscribes, sharing watched_ and token_ to remember
// where. A tap goes to the lobby or to the result, depending on the same state.
PKActivityLogic* Logic() { return LogicMng::HasInstance() ? LogicMng::Instance().PKActivityLogic.get() : nullptr; }

} // namespace

void PKActivityWidget::OnEnable() {
    Engine::Ref<PKActivityWidget> self(this);
    // Enabling again without this would leave two timers calling UpdateInfo.
    if (timer) timer->Cancel();
    timer = YarvTimer::RepeaterTime(1, [self] {
        if (self) self->UpdateInfo();
    });
    UpdateInfo();
    PKActivityLogic* logic = Logic();
    // watched_ may point to an activity that has since been replaced, so it is compared with the
    // current one before it is dereferenced; on a mismatch it is just forgotten.
    if (watched_ && logic && logic->activity.get() == watched_) watched_->delListener(token_);
    watched_ = nullptr;
    if (logic && logic->activity) {
        watched_ = logic->activity.get();
        token_ = watched_->addListener([self] {
            if (self) self->UpdateInfo();
        });
    }
}

void PKActivityWidget::OnDisable() {
    if (timer) timer->Cancel();
    PKActivityLogic* logic = Logic();
    if (watched_ && logic && logic->activity.get() == watched_) watched_->delListener(token_);
    watched_ = nullptr;
}

void PKActivityWidget::Start() { AddListeners(); }

void PKActivityWidget::AddListeners() {
    if (!ThisBtn) return;
    // Makes a repeated call harmless: one tap still runs OnClick once.
    ThisBtn->onClick.RemoveAllListeners();
    Engine::Ref<PKActivityWidget> self(this);
    UIHelp::SetOnClick(ThisBtn.get(), [self] {
        if (self) self->OnClick();
    });
}

void PKActivityWidget::UpdateInfo() {
    // Returns without touching the timer, so a later tick tries again once the game has started.
    if (!GameStart::IsStarted) return;
    PKActivityLogic* logic = Logic();
    if (!logic) {
        Hide();
        return;
    }
    // Set ahead of the state branches, so the dot also goes out when the activity leaves Go.
    if (redDot) redDot->SetActive(logic->isGo() && logic->IsUnlockEntry(-1) && logic->CanUseFreeEntryChance());
    if (logic->isGo()) {
        Show();
        if (ShowLastTime) ShowLastTime->setText(DisplayUtil::GetSecondsToSting(logic->getActivityLeftTime()));
    } else if (logic->isResult()) {
        Show();
        if (ShowLastTime) ShowLastTime->setText("Finished");
    } else {
        Hide();
    }
}

void PKActivityWidget::Show() {
    // UpdateInfo comes through here on every tick, so a running timer is left alone and just one
    // that has ended, as after Hide, is started again.
    if (timer && timer->IsDone()) timer->Restart();
    transform()->setLocalScale({1, 1, 1});
    Relayout();
}

void PKActivityWidget::Hide() {
    if (timer) timer->Cancel();
    // Scaled to zero rather than deactivated: deactivating would run OnDisable and drop the
    // activity listener, which is what can bring the entry back once the timer is cancelled.
    transform()->setLocalScale({0, 0, 0});
    Relayout();
}

void PKActivityWidget::Relayout() {
    auto* parent = dynamic_cast<Engine::RectTransform*>(transform()->parent());
    if (parent && parent->gameObject()->GetComponent<Engine::VerticalLayoutGroup>())
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
}

void PKActivityWidget::OnClick() {
    PKActivityLogic* logic = Logic();
    // Outside Go and Result the lobby would not open and the gate would never reopen.
    if (!isCanClick || !logic || (!logic->isGo() && !logic->isResult())) return;
    // Closed before the call, so a second tap cannot open the lobby twice. The lobby path reopens
    // it from the callback, the result path at once.
    isCanClick = false;
    if (!logic->isResult()) {
        Engine::Ref<PKActivityWidget> self(this);
        logic->ShowActivityUI([self] {
            if (self) self->isCanClick = true;
        });
    } else {
        logic->ShowResult();
        isCanClick = true;
    }
}

PKActivityWidget* PKActivityWidget::AddTo(Engine::GameObject* slot) {
    if (!slot) return nullptr;
    auto* widget = slot->AddComponent<PKActivityWidget>();
    widget->transform()->setLocalScale({0, 0, 0});
    widget->ThisBtn = ScreenTemplate::AddButton(slot, "PKBtn", {0, 0}, {130, 130}, "ui/button_red", "Duel", {0, 10},
                                                {130, 60});
    widget->ShowLastTime = ScreenTemplate::AddText(slot, "ShowLastTime", "", {0, -80}, {220, 44});
    widget->redDot = ScreenTemplate::AddImage(slot, "RedDot", {50, 50}, {36, 36})->gameObject();
    widget->redDot->GetComponent<Engine::Image>()->setColor({0.86f, 0.2f, 0.2f, 1});
    widget->redDot->SetActive(false);
    // Runs after the references are set, so the label and dot get their first state here.
    widget->UpdateInfo();
    return widget;
}

void PKActivityWidget::RemapReferences(const Engine::CloneMap& map) {
    ShowLastTime = map.Map(ShowLastTime.get());
    ThisBtn = map.Map(ThisBtn.get());
    redDot = map.Map(redDot.get());
    // Reset, not cancelled: the copied pointer shares the source widget's timer, and Cancel would
    // stop that one. Clearing watched_ likewise keeps the clone from removing the source's
    // listener with the copied token.
    timer.reset();
    watched_ = nullptr;
}
