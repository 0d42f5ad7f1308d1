// GoldenPassProgressUI: the pass progress screen's drawing, its step-up sequence, claims and taps.
#include "pass/GoldenPassProgressUI.h"

#include <algorithm>
#include <cmath>

#include "core/tween/TweenShortcuts.h"
#include "core/util/AudioMng.h"
#include "core/util/DisplayUtil.h"
#include "data/records/DataMng.h"
#include "engine/Time.h"
#include "engine/Input.h"
#include "engine/Prefab.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "pass/CollectAnimation.h"
#include "pass/GoldenPassBonusBank.h"
#include "pass/GoldenPassBuyUI.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"
#include "ui/UIOpenEventParams.h"

namespace {

// Runs the pass progress screen by first drawing the values the player last saw (uiStep, uiScore
// and uiBonus in the logic) and then animating them up to the pass record. Init and the activity's
// listener both go through initView, which stops the running routines, redraws and starts
// stepUpRoutine. That routine fills the bar, scrolls the list and at its end stores the record's
// values as shown. Rows report taps through callbacks set in initList, and a claim is checked
// against the logic before it is drawn. The logic and record can be replaced while a routine
// waits, so they are fetched again afterwards.
GoldenPassLogic* Logic() { return LogicMng::HasInstance() ? LogicMng::Instance().GoldenPassLogic.get() : nullptr; }

PassData* Record() { return DataMng::Instance().PassData.get(); }

void Show(const Engine::Ref<Engine::GameObject>& node, bool on) {
    if (node) node->SetActive(on);
}

/// How long a flying icon shows: its disappear state's length.
float IconLifetime(const Engine::Animator& animator) {
    for (const auto& state : animator.states())
        if (state.name == "CollectDisappear") return state.length;
    // Without that state there is nothing to wait for, so collectIcons adds no delay after the
    // last icon.
    return 0;
}


/// Hides the touch blocker however the step-up sequence ends (finished, stopped or failed).
struct TouchBlockGuard {
    Engine::Ref<Engine::GameObject> block;
    // The guard lives in the routine's frame, so it runs whenever that frame is destroyed, not
    // just when the routine reaches its end.
    ~TouchBlockGuard() {
        if (block) block->SetActive(false);
    }
};

} // namespace

/// Gives the screen its taps back however a blocking flow ends, unless the screen is closing.
struct ClickGuard {
    Engine::Ref<GoldenPassProgressUI> ui;
    ~ClickGuard() {
        // On a closing screen taps stay off, so the close steps cannot be run a second time.
        if (ui && !ui->IsClosing()) ui->SetCanClick();
    }
};

// Puts two spaces before the text except between one hour and one day, both ends included: 3599 is
// padded, 3600 and 86400 are not, 86401 is padded again.
std::string GoldenPassProgressUI::CountdownText(int seconds) {
    const std::string text = DisplayUtil::GetSecondsToSting(seconds);
    return seconds >= 3600 && seconds <= 86400 ? text : "  " + text;
}

void GoldenPassProgressUI::Awake() {
    BaseUI::Awake();
    Engine::Ref<GoldenPassProgressUI> self(this);
    auto buy = [self] {
        if (self) self->onBuyPassClick();
    };
    UIHelp::SetOnClick(passActiveBtn.get(), buy);
    UIHelp::SetOnClick(passActiveBtn2.get(), buy);
    UIHelp::SetOnClick(bonusBtn.get(), [self] {
        if (self) self->onBonusClick();
    });
    UIHelp::SetOnClick(helpBtn.get(), [self] {
        if (self) self->onHelpBtnClick();
    });
    UIHelp::SetOnClick(closeBtn.get(), [self] {
        if (self) self->onCloseBtnClick();
    });
    // Collects just the tips that exist, for Update to close on a press. It is cleared first so
    // that no entry can appear twice.
    tipObjectList.clear();
    if (boxTip) tipObjectList.push_back(boxTip->gameObject());
    if (textTip) tipObjectList.push_back(textTip->gameObject());
    if (doubleTip) tipObjectList.push_back(doubleTip->gameObject());
}

// Each notice from the activity redraws the whole screen through initView. Without an activity
// nothing is registered, and watched_ is left as it was.
void GoldenPassProgressUI::RegisterEventMessage() {
    GoldenPassLogic* logic = Logic();
    if (!logic || !logic->activity) return;
    Engine::Ref<GoldenPassProgressUI> self(this);
    watched_ = logic->activity.get();
    token_ = watched_->addListener([self] {
        if (self) self->initView();
    });
}

void GoldenPassProgressUI::UnRegisterEventMessage() {
    GoldenPassLogic* logic = Logic();
    // The kept pointer is only compared until it proves to be the logic's current activity. If the
    // activity was replaced meanwhile, the old one may be gone and must not be called.
    if (watched_ && logic && logic->activity.get() == watched_) watched_->delListener(token_);
    watched_ = nullptr;
    token_ = 0;
    stopRoutines();
}

void GoldenPassProgressUI::Update() {
    // A press closes any open tip; the tip a tap opens shows once the pointer is up again.
    if (!Engine::Input::GetMouseButton(0)) return;
    for (auto& tip : tipObjectList)
        if (tip && tip->activeSelf()) tip->SetActive(false);
}

void GoldenPassProgressUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    auto* open = dynamic_cast<UIOpenEventParams*>(data);
    if (open && open->Param > 0) {
        Engine::Ref<GoldenPassProgressUI> self(this);
        // Has to be set before initView: while it is present the pass cells are drawn locked, so
        // that the unlock has something to play from. A Param of 0 or missing parameters open the
        // screen without the unlock.
        activateAction = [self] {
            if (self) self->onPassActivated();
        };
    }
    initView();
}

// Searches inactive children too, and tests each component by cast because the panel is known only
// by its interface. Null means there is no panel, which the callers allow for.
IPassBonusBankPanel* GoldenPassProgressUI::bonusBank() const {
    if (!bonusBankSlot) return nullptr;
    for (Engine::Component* component : bonusBankSlot->GetComponentsInChildren<Engine::Component>(true))
        if (auto* panel = dynamic_cast<IPassBonusBankPanel*>(component)) return panel;
    return nullptr;
}

void GoldenPassProgressUI::stopRoutines() {
    countdown_.Stop();
    // The step-up goes before its steps because it waits for them. Ending it also lets its guard
    // hide the touch blocker.
    stepUp_.Stop();
    // Started in order, so each waiting routine stops before the one it waits for.
    for (auto& step : steps_) step.Stop();
    steps_.clear();
    for (auto& claim : claims_) claim.Stop();
    claims_.clear();
}

// Finished steps are dropped first, so the list does not grow over a long stay. New ones go to the
// end, which keeps the start order that stopRoutines relies on.
Engine::Coroutine GoldenPassProgressUI::startStep(Engine::Routine routine) {
    std::erase_if(steps_, [](const Engine::Coroutine& step) { return step.IsDone(); });
    Engine::Coroutine step = Engine::StartCoroutine(std::move(routine), this);
    steps_.push_back(step);
    return step;
}

// Shown values may lag behind the record but not run ahead of it, or the step-up would have to go
// backwards. Shown step 6 with a record at step 2 drops to the record; step 2 with 90 points
// against step 3 with 10 stays, because the step counts before the score. The bonus is capped on
// its own.
void GoldenPassProgressUI::clampShownValues() {
    GoldenPassLogic* logic = Logic();
    const PassData* d = Record();
    if (!logic || !d) return;
    if (logic->uiStep > d->Step || (logic->uiStep == d->Step && logic->uiScore > d->Score)) {
        logic->uiStep = d->Step;
        logic->uiScore = d->Score;
    }
    logic->uiBonus = std::min(logic->uiBonus, d->BonusCash);
}

void GoldenPassProgressUI::initView() {
    GoldenPassLogic* logic = Logic();
    Show(touchBlock, false);
    // Old routines must end before the rows are rebuilt, since they work on the same rows and
    // shown values.
    stopRoutines();
    if (!logic || !logic->activity) return;
    if (logic->activity->status == GActivityStatus::Result) {
        Close().Forget();
        logic->ShowResult();
    }
    // Comes before the bar and the list, which both draw from the shown values.
    clampShownValues();
    const bool ticket = logic->hasPass();
    Show(passNode, ticket);
    Show(noPassNode, !ticket);
    setCountdownText();
    initFillBar();
    initList();
    if (IPassBonusBankPanel* bank = bonusBank()) bank->initView(activateAction);
    if (fillBar) {
        Engine::Ref<GoldenPassProgressUI> self(this);
        // When the bar reports cash for the bank, a flight of coins starts and runs by itself; the
        // bar does not wait for it.
        fillBar->onFilledAction = [self](int stepCash) {
            if (self) self->addCashToBankAnim(stepCash).Forget();
        };
    }
    hideAllTips();
    countdown_ = Engine::StartCoroutine(countdown(), this);
    stepUp_ = Engine::StartCoroutine(stepUpRoutine(), this);
    // These two are patterns for copies, so they stay hidden themselves.
    Show(collect, false);
    Show(cashCollectParticle, false);
    // Runs last, once rows and bank stand drawn as locked. It is taken out of the field before the
    // call, so a later redraw shows the true pass state and does not play the unlock again.
    if (activateAction) {
        std::function<void()> action = std::move(activateAction);
        activateAction = nullptr;
        action();
    }
}

// Status None hides the time node; Result shows a fixed word and Go the time left. Other statuses
// keep the former text.
void GoldenPassProgressUI::setCountdownText() {
    GoldenPassLogic* logic = Logic();
    if (!logic || !logic->activity) return;
    const GActivityStatus status = logic->activity->status;
    Show(timeNode, status != GActivityStatus::None);
    if (!timeText) return;
    if (status == GActivityStatus::Result)
        timeText->setText("Finished");
    else if (status == GActivityStatus::Go)
        timeText->setText(CountdownText(logic->getActivityLeftTime()));
}

// Loops until stopRoutines ends it. It waits before its first update because initView has just
// written the text.
Engine::Routine GoldenPassProgressUI::countdown() {
    for (;;) {
        co_yield Engine::WaitForSeconds(1);
        setCountdownText();
        if (fillBar) fillBar->SetWeeklyCountdownText();
    }
}

void GoldenPassProgressUI::initFillBar() {
    GoldenPassLogic* logic = Logic();
    if (fillBar && logic) fillBar->InitShown(*logic);
}

// Gives the scroll offset that puts a row in the middle of the view. For rows of 310 in a view of
// 1180 the shift is 155 - 590 = -435, so the row starts 435 below the view's top and its centre
// falls at 590.
float GoldenPassProgressUI::CentreOffset(int index) const {
    if (!ScrollView) return 0;
    const float h = ScrollView->itemSize.y;
    return ScrollView->GetIndexOffset(index, h / 2 - ScrollView->Geometry().viewportHeight / 2);
}

// Turns a step number into a place in dataList, or -1 when no record has it.
int GoldenPassProgressUI::recordPosition(int order) const {
    for (size_t i = 0; i < dataList.size(); ++i)
        if (dataList[i]->order == order) return static_cast<int>(i);
    return -1;
}

void GoldenPassProgressUI::initList() {
    GoldenPassLogic* logic = Logic();
    if (!logic || !ScrollView) return;
    // Hidden first, because with no next step in the list nothing below shows the highlight again.
    if (lines) lines->hideIdle();
    if (bg) bg->hideIdle();
    const int c = logic->uiStep;
    // During an unlock the pass cells are drawn as Lock although the pass may be owned already, so
    // updateUnlockStatusAnim finds the state it starts from.
    const bool activating = static_cast<bool>(activateAction);
    dataList.clear();
    const int minStep = logic->getMinStep();
    for (const auto& step : logic->getStepList()) {
        auto record = std::make_shared<RowData>();
        // Steps are counted from the lowest level: with a minimum of 1, level 1 becomes order 0
        // and level 5 becomes order 4.
        record->order = step->PassLevel - minStep;
        record->index = record->order;
        record->chestId = logic->getStepChestId(record->order, false);
        record->passChestId = logic->getStepChestId(record->order, true);
        record->rewardList = logic->getStepReward(record->order, false);
        record->passRewardList = logic->getStepReward(record->order, true);
        // Uses the shown step, not the record's, so the rows first look as the player left them
        // and the step-up can animate the rest.
        record->state = logic->getStepRewardStatus(record->order, c);
        record->passState = activating ? RewardStates::Lock : logic->getStepPassRewardStatus(record->order, c);
        record->isLatest = record->order == c + 1;
        dataList.push_back(record);
    }
    // The slot and scroll sums below take a record's place in dataList as its place on screen, so
    // the list must be in step order.
    std::stable_sort(dataList.begin(), dataList.end(),
                     [](const auto& a, const auto& b) { return a->order < b->order; });
    PassUIScrollView::DataRows rows(dataList.begin(), dataList.end());
    ScrollView->InitData(&rows, 0);
    itemsList.clear();
    Engine::Ref<GoldenPassProgressUI> self(this);
    for (auto& view : ScrollView->ItemsList) {
        auto* row = dynamic_cast<Row*>(view.get());
        if (!row) continue;
        row->gameObject()->SetActive(true);
        // Callbacks are set again on every redraw. They name the screen by Ref, as a row may call
        // after the screen has gone.
        row->boxAction = [self](Row* item, bool pass) {
            if (self) self->boxClick(item, pass);
        };
        row->passAction = [self](Row* item, bool pass) {
            if (self) self->passClick(item, pass);
        };
        row->gotAction = [self](Row* item, bool pass) {
            if (self) self->gotClick(item, pass);
        };
        row->notActiveAction = [self](Row* item, bool pass) {
            if (self) self->notActiveClick(item, pass);
        };
        row->claimAction = [self](Row* item, bool pass, const std::vector<RewardData>& list, RewardStatusIconItem* cell) {
            if (self) self->claimClick(item, pass, list, cell);
        };
        row->notFillAction = [self](Row* item, Engine::Transform* anchor) {
            if (self) self->notFillClick(item, anchor);
        };
        itemsList.push_back(row);
    }

    const float h = ScrollView->itemSize.y;
    for (size_t i = 0; i < dataList.size(); ++i) {
        if (!dataList[i]->isLatest) continue;
        // Centre of the row, measured down from the content's top. With a head space of 40 and
        // rows of 310, place 4 gives -(40 + 4.5 * 310) = -1435.
        const Engine::Vector3 slot{0, -(ScrollView->headSpace + (static_cast<float>(i) + 0.5f) * h), 0};
        if (lines) {
            lines->transform()->setLocalPosition(slot);
            lines->showIdle();
        }
        if (bg) {
            bg->transform()->setLocalPosition(slot);
            bg->showIdle();
        }
        break;
    }
    // Moved behind all rows in the child order, so that this layer is drawn over them; `bg` is not
    // moved.
    if (lines) lines->transform()->SetAsLastSibling();

    // Three cases: at step 0 the list starts at its top, when the next step belongs to the bank it
    // goes to its end, and otherwise the next step is centred. A next step without a record falls
    // back to place 0.
    float offset = ScrollView->getMaxOffsetY();
    if (c == 0)
        offset = 0;
    else if (!logic->isBonusBank(c + 1))
        offset = CentreOffset(std::max(0, recordPosition(c + 1)));
    ScrollView->SetContentOffsetY(offset);
}

// Refreshes the records only. Rows hold copies, so a visible row keeps its states until it is
// bound again or its `data` is written directly.
void GoldenPassProgressUI::updateSvData() {
    GoldenPassLogic* logic = Logic();
    const PassData* d = Record();
    if (!logic || !d) return;
    for (auto& record : dataList) {
        record->state = logic->getStepRewardStatus(record->order, d->Step);
        record->passState = logic->getStepPassRewardStatus(record->order, d->Step);
        record->isLatest = record->order == d->Step + 1;
    }
}

// The bank's button works until the step after the reached one belongs to the bank.
void GoldenPassProgressUI::refreshBankButton() {
    GoldenPassLogic* logic = Logic();
    const PassData* d = Record();
    if (bonusBtn && logic && d) bonusBtn->setInteractable(!logic->isBonusBank(d->Step + 1));
}

// Null means that no pooled row is bound to this step at the moment, for instance because it is
// scrolled away.
GoldenPassProgressUI::Row* GoldenPassProgressUI::pooledRow(int order) const {
    for (const auto& row : itemsList)
        if (row && row->data.order == order) return row.get();
    return nullptr;
}

// The active test matters, since a hidden row of the pool can still carry the flag from its last
// record.
GoldenPassProgressUI::Row* GoldenPassProgressUI::latestRow() const {
    for (const auto& row : itemsList)
        if (row && row->data.isLatest && row->gameObject()->activeSelf()) return row.get();
    return nullptr;
}

Engine::Routine GoldenPassProgressUI::stepUpRoutine() {
    GoldenPassLogic* logic = Logic();
    const PassData* d = Record();
    if (!logic || !d) co_return;
    // Nothing has changed since the last visit, so the screen neither blocks touches nor waits.
    if (logic->uiScore == d->Score && logic->uiStep == d->Step && logic->uiBonus == d->BonusCash) {
        refreshBankButton();
        co_return;
    }
    // Created before the blocker is shown, so there is no moment at which a stop could leave the
    // screen blocked.
    TouchBlockGuard guard{touchBlock};
    Show(touchBlock, true);
    co_yield Engine::WaitForSeconds(waitTimeForAnim);
    if (fillBar) {
        // The fill is a Task, so the routine polls it for completion; one that has already
        // finished costs no frame.
        Engine::Task<void> fill = fillBar->DoFill();
        auto filled = [fill] { return fill.IsCompleted(); };
        Engine::FrameWait untilFilled = Engine::WaitUntil(filled);
        if (!fill.IsCompleted()) co_yield untilFilled;
    }
    // Started routines are named first: gcc 12 destroys temporaries of a co_yield twice.
    Engine::Coroutine list = startStep(listStepUp());
    co_yield list;
    // An in-process restart replaces the logic and the records.
    logic = Logic();
    d = Record();
    if (!logic || !d) co_return;
    updateSvData();
    // Stored only now: listStepUp takes its starting step from uiStep, and a sequence stopped
    // before this point leaves uiStep and uiScore for the next initView to compare again.
    logic->uiScore = d->Score;
    logic->uiStep = d->Step;
    logic->uiBonus = d->BonusCash;
    co_yield nullptr;
    refreshBankButton();
    Show(touchBlock, false);
}

// The flags decide which row is found. Going from step 3 to 5, the way out uses the old flag and
// leaves row 4; the way in refreshes the flags first and lands on row 6.
Engine::Routine GoldenPassProgressUI::highlight(bool in) {
    if (in)
        for (auto& row : itemsList)
            if (row) row->updateToRealLastest();
    Row* row = latestRow();
    // Without a visible next step there is no place to rest, so both layers are hidden.
    if (!row) {
        if (lines) lines->hideIdle();
        if (bg) bg->hideIdle();
        co_return;
    }
    Engine::Ref<Engine::Transform> target(row->transform());
    // The back layer moves on its own and is not waited for. Only the front layer's move holds up
    // the caller, and both start together.
    if (bg) {
        Engine::Routine back = in ? bg->inAnim(target.get()) : bg->outAnim(target.get());
        startStep(std::move(back));
    }
    AudioMng::Instance().PlaySound("curtain_open", 0.02f);
    if (!lines) co_return;
    Engine::Routine front = in ? lines->inAnim(target.get()) : lines->outAnim(target.get());
    Engine::Coroutine move = startStep(std::move(front));
    co_yield move;
}

// Scrolls from the shown step to the reached one while the rows passed on the way fill up, then
// moves the highlight and lets the cells animate. The highlight leaves and enters only if the step
// rose; a change of score alone skips those moves.
Engine::Routine GoldenPassProgressUI::listStepUp() {
    GoldenPassLogic* logic = Logic();
    const PassData* d = Record();
    if (!logic || !d || !ScrollView) co_return;
    const int from = logic->uiStep;
    const int target = d->Step;
    if (from < target) {
        Engine::Coroutine out = startStep(highlight(false));
        co_yield out;
    }

    // The list's end is the goal when the next step belongs to the bank; otherwise the row of that
    // step is centred.
    float p = ScrollView->getMaxOffsetY();
    if (!logic->isBonusBank(target + 1)) {
        for (size_t i = 0; i < dataList.size(); ++i)
            if (dataList[i]->index == target + 1) p = CentreOffset(static_cast<int>(i));
    }
    // If the list already stands at the goal or past it, the loop below does not run, and
    // updateToRealStatusAnim draws the new states without scrolling.
    float f = ScrollView->ContentOffsetY();
    // At least one frame, as the sums below divide by it.
    const float frames = std::max(1.0f, svAnimFrame);
    const float move = (p - f) / frames;
    const int steps = target - from;
    const float advance = static_cast<float>(steps) / frames;
    const float rate = static_cast<float>(std::max(1, Engine::Time::targetFrameRate()));
    // One row's fill lasts as long as the scroll spends on one step. With 60 frames, 3 steps and
    // 60 frames a second, that is 60 / 3 / 60, about 0.33 seconds.
    const float fillSeconds = steps > 0 ? frames / static_cast<float>(steps) / rate : 0;
    float x = static_cast<float>(from);
    int k = from;
    const int rows = static_cast<int>(dataList.size());
    // The frame count bounds the loop: rounding must not add a frame past the target.
    for (int frame = 0; f < p && frame < static_cast<int>(std::ceil(frames)); ++frame) {
        // The last frame jumps exactly to the goal, so no rounding error is left in the position.
        f = frame + 1 >= static_cast<int>(std::ceil(frames)) ? p : f + move;
        ScrollView->SetContentOffsetY(f);
        x += advance;
        // A step is drawn as soon as its part of the way begins. From 3 to 5 in 4 frames x runs
        // 3.5, 4, 4.5, 5 and gives 4, 4, 5, 5. The small amount taken off keeps a sum slightly
        // above 4 from counting as 5.
        const int drawn = std::min(target, static_cast<int>(std::ceil(x - 1e-4f)));
        if (drawn != k) {
            k = drawn;
            for (auto& row : itemsList) {
                if (!row) continue;
                if (row->data.order == k) {
                    std::function<void()> done;
                    // This is the last row of the list, so the bank's particles start when its
                    // fill has finished.
                    if (row->data.order + 1 == rows) {
                        Engine::Ref<GoldenPassProgressUI> self(this);
                        done = [self] {
                            if (!self) return;
                            if (IPassBonusBankPanel* bank = self->bonusBank()) bank->PlayBankActiveParticles();
                        };
                    }
                    row->updateFillStatusAnim(fillSeconds, std::move(done));
                } else {
                    // All other rows are redrawn as of step k. This also completes the row before,
                    // since updateStatus ends its tween and sets the full height. Steps skipped
                    // within one frame are drawn this way, without a fill of their own.
                    row->data.state = logic->getStepRewardStatus(row->data.order, k);
                    row->data.passState = logic->getStepPassRewardStatus(row->data.order, k);
                    row->updateStatus();
                }
            }
        }
        co_yield nullptr;
    }
    // Comes after the scroll, when the next step's row has been brought into the list's view.
    if (from < target) {
        Engine::Coroutine into = startStep(highlight(true));
        co_yield into;
    }
    co_yield Engine::WaitForSeconds(0.5);
    // Claim and got animations are left for the end, so they do not play on rows that are still
    // moving.
    for (auto& row : itemsList)
        if (row) row->updateToRealStatusAnim();
    co_yield nullptr;
    if (IPassBonusBankPanel* bank = bonusBank()) bank->updateView(-1, -1, false);
}

void GoldenPassProgressUI::hideAllTips() {
    if (boxTip) boxTip->hidePopTip();
    if (textTip) textTip->hidePopTip();
    if (doubleTip) doubleTip->hidePopTip();
}

// An open tip is left as it is; Update has to close it first. Without a second anchor the first
// one serves for both places.
void GoldenPassProgressUI::showTextTip(Engine::Transform* anchor, Engine::Transform* anchor2, const std::string& text) {
    if (!textTip || !anchor || textTip->gameObject()->activeSelf()) return;
    textTip->showPopTipAtPos(anchor->position(), anchor2 ? anchor2->position() : anchor->position(), text, nullptr);
}

// Same rules as the text tip, but filled with rewards. The list is passed by address, so it has to
// live at least until the call returns.
void GoldenPassProgressUI::showRewardTip(Engine::Transform* anchor, Engine::Transform* anchor2,
                                         const std::vector<RewardData>& rewards) {
    if (!boxTip || !anchor || boxTip->gameObject()->activeSelf()) return;
    boxTip->showPopTipAtPos(anchor->position(), anchor2 ? anchor2->position() : anchor->position(), "", &rewards);
}

void GoldenPassProgressUI::boxClick(Row* item, bool pass) {
    if (!item) return;
    showRewardTip(pass ? item->tipPassPos.get() : item->tipPos.get(), pass ? item->tipPassPos2.get() : item->tipPos2.get(),
                  pass ? item->data.passRewardList : item->data.rewardList);
}

// A locked pass reward leads to the purchase, whichever row was tapped.
void GoldenPassProgressUI::passClick(Row*, bool) { onBuyPassClick(); }

void GoldenPassProgressUI::gotClick(Row* item, bool pass) {
    if (!item) return;
    showTextTip(pass ? item->tipPassPos.get() : item->tipPos.get(), pass ? item->tipPassPos2.get() : item->tipPos2.get(),
                gotStr);
}

void GoldenPassProgressUI::notActiveClick(Row* item, bool pass) {
    if (!item) return;
    showTextTip(pass ? item->tipPassPos.get() : item->tipPos.get(), pass ? item->tipPassPos2.get() : item->tipPos2.get(),
                notActiveStr);
}

// Uses the row's own spots above and below the step number and ignores the anchor passed in.
void GoldenPassProgressUI::notFillClick(Row* item, Engine::Transform*) {
    if (item) showTextTip(item->tipLevPos.get(), item->tipLevPos2.get(), notFillStr);
}

void GoldenPassProgressUI::claimClick(Row* item, bool pass, const std::vector<RewardData>& rewardList,
                                      RewardStatusIconItem* cell) {
    GoldenPassLogic* logic = Logic();
    if (!item || !logic) return;
    const int step = item->data.order;
    // A cell already claimed (a second tap while its claim plays) grants and shows nothing more.
    const RewardStates real = pass ? logic->getPassRewardStatusByStep(step) : logic->getRewardStatusByStep(step);
    if (real != RewardStates::Active) return;
    // The list belongs to the row's data, which a redraw during the claim would replace, so it is
    // copied before claimReward runs. `step` was taken out early for the same reason.
    const std::vector<RewardData> rewards = rewardList;
    logic->claimReward(step, pass, false);
    onItemClaim(step, pass);

    // Spreads the icons evenly over the cell's five start points: one takes the middle (2), two
    // take 1 and 3, three take 0, 2 and 4. With more than three the places repeat, so the fourth
    // starts at 0 again. collectTrans must hold at least five entries.
    std::vector<int> slots;
    const size_t n = rewards.size();
    if (n >= 3) slots = {0, 2, 4};
    else if (n == 2) slots = {1, 3};
    else if (n == 1) slots = {2};
    std::vector<Engine::Vector3> starts;
    for (size_t i = 0; i < n; ++i) {
        // Falls back to the cell's centre when a start point is missing, and to the zero position
        // without a cell. That keeps `starts` as long as `rewards`, as collectIcons needs.
        const auto& anchor = cell ? cell->collectTrans[static_cast<size_t>(slots[i % slots.size()])] : nullptr;
        starts.push_back(anchor ? anchor->position() : (cell ? cell->transform()->position() : Engine::Vector3{}));
    }
    if (n > 0) claims_.push_back(Engine::StartCoroutine(collectIcons(rewards, std::move(starts)), this));
    AudioMng::Instance().PlaySound("claim_rewards", 0.02f);
}

void GoldenPassProgressUI::onItemClaim(int step, bool pass) {
    if (Row* row = pooledRow(step)) {
        // The animation comes before the states are written, because it compares the real status
        // with the drawn one; the other way round the claim would look like no change. A step
        // without a pooled row has just its record updated.
        row->updateToRealStatusAnim();
        if (GoldenPassLogic* logic = Logic()) {
            row->data.state = logic->getStepRewardStatus(step, -1);
            row->data.passState = logic->getStepPassRewardStatus(step, -1);
        }
    }
    (void)pass;
    updateSvData();
}

// Owns its lists, as it runs on after the tap handler has returned. `starts` needs one entry for
// each reward.
Engine::Routine GoldenPassProgressUI::collectIcons(std::vector<RewardData> rewards, std::vector<Engine::Vector3> starts) {
    // Help and close wait until the icons are out.
    ClickGuard guard{Engine::Ref<GoldenPassProgressUI>(this)};
    canClick = false;
    struct Icons {
        std::vector<Engine::Ref<Engine::GameObject>> list;
        // Removes the icons even when the routine is stopped halfway. Being declared after the
        // guard, this runs before taps are given back.
        ~Icons() {
            for (auto& icon : list)
                if (icon) Engine::Destroy(icon.get());
        }
    } icons;
    for (size_t i = 0; i < rewards.size(); ++i) {
        // The first icon flies at once; three rewards wait twice.
        if (i > 0) co_yield Engine::WaitForSeconds(collectInterval);
        CollectAnimation* icon = CollectAnimation::Create(collect.get(), transform(), starts[i],
                                                          GoldenPassLogic::RewardTypeToInventoryItemType(rewards[i].type),
                                                          nullptr, rewards[i].count);
        if (icon) icons.list.push_back(icon->gameObject());
    }
    // The icons go once their disappear state has played.
    const float length = collect && collect->GetComponent<CollectAnimation>() &&
                                 collect->GetComponent<CollectAnimation>()->CollectAnimator
                             ? IconLifetime(*collect->GetComponent<CollectAnimation>()->CollectAnimator)
                             : 0;
    // Counted from the last icon, and the earlier ones also stay until then.
    co_yield Engine::WaitForSeconds(length);
}

void GoldenPassProgressUI::onPassActivated() { passActivated().Forget(); }

// A Task, so stopRoutines does not end it. It has to find out for itself after the wait whether it
// should still draw.
Engine::Task<void> GoldenPassProgressUI::passActivated() {
    Engine::Ref<GoldenPassProgressUI> self(this);
    ClickGuard guard{self};
    canClick = false;
    // Numbers the calls: if a second unlock makes the counter 2 while the first waits with 1, the
    // first returns without drawing.
    const int run = ++activations_;
    co_await Engine::WaitForSeconds(0.5);
    // Closed meanwhile, or a newer unlock runs: the next opening draws the pass as it is.
    if (!self || self->activations_ != run || !self->gameObject()->activeInHierarchy()) co_return;
    GoldenPassLogic* logic = Logic();
    if (!logic) co_return;
    const bool ticket = logic->hasPass();
    Show(passNode, ticket);
    Show(noPassNode, !ticket);
    // Rows play first, while their passState is still Lock; the loop at the end then stores the
    // real states. Swapping the two would leave no unlock to play.
    for (auto& row : itemsList)
        if (row) row->updateUnlockStatusAnim();
    if (IPassBonusBankPanel* bank = bonusBank()) bank->updateUnlockStatusAnim();
    // Brings the records up to date too, so that rows bound later by scrolling appear unlocked.
    updateSvData();
    for (auto& row : itemsList)
        if (row) row->data.passState = logic->getStepPassRewardStatus(row->data.order, -1);
}

// Does nothing once the pass is owned, which also covers the button in the column title. The
// unlock is played from the callback.
void GoldenPassProgressUI::onBuyPassClick() {
    GoldenPassLogic* logic = Logic();
    if (!logic || logic->hasPass()) return;
    Engine::Ref<GoldenPassProgressUI> self(this);
    GoldenPassBuyUI::OpenFrom(BattlePassBuyUIFrom::BattlePassUI, [self] {
        if (self) self->onPassActivated();
    });
}

// The text depends on whether the pass is owned. The tip points at the panel's own spot, or at the
// slot if there is no panel.
void GoldenPassProgressUI::onBonusClick() {
    GoldenPassLogic* logic = Logic();
    if (!logic || (bonusBtn && !bonusBtn->interactable())) return;
    IPassBonusBankPanel* bank = bonusBank();
    Engine::Transform* anchor = bank ? bank->TipPos() : (bonusBankSlot ? bonusBankSlot->transform() : nullptr);
    showTextTip(anchor, anchor, logic->hasPass() ? bonusPassStr : bonusNoPassStr);
}

void GoldenPassProgressUI::onHelpBtnClick() {
    if (!canClick) return;
    UIHelp::Open(UIName::GoldenPassHelpUI);
}

// Taps are switched off first, so a second tap cannot run this again.
void GoldenPassProgressUI::onCloseBtnClick() {
    if (!canClick) return;
    canClick = false;
    // Moved out of the field before the call, so it runs once even if it leads back here. The Ref
    // below is needed because either call may take the screen away.
    std::function<void()> ok = std::move(okAction);
    okAction = nullptr;
    Engine::Ref<GoldenPassProgressUI> self(this);
    if (ok) ok();
    if (GoldenPassLogic* logic = Logic()) logic->afterProgressUIClose();
    if (self) self->Close().Forget();
}

// Flies a copy of the coins from the bar to the bank, then fills the bank by stepCash and stores
// the new shown amount.
Engine::Task<void> GoldenPassProgressUI::addCashToBankAnim(int stepCash) {
    Engine::Ref<GoldenPassProgressUI> self(this);
    GoldenPassLogic* logic = Logic();
    if (!logic || !cashCollectParticle) co_return;
    IPassBonusBankPanel* bank = bonusBank();
    Engine::Transform* end = bank ? bank->BoxAnim() : (bonusBankSlot ? bonusBankSlot->transform() : nullptr);
    if (!end) co_return;
    // The shown bank when the coins set off; the step-up moves it on meanwhile.
    const int from = logic->uiBonus;
    // The copy shares the template's parent and thus stays on the same layer of the screen.
    Engine::GameObject* copy = Engine::Instantiate(cashCollectParticle.get(), cashCollectParticle->transform()->parent());
    copy->SetActive(true);
    const Engine::Vector3 start =
        fillBar && fillBar->anim ? fillBar->anim->transform()->position() : fillBar ? fillBar->transform()->position()
                                                                                    : transform()->position();
    copy->transform()->setPosition(start);
    const Engine::Vector3 stop = end->position();
    // Bends the path: x lies a share of the way along, while y is moved away from the goal. From
    // (0, 600) to (200, -800) with a bend of (0.5, 0.1), the middle is (100, 740), a little above
    // the start.
    const Engine::Vector3 middle{start.x + (stop.x - start.x) * boxCollectBezierPoint.x,
                                 start.y + (start.y - stop.y) * boxCollectBezierPoint.y, 0};
    // Turns the tween's end into a task, so the coroutine can wait for it.
    Engine::TaskCompletionSource<void> arrived;
    Tweening::DOPath(copy->transform(), {middle, stop}, boxCollectBezierDuration, Tweening::PathType::CatmullRom, 10)
        ->SetEase(Tweening::Ease::Flash)
        ->OnComplete([arrived]() mutable { arrived.TrySetResult(); });
    Engine::Ref<Engine::GameObject> flying(copy);
    Engine::Task<void> arrival = arrived.task();
    co_await arrival;
    if (!self) co_return;
    logic = Logic();
    if (!logic) co_return;
    // The bank cannot show more than its maximum: 480 plus 50 with a limit of 500 gives 500.
    const int target = std::min(logic->getBonusMax(), from + stepCash);
    // The box reacts only if its animator has a "collect" state.
    if (Engine::Transform* box = bank ? bank->BoxAnim() : nullptr)
        if (auto* animator = box->gameObject()->GetComponent<Engine::Animator>())
            if (animator->HasState("collect")) animator->Play("collect", -1, 0);
    // Looked up again, as the panel may have changed during the flight.
    if (IPassBonusBankPanel* now = bonusBank()) {
        Engine::Task<void> fill = now->fillAnim(static_cast<float>(from), static_cast<float>(target),
                                                static_cast<float>(logic->getBonusMax()));
        co_await fill;
    }
    if (GoldenPassLogic* after = Logic()) after->uiBonus = target;
    // The copy is held by Ref, since it may have been destroyed during the waits.
    if (flying) Engine::Destroy(flying.get());
    AudioMng::Instance().PlaySound("vintrosk_new_reward_land", 0.02f);
}

namespace {

// The cast is unchecked, so this may only be used on UI objects, whose transform is a
// RectTransform.
Engine::RectTransform* Rect(Engine::GameObject* go) { return static_cast<Engine::RectTransform*>(go->transform()); }


// Builds either a text tip or a reward tip. The root has no size, so its position is simply the
// point the tip is set to, and arrow and body hang from it.
PopTip* AddTip(Engine::GameObject* parent, std::string_view name, bool withRewards) {
    Engine::GameObject* go = ScreenTemplate::AddObject(parent, name, {0, 0}, {0, 0});
    auto* tip = go->AddComponent<PopTip>();
    Engine::Image* arrow = ScreenTemplate::AddImage(go, "Arrow", {0, 0}, {40, 30});
    ScreenTemplate::SetSprite(arrow, "ui/arrow");
    tip->arrow = Rect(arrow->gameObject());
    // A text tip holds the bank's explanation, five lines long.
    Engine::Image* body = ScreenTemplate::AddImage(go, "Content", {0, 0}, {480, withRewards ? 300.0f : 280.0f});
    ScreenTemplate::SetSprite(body, "ui/panel_dark");
    tip->content = Rect(body->gameObject());
    tip->text = ScreenTemplate::AddText(body->gameObject(), "Text", "", {0, withRewards ? 110.0f : 0.0f},
                                        {440, withRewards ? 100.0f : 250.0f});
    if (withRewards) {
        // Sets up the two reward rows one below the other, each centring its cells by a layout
        // group.
        for (auto [root, y] : {std::pair{&tip->rewardRoot, 20.0f}, std::pair{&tip->rewardRoot2, -100.0f}}) {
            Engine::GameObject* row = ScreenTemplate::AddObject(body->gameObject(), "Row", {0, y}, {460, 110});
            auto* layout = row->AddComponent<Engine::HorizontalLayoutGroup>();
            layout->setChildAlignment(Engine::TextAnchor::MiddleCenter);
            *root = row->transform();
        }
        RewardTypeNodeItem* icon = RewardTypeNodeItem::BuildTipCell(go);
        icon->gameObject()->SetActive(false);
        tip->rewardItem = icon->transform();
    }
    tip->upParam = {0, 1, 30};
    tip->downParam = {180, -1, 30};
    tip->leftParam = {90, 30, -1};
    tip->rightParam = {-90, 30, 1};
    return tip;
}

} // namespace

// Only registers a builder under the screen's name; the objects are made when the builder runs.
// Children are drawn in the order they are added, so moving a block changes what covers what.
void GoldenPassProgressUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::GoldenPassProgressUI), [] {
        ScreenTemplate t(UIName::GoldenPassProgressUI);
        auto* ui = t.root->AddComponent<GoldenPassProgressUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        ui->gotStr = "Already claimed";
        ui->notActiveStr = "Reach this step to claim it";
        ui->notFillStr = "Collect the weekly toys in levels to reach this step";
        ui->bonusNoPassStr = "Past the last step, points fill the bank. Unlock the Golden Pass to collect it at the season's end";
        ui->bonusPassStr = "Past the last step, points fill the bank. You collect it at the season's end";
        Engine::GameObject* panel = t.Panel("Panel", 1040, 1860);

        ScreenTemplate::AddText(panel, "Title", "Golden Pass", {0, 860}, {600, 90});
        ui->timeNode = ScreenTemplate::AddObject(panel, "TimeNode", {0, 790}, {400, 50});
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(ui->timeNode.get(), "Clock", {-170, 0}, {44, 44}), "ui/timer");
        ui->timeText = ScreenTemplate::AddText(ui->timeNode.get(), "TimeText", "", {30, 0}, {340, 50});
        ui->helpBtn = ScreenTemplate::AddButton(panel, "HelpBtn", {-450, 860}, {90, 90});
        ScreenTemplate::SetSprite(ui->helpBtn->gameObject()->GetComponent<Engine::Image>(), "ui/button_blue");
        ScreenTemplate::AddText(ui->helpBtn->gameObject(), "Label", "?", {0, 0}, {90, 90});
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {450, 860}, {90, 90});
        ScreenTemplate::SetSprite(ui->closeBtn->gameObject()->GetComponent<Engine::Image>(), "ui/button_close");

        ui->noPassNode = ScreenTemplate::AddObject(panel, "NoPassNode", {0, 700}, {1000, 90});
        ScreenTemplate::AddText(ui->noPassNode.get(), "Text", "Unlock the golden track!", {-150, 0}, {600, 80});
        ui->passActiveBtn = ScreenTemplate::AddButton(ui->noPassNode.get(), "PassActiveBtn", {330, 0}, {260, 84});
        ScreenTemplate::SetSprite(ui->passActiveBtn->gameObject()->GetComponent<Engine::Image>(), "ui/button_yellow");
        ScreenTemplate::AddText(ui->passActiveBtn->gameObject(), "Label", "Unlock", {0, 0}, {260, 84});
        ui->passNode = ScreenTemplate::AddObject(panel, "PassNode", {0, 700}, {1000, 90});
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(ui->passNode.get(), "Badge", {-300, 0}, {80, 80}),
                                  "goldenpass/pass_badge");
        ScreenTemplate::AddText(ui->passNode.get(), "Text", "Golden track unlocked", {60, 0}, {600, 80});

        ui->fillBar = GoldenPassFillBar::AddTo(panel);
        Rect(ui->fillBar->gameObject())->setAnchoredPosition({40, 610});

        ScreenTemplate::AddText(panel, "FreeTitle", "Free", {-250, 530}, {300, 60});
        Engine::GameObject* passTitle = ScreenTemplate::AddObject(panel, "PassTitle", {250, 530}, {400, 70});
        ScreenTemplate::AddText(passTitle, "Label", "Golden", {-70, 0}, {200, 60});
        // Sits outside noPassNode, so it stays visible after the purchase.
        ui->passActiveBtn2 = ScreenTemplate::AddButton(passTitle, "PassActiveBtn2", {110, 0}, {150, 60});
        ScreenTemplate::SetSprite(ui->passActiveBtn2->gameObject()->GetComponent<Engine::Image>(), "goldenpass/pass_locked");

        // The step list: rows hang from the content's top; the highlight's two layers sit among them.
        Engine::GameObject* list = ScreenTemplate::AddObject(panel, "StepList", {0, -90}, {1000, 1180});
        // Fully transparent, but it gives the list a surface that catches drags between the rows.
        list->AddComponent<Engine::Image>()->setColor({0, 0, 0, 0});
        auto* scroll = ScreenTemplate::AddVerticalScroll(list);
        Engine::GameObject* content = scroll->content()->gameObject();
        // Rows, both highlight layers and the fill length all take this value, so they keep the
        // same height.
        constexpr float RowPitch = 310;
        // Added before the row template and so drawn beneath it, while `lines` comes after it.
        ui->bg = GoldenPassProgressLines::AddTo(content, "Bg", "goldenpass/next_bg", 1000, RowPitch);
        Engine::RectTransform* bgRect = Rect(ui->bg->gameObject());
        // Same anchors and pivot as a row, so the highlight's centre can be set to a row's centre.
        bgRect->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {1000, RowPitch}, {0, 0});
        GoldenPassProgressItem* row = GoldenPassProgressItem::AddTo(content, RowPitch);
        ui->lines = GoldenPassProgressLines::AddTo(content, "Lines", "goldenpass/next_lines", 1000, RowPitch);
        Rect(ui->lines->gameObject())->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {1000, RowPitch}, {0, 0});
        auto* view = list->AddComponent<PassUIScrollView>();
        view->ScrollRect = scroll;
        view->Item = row;
        view->ExtraItemCount = 2;
        // Also counts in initList's slot sum: the first row's centre lies at 40 + 155 = 195 below
        // the top.
        view->headSpace = 40;
        view->tailSpace = 60;
        ui->ScrollView = view;

        // The bank's slot and its panel. The tip button sits on the slot, so a tap on any part of
        // the panel reaches it.
        ui->bonusBankSlot = ScreenTemplate::AddObject(panel, "BonusBank", {0, -800}, {1000, 200});
        Engine::Image* bankBg = ScreenTemplate::AddImage(ui->bonusBankSlot.get(), "Bg", {0, 0}, {1000, 200});
        ScreenTemplate::SetSprite(bankBg, "goldenpass/bank_bg");
        ui->bonusBtn = ui->bonusBankSlot->AddComponent<Engine::Button>();
        ui->bonusBtn->setTargetGraphic(bankBg);
        GoldenPassBonusBank::Build(ui->bonusBankSlot.get(), {0, 0});

        // Templates of the flying reward icon and of the coins into the bank.
        Engine::GameObject* flying = ScreenTemplate::AddObject(t.root, "Collect", {0, 0}, {120, 120});
        auto* anim = flying->AddComponent<CollectAnimation>();
        auto* icon = flying->AddComponent<PassRewardIconItem>();
        icon->icon = ScreenTemplate::AddImage(flying, "Icon", {0, 0}, {110, 110});
        icon->icon->setRaycastTarget(false);
        icon->countText = ScreenTemplate::AddText(flying, "Count", "", {0, -50}, {140, 40});
        anim->item = icon;
        anim->CollectAnimator = flying->AddComponent<Engine::Animator>();
        anim->CollectAnimator->AddState("CollectIdle", 0, true);
        // IconLifetime reads this length, so the icons are removed 0.8 seconds after the last one
        // appears.
        anim->CollectAnimator->AddState("CollectDisappear", 0.8f);
        ui->collect = flying;
        Engine::Image* coins = ScreenTemplate::AddImage(t.root, "CashCollectParticle", {0, 0}, {80, 80});
        ScreenTemplate::SetSprite(coins, "ui/coin");
        coins->setRaycastTarget(false);
        ui->cashCollectParticle = coins->gameObject();

        ui->boxTip = AddTip(t.root, "BoxTip", true);
        ui->textTip = AddTip(t.root, "TextTip", false);
        Engine::GameObject* doubleObject = ScreenTemplate::AddObject(t.root, "DoubleTip", {0, 0}, {0, 0});
        ui->doubleTip = doubleObject->AddComponent<DoubleItemTip>();
        ui->doubleTip->popTip = AddTip(doubleObject, "Tip", false);

        // Added last and stretched over the whole screen, so while it is active it takes the
        // touches meant for everything below it. It starts hidden, and stepUpRoutine switches it
        // on.
        Engine::Image* block = ScreenTemplate::AddImage(t.root, "TouchBlock", {0, 0}, {0, 0});
        Rect(block->gameObject())->Stretch();
        block->setColor({0, 0, 0, 0});
        ui->touchBlock = block->gameObject();
        ui->touchBlock->SetActive(false);
        return t.root;
    });
}
