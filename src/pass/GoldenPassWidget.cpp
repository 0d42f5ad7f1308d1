// GoldenPassWidget: the home pass icon's view, taps and collect sequence.
#include "pass/GoldenPassWidget.h"

#include "core/util/DisplayUtil.h"
#include "data/records/DataMng.h"
#include "data/records/PlayerData.h"
#include "engine/Animator.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "pass/CollectAnimation.h"
#include "pass/GoldenPassLogic.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

/// None once the logic owner is gone (the scene is torn down after it).
GoldenPassLogic* Logic() { return LogicMng::HasInstance() ? LogicMng::Instance().GoldenPassLogic.get() : nullptr; }

// The saved progress, as opposed to cStep, cScore and cBonus, which the logic holds for display.
// collectAnim compares the two sets and then copies this one over the other.
const PassData& Record() { return *DataMng::Instance().PassData; }

constexpr float Exchange = static_cast<float>(GameConfig::GoldenPass::BonusExchangeScore);

// Also false when there is no UI manager, so a wait for a screen to go away ends instead of
// hanging.
bool OnStack(std::string_view name) {
    auto* screens = Orvane::UI::UIManager::Instance.get();
    return screens && screens->GetUIByName(name) != nullptr;
}

} // namespace

// Both bounds are exclusive: 3600 and 86400 come back unpadded, while 3599 and 86401 get the
// leading space.
std::string GoldenPassWidget::CountdownText(int seconds) {
    const std::string text = DisplayUtil::GetSecondsToSting(seconds);
    return seconds < 3600 || seconds > 86400 ? " " + text : text;
}

void GoldenPassWidget::OnEnable() {
    initView();
    // The callbacks hold this reference and test it, because a click or an activity change can
    // arrive after the widget is destroyed.
    Engine::Ref<GoldenPassWidget> self(this);
    UIHelp::SetOnClick(btn.get(), [self] {
        if (self) self->onBtnClick();
    });
    if (GoldenPassLogic* logic = Logic()) {
        logic->widget = this;
        // The exact activity subscribed to is remembered, since logic->activity may point at
        // another object by the time OnDisable runs.
        watched_ = logic->activity.get();
        token_ = watched_->addListener([self] {
            if (self) self->refreshView();
        });
    }
}

void GoldenPassWidget::OnDisable() {
    // Comes before the early return, so the countdown loop ends even when the logic is already
    // gone.
    stopTimer();
    GoldenPassLogic* logic = Logic();
    if (!logic) return;
    // Another widget may have been enabled and registered itself since; its entry must stay.
    if (logic->widget.get() == this) logic->widget = nullptr;
    // The old pointer is only compared until it proves to be the current activity. If the activity
    // was replaced, the old one may be destroyed and must not be dereferenced.
    if (watched_ && logic->activity.get() == watched_) watched_->delListener(token_);
    watched_ = nullptr;
}

bool GoldenPassWidget::checkActive() {
    GoldenPassLogic* logic = Logic();
    if (!logic) return false;
    // For a level just cleared the record already stands one further, so with Level at 31 the
    // check is made for level 30. Otherwise -1 is passed.
    return logic->isGoResult(isLevelClear ? DataMng::Instance().PlayerData->Level - 1 : -1);
}

void GoldenPassWidget::setView() {
    IconWidget::setView();
    stopTimer();
    // Hiding is done by scale, not by deactivating: the component stays enabled and subscribed, so
    // a later activity change can show the icon again.
    transform()->setLocalScale(isDisplay ? Engine::Vector3{1, 1, 1} : Engine::Vector3{0, 0, 0});
    if (auto* parent = dynamic_cast<Engine::RectTransform*>(transform()->parent()))
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    if (!isDisplay) return;
    initFillBar();
    setCountdownText();
    setRedPoint();
    // Must follow stopTimer, which raised the run number. If a loop started as run 4 is still
    // waiting, the number is now 5: the new loop gets 5 and the old one ends when it wakes.
    tick(timerRun_).Forget();
}

Engine::Task<void> GoldenPassWidget::tick(int run) {
    Engine::Ref<GoldenPassWidget> self(this);
    for (;;) {
        co_await Engine::WaitForSeconds(1);
        // The reference is tested first, because the widget may have been destroyed during the
        // wait and its members are then gone.
        if (!self || self->timerRun_ != run) co_return;
        setCountdownText();
        if (fillBar) fillBar->SetWeeklyCountdownText();
    }
}

void GoldenPassWidget::initFillBar() {
    GoldenPassLogic* logic = Logic();
    if (fillBar && logic) fillBar->InitShown(*logic);
}

// In a status other than Result or Go the text keeps what it last showed.
void GoldenPassWidget::setCountdownText() {
    GoldenPassLogic* logic = Logic();
    if (!logic || !time) return;
    if (logic->activity->status == GActivityStatus::Result)
        time->setText("Finished");
    else if (logic->activity->status == GActivityStatus::Go)
        time->setText(CountdownText(logic->getActivityLeftTime()));
}

void GoldenPassWidget::setRedPoint() {
    GoldenPassLogic* logic = Logic();
    // Counts for the shown step, not the recorded one, so the badge does not run ahead of the
    // collect sequence. Without the logic the count is 0 and the dot is hidden.
    const int n = logic ? logic->getAllRewardActiveCount(logic->cStep) : 0;
    if (redDot) redDot->SetActive(n > 0);
    if (redDotText) redDotText->setText(std::to_string(n));
}

// `bonus` only decides whether the bar is drawn full; below the maximum the length comes from the
// shown score.
void GoldenPassWidget::setBonusProgressFill(int bonus) {
    GoldenPassLogic* logic = Logic();
    if (!fillBar || !logic) return;
    if (bonus >= logic->getBonusMax())
        fillBar->setProgressFill(Exchange, Exchange);
    else
        fillBar->setProgressFill(static_cast<float>(logic->cScore), Exchange);
}

void GoldenPassWidget::setFill() {
    GoldenPassLogic* logic = Logic();
    if (!fillBar || !logic) return;
    // The bar measures the way to the next step: with cStep at 4, cScore is drawn against
    // getStepScore(5). Once the next step is the bonus bank, the bar shows the bank's progress, or
    // its finished look when the bank is full.
    if (!logic->isBonusBank(logic->cStep + 1)) {
        fillBar->setProgressFill(static_cast<float>(logic->cScore),
                                 static_cast<float>(logic->getStepScore(logic->cStep + 1)));
    } else if (!logic->isBonusFull()) {
        setBonusProgressFill(logic->cBonus);
    } else {
        fillBar->setBonusBank();
        fillBar->setProgressFillFinish();
    }
}

void GoldenPassWidget::afterProgressUI() {
    setRedPoint();
    setFill();
}

void GoldenPassWidget::onBtnClick() {
    GoldenPassLogic* logic = Logic();
    // The collect sequence clears this flag's block only at its end, so a tap cannot open the
    // progress screen a second time while the sequence does.
    if (!isAnimFinished || !logic) return;
    if (logic->activity->status == GActivityStatus::Result)
        logic->ShowResult();
    else
        UIHelp::Open(UIName::GoldenPassProgressUI);
}

Engine::Task<void> GoldenPassWidget::collectAnim(std::function<Engine::Task<void>(int)> collectAnimAction) {
    Engine::Ref<GoldenPassWidget> self(this);
    GoldenPassLogic* logic = Logic();
    if (!logic) {
        isAnimFinished = true;
        co_return;
    }
    // Shown values and record are both taken before the first wait, so the later tests judge the
    // state at the start even if either changes during the animations.
    const int fStep = logic->cStep, fBank = logic->cBonus, score = logic->cScore;
    const int tStep = Record().Step, tBank = Record().BonusCash;
    // The logic is looked up again after each wait: an in-process restart replaces it.
    auto copyShown = [] {
        if (GoldenPassLogic* now = Logic()) {
            const PassData& d = Record();
            now->cScore = d.Score;
            now->cStep = d.Step;
            now->cBonus = d.BonusCash;
        }
    };
    auto finish = [self, copyShown] {
        if (!self) return;
        copyShown();
        self->isAnimFinished = true;
    };
    // Nothing changed (a lost level), or the bank was full from the level's start.
    if ((score >= Record().Score && fStep >= tStep && fBank >= tBank) || fBank >= logic->getBonusMax()) {
        // The score alone cannot tell: a step up can lower it. Shown step 3 with score 80 against
        // recorded step 4 with score 10 passes the score test but fails the step test, so the
        // sequence still runs.
        isAnimFinished = true;
        co_return;
    }
    const int points = logic->gameScore;
    // An empty function skips the flight; the bar is still animated.
    if (collectAnimAction) co_await collectAnimAction(points);
    if (!self) co_return;
    if (fillBar) co_await fillBar->doFillAnim();
    if (!self) co_return;
    // Only the score within the step moved, so there is nothing to present on the progress screen.
    if (fStep >= tStep && fBank >= tBank) {
        finish();
        co_return;
    }
    co_await Engine::WaitForSeconds(0.5);
    if (!self) co_return;
    UIHelp::Open(UIName::GoldenPassProgressUI);
    // Until the progress screen has gone again; a season ending meanwhile closes it at once, or
    // it never opened, and the home screen must not stay blocked.
    auto closed = [] {
        // Looked up on each poll, so a logic that is gone or replaced during the wait is noticed.
        GoldenPassLogic* now = Logic();
        return !OnStack(UIName::GoldenPassProgressUI) || !now || now->activity->status != GActivityStatus::Go;
    };
    // The shown values are the level's once the screen is up: its close redraws the icon from them.
    co_await Engine::WaitUntil([closed] { return UIHelp::IsTop(UIName::GoldenPassProgressUI) || closed(); });
    if (!self) co_return;
    copyShown();
    co_await Engine::WaitUntil(closed);
    // Copies once more, which also covers a logic replaced while the screen was up, and only now
    // lets taps through again.
    finish();
}

GoldenPassWidget* GoldenPassWidget::AddTo(Engine::GameObject* slot) {
    // Enabled only once its parts are in place.
    const bool active = slot->activeSelf();
    // Adding the component to an active slot would run OnEnable at once, before the button, bar
    // and texts it uses are assigned.
    slot->SetActive(false);
    auto* widget = slot->AddComponent<GoldenPassWidget>();
    widget->btn = ScreenTemplate::AddButton(slot, "Btn", {0, 0}, {700, 110});
    widget->btn->gameObject()->GetComponent<Engine::Image>()->setColor({0.18f, 0.22f, 0.36f, 1});
    Engine::Transform* icon = slot->transform()->Find("FillIcon");
    // The bar's icon sits above the button, where the home collect flight lands.
    if (icon) icon->SetAsLastSibling();
    widget->fillBar = GoldenPassFillBar::AddTo(slot, icon ? icon->gameObject() : nullptr);
    widget->time = ScreenTemplate::AddText(slot, "Time", "", {200, 35}, {260, 40});
    widget->redDot = ScreenTemplate::AddImage(slot, "RedDot", {330, 40}, {44, 44})->gameObject();
    widget->redDot->GetComponent<Engine::Image>()->setColor({0.86f, 0.2f, 0.2f, 1});
    widget->redDotText = ScreenTemplate::AddText(widget->redDot.get(), "RedDotText", "", {0, 0}, {44, 44});
    widget->redDot->SetActive(false);
    // The icon deforms with a medal sound as the collect flight lands: the home screen plays its
    // "collect" state on the slot's animator then.
    auto* deform = widget->btn->gameObject()->AddComponent<Engine::Animator>();
    deform->AddState("idle", 1, true);
    deform->AddState("deform", 0.3f);
    auto* hit = slot->AddComponent<ActivityWidgetAnim>();
    hit->widgetAnimator = deform;
    hit->deformAnimName = "deform";
    // Only a slot whose animator already has a "collect" state gets the event and its receiver,
    // which is pointed at the component driving the deform animator.
    if (auto* landing = slot->GetComponent<Engine::Animator>(); landing && landing->HasState("collect")) {
        landing->AddEvent("collect", {0, "OnCollectAllCompleted"});
        slot->AddComponent<ActivityWidgetAnimationEvents>()->Master = hit;
    }
    // Restores the state found on entry, so a slot that was inactive stays so.
    slot->SetActive(active);
    return widget;
}
