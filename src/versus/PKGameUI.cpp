// PKGameUI: opening, the ready sequence's events, the time bar, the out-of-space panel, the
// opponent's failure and announcements, the keep-playing hint and the pooled match effects.
#include "versus/PKGameUI.h"

#include <algorithm>
#include <cmath>

#include "board/GroundMgr.h"
#include "board/HintLogic.h"
#include "core/flow/AsyncHelp.h"
#include "core/flow/YarvTimer.h"
#include "core/tween/TweenShortcuts.h"
#include "core/util/AudioMng.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "home/CheckPopupLogic.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"
#include "data/records/DataMng.h"
#include "ui/UIManager.h"
#include "versus/PKDisconnectedMsgBoxUI.h"
#include "versus/PKFailedMsgBoxUI.h"
#include "versus/IPKLobbyAvatars.h"
#include "versus/PKGameCtrl.h"
#include "versus/PKQuitMsgBoxUI.h"
#include "versus/PKGroundTouchArea.h"
#include "versus/PKGroundView.h"
#include "versus/PKHintItemCoinTip.h"
#include "versus/PKSelfSlotPanel.h"
#include "versus/PKSlotPanel.h"
#include "versus/PKSlotsComponent.h"
#include "versus/PKTargetView.h"
#include "versus/PKToy.h"

using namespace Engine;

namespace {

// With the screens gone (a shutdown) the wait ends too.
bool HomeOnTop() { return !Orvane::UI::UIManager::Instance || UIHelp::IsTop(UIName::MainUI); }

/// Home comes up under the closing duel screen; once it is on top the popup queue is held while
/// the leaderboard or the lobby shows the duel's outcome (closing the lobby releases it).
Engine::Task<void> LeaveToHomeFlow(bool openVersus, bool openRank) {
    UIHelp::Open(UIName::MainUI);
    auto* screens = Orvane::UI::UIManager::Instance.get();
    // If the duel screen is already gone, the flow goes straight on to waiting for home.
    if (Orvane::UI::BaseUI* duel = screens ? screens->GetUIByName(UIName::PKGameUI) : nullptr) {
        Engine::Ref<Orvane::UI::BaseUI> held(duel);
        co_await duel->Close();
    }
    co_await Engine::WaitUntil(&HomeOnTop);
    // Fetched only after the waits, because the controller can be reset while the flow is
    // suspended.
    PKGameCtrl& ctrl = PKGameCtrl::Instance();
    // A plain return home ends here and leaves the popup queue untouched.
    if (!openVersus || !ctrl.versusEvent) co_return;
    auto popups = LogicMng::Live(&LogicMng::CheckPopupLogic);
    if (popups) popups->IsCanPop = false;
    // Through the event's openers: offline they prompt, and the leaderboard gets this duel's request.
    if (openRank)
        ctrl.versusEvent->ShowRankUI(&ctrl.rankUIOpenParams, nullptr);
    else
        ctrl.versusEvent->ShowActivityUI(nullptr);
    // Only an open leaderboard or lobby gives the popups back when it closes.
    screens = Orvane::UI::UIManager::Instance.get();
    // An opener that merely prompted leaves both lookups empty. No closing screen would then lift
    // the hold, so it is lifted here.
    const bool opened = screens && (screens->GetUIByName(UIName::PKRankUI) || screens->GetUIByName(UIName::PKActivityUI));
    if (popups && !opened) popups->IsCanPop = true;
}

void Show(Animator* anim, bool on) {
    if (anim) anim->gameObject()->SetActive(on);
}

// Replaces the first "{0}" only: "{0}s" with 180 gives "180s". A format without the mark comes
// back unchanged.
std::string Format(const std::string& format, int value) {
    std::string out = format;
    if (auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, std::to_string(value));
    return out;
}

} // namespace

// The controller's screen and replay classes at the end reach the duel screen through `current`,
// so they work from here until OnDestroy.
void PKGameUI::Awake() {
    BaseUI::Awake();
    current = this;
}

// Keeps the address of the action and reads it at click time, so replacing the member later takes
// effect without binding again. The action must therefore be a member of this screen; the
// reference check comes before the address is used.
void PKGameUI::Bind(Button* button, std::function<void()>* action) {
    Ref<PKGameUI> self(this);
    UIHelp::SetOnClick(button, [self, action] {
        PKGameUI* ui = self.get();
        if (!ui || !ui->CanClick()) return;
        // Clicks stay shut while the handler runs.
        ui->canClick = false;
        // The handler may close or destroy the screen, so the reference is tested again before the
        // flag is written. A handler that starts a task returns at its first wait, and clicks
        // reopen then, not when the task ends.
        if (*action) (*action)();
        if (self) ui->canClick = true;
    });
}

// The screen is reused between duels, so everything a duel changes is put back here: animator
// speed, board, avatars, row callbacks, panels and hint flags. The ready phase starts last, when
// all of it is in place.
void PKGameUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    auto& ctrl = PKGameCtrl::Instance();
    // A duel left while its ready sequence was halted must not halt the next one.
    SetReadyAnimSpeed(1);
    groundView = {};
    if (GroundMgr* mgr = GroundMgr::Instance) {
        PKGroundView::RegisterTemplate();
        // The prefab is filled in before OnPKGameStart, and the board is asked for after that
        // call. A prefab set earlier is kept.
        if (!mgr->pkGroundPrefab) mgr->pkGroundPrefab = Templates::Find(PKGroundView::TemplatePath);
        mgr->OnPKGameStart();
        if (GameObject* go = mgr->PKGroundView()) groundView = Ref<PKGroundView>(go->GetComponent<PKGroundView>());
    }
    // A missing board is logged and not fatal; the later steps test groundView and the rest of the
    // screen still comes up.
    if (!groundView) Debug::LogError("PKGameUI: no duel board");
    // The three actions are filled only when empty, so one assigned beforehand survives, and a
    // reused screen keeps what it has.
    if (!closeAction) closeAction = [] { PKGameCtrl::Instance().ShowQuitEnsureMessagebox(); };
    Ref<PKGameUI> me(this);
    if (!quitAction) quitAction = [me] {
        if (me) me->OnGiveUpBtn();
    };
    if (!reviveAction) reviveAction = [me] {
        if (me) me->OnReviveBtn();
    };
    Bind(closeBtn, &closeAction);
    Bind(quitBtn, &quitAction);
    Bind(reviveBtn, &reviveAction);

    if (selfAvatar) {
        selfAvatar->gameObject()->SetActive(true);
        selfAvatar->SetAvatar(ctrl.player.avatar);
        selfAvatar->SetNick(ctrl.player.nick);
    }
    if (otherAvatar) {
        otherAvatar->gameObject()->SetActive(true);
        otherAvatar->SetAvatar(ctrl.opponent.avatar);
        otherAvatar->SetNick(ctrl.opponent.nick);
    }
    PlaceLargeAvatars();
    // The slot panels get their avatars now but keep them hidden while the large ones are shown.
    // OnAfterOpen makes the swap.
    for (auto [panel, who] : {std::pair<PKSlotPanel*, GamePlayer*>{selfSlotPanel, &ctrl.player},
                              std::pair<PKSlotPanel*, GamePlayer*>{otherSlotPanel, &ctrl.opponent}})
        if (panel) {
            panel->InitAvatar(who->avatar);
            panel->HideAvatar();
        }

    if (groundView) {
        // The board gets its images and touch area before its walls and game are built, and the
        // rows are handed to the slot panels only after initGame.
        groundView->toyRawImage = toyRawImage;
        if (toyTouchArea) toyTouchArea->board = groundView;
        if (groundView->targetView) groundView->targetView->targetRawImage = targetRawImage;
        groundView->initWalls(gameArea);
        groundView->initGame();
        if (PKTargetView* rows = groundView->targetView.get()) {
            if (selfSlotPanel) selfSlotPanel->Init(rows->selfSlotsComponent.get());
            if (otherSlotPanel) otherSlotPanel->Init(rows->otherSlotsComponent.get());
            // Both rows report here, so the opponent's matches sound and sparkle like the
            // player's. The callback can outlive the screen and therefore checks its reference.
            Ref<PKGameUI> self(this);
            for (PKSlotsComponent* row : {rows->selfSlotsComponent.get(), rows->otherSlotsComponent.get()})
                if (row)
                    row->matchEffectAction = [self](int count, Vector3 at, float speed) {
                        if (PKGameUI* ui = self.get()) ui->onGameMatch(count, at, speed);
                    };
        }
    }

    // Zero progress is a full bar.
    UpdateTimeProgress(0);
    for (Animator* anim : {selfFailedAnim, otherFailedAnim, keepPlayingAnim, otherUseHintItemAnim}) Show(anim, false);
    if (maskInBattle) maskInBattle->SetActive(false);
    // Hiding has no wait in it, so the panel's buttons are usable again right away.
    ShowOutOfSpacePanel(false).Forget();
    if (reviveCostText) reviveCostText->setText(std::to_string(GameConfig::PK::ReviveCost));
    // The cast cuts the fraction: 179.9 seconds reads as 179.
    if (timeDescText) timeDescText->setText(Format(timeDescFormat, static_cast<int>(ctrl.GetDuration())));
    if (countDownText) countDownText->setText("");
    Input::setMultiTouchEnabled(false);
    // A leftover isRobotFailed would arm the keep-playing hint at the first pick of the new duel.
    isRobotFailed = hasShowedKeepPlaying = false;
    ctrl.StartPlayReadyAnim();
}

void PKGameUI::PlaceLargeAvatars() {
    // The screen is reused: the last duel's move left the large avatars at the slot panels.
    if (!avatarPlacesKept_) {
        // Recorded once, at the first opening, while the avatars still stand where the layout put
        // them. Recording again later would store the slot panel positions MoveAvatars leaves
        // behind.
        if (selfAvatar) selfAvatarPlace_ = selfAvatar->transform()->localPosition();
        if (otherAvatar) otherAvatarPlace_ = otherAvatar->transform()->localPosition();
        avatarPlacesKept_ = true;
    }
    if (selfAvatar) selfAvatar->transform()->setLocalPosition(selfAvatarPlace_);
    if (otherAvatar) otherAvatar->transform()->setLocalPosition(otherAvatarPlace_);
    // With jumpAnim set the avatars stay at their layout places and the lobby is not consulted.
    if (jumpAnim) return;
    // With the lobby still open, they start from the lobby's own avatars.
    auto* screens = Orvane::UI::UIManager::Instance.get();
    Orvane::UI::BaseUI* open = screens ? screens->GetUIByName(UIName::PKActivityUI) : nullptr;
    // A lobby that is already closing is ignored, as is a screen under that name that does not
    // offer avatar anchors.
    auto* lobby = open && !open->IsClosing() ? dynamic_cast<IPKLobbyAvatars*>(open) : nullptr;
    if (!lobby) return;
    // World positions are used because the lobby's anchors hang under a different parent; the kept
    // places above are local.
    if (Transform* at = lobby->SelfAvatarAnchor(); at && selfAvatar) selfAvatar->transform()->setPosition(at->position());
    if (Transform* at = lobby->OpponentAvatarAnchor(); at && otherAvatar)
        otherAvatar->transform()->setPosition(at->position());
}

// Swaps the large avatars for those in the slot panels, hooks the player's picks to the
// keep-playing hint and starts the "TimeCount" animation. The hook is set on the controller's
// match logic, which outlives this screen, so it captures a checked reference.
void PKGameUI::OnAfterOpen() {
    if (jumpAnim)
        if (Animator* anim = GetAnimator()) anim->setEnabled(true);
    auto& ctrl = PKGameCtrl::Instance();
    Ref<PKGameUI> self(this);
    ctrl.selfMatchLogic.selectToyAction = [self](const ToyData&) {
        if (PKGameUI* ui = self.get()) ui->ReStartKeepPlayingTimer();
    };
    // Drops any callback still set on the match logic from before this opening.
    ctrl.selfMatchLogic.matchToyAction = nullptr;
    if (selfAvatar) selfAvatar->gameObject()->SetActive(false);
    if (otherAvatar) otherAvatar->gameObject()->SetActive(false);
    if (selfSlotPanel) selfSlotPanel->ShowAvatar();
    if (otherSlotPanel) otherSlotPanel->ShowAvatar();
    // Opened without a duel being set up (a debug open), the screen starts nothing.
    if (!ctrl.isPreparing) {
        Debug::LogWarning("PKGameUI: opened without a duel");
        return;
    }
    if (Animator* anim = GetAnimator()) anim->Play("TimeCount", -1, 0);
}

// The ready sequence is driven by named animation events and not by timers, so slowing or halting
// the animator holds back the steps still to come. Names not listed are ignored.
void PKGameUI::OnAnimationEvent(const AnimationEvent& e) {
    const std::string& f = e.functionName;
    if (f == "ShakeAvatars") ShakeAvatars();
    else if (f == "MoveAvatars") MoveAvatars();
    else if (f == "CloseMainUIAndPKAcitivityUI") CloseMainUIAndPKAcitivityUI();
    else if (f == "SetCountDownText") SetCountDownText(e.intParameter);
    else if (f == "TimeReady2Start") TimeReady2Start();
}

void PKGameUI::ShakeAvatars() {
    for (Avatar* a : {selfAvatar, otherAvatar})
        if (a) Tweening::DOShakePosition(a->transform(), 0.33f, 10, 2, 90, true, true);
    AudioMng::Instance().PlaySound("pk_vsclosedoor", 0.02f);
}

// Moves each large avatar onto its counterpart in the slot panel. This displacement is what
// PlaceLargeAvatars undoes at the next opening.
void PKGameUI::MoveAvatars() {
    for (auto [big, panel] : {std::pair<Avatar*, PKSlotPanel*>{selfAvatar, selfSlotPanel},
                              std::pair<Avatar*, PKSlotPanel*>{otherAvatar, otherSlotPanel}})
        if (big && panel && panel->avatar)
            Tweening::DOMove(big->transform(), panel->avatar->transform()->position(), 0.5f);
}

// With home closing, its popup queue is ended too, so that no home popup comes up over the duel.
// The board starts at this point, before the clock, which waits for TimeReady2Start.
void PKGameUI::CloseMainUIAndPKAcitivityUI() {
    UIHelp::Close(UIName::MainUI);
    if (LogicMng::HasInstance() && LogicMng::Instance().CheckPopupLogic)
        LogicMng::Instance().CheckPopupLogic->TerminatePopUp("");
    UIHelp::Close(UIName::PKActivityUI);
    if (groundView) groundView->startGame();
}

// An index outside the list leaves the last text standing: with three texts, 0 to 2 are shown and
// 3 changes nothing.
void PKGameUI::SetCountDownText(int index) {
    if (countDownText && index >= 0 && index < static_cast<int>(countDownTxts.size()))
        countDownText->setText(countDownTxts[static_cast<size_t>(index)]);
}

// The ready flag is cleared before play starts, so Start2Play already finds the ready animation
// ended.
void PKGameUI::TimeReady2Start() {
    auto& ctrl = PKGameCtrl::Instance();
    ctrl.EndPlayReadyAnim();
    ctrl.Start2Play();
}

// Takes the elapsed share and shows what is left: 0.25 fills the bar to 0.75. Values past 1, such
// as a late tick, are clamped to an empty bar.
void PKGameUI::UpdateTimeProgress(float progress) {
    if (timeProgressBar) timeProgressBar->setFillAmount(1 - std::clamp(progress, 0.0f, 1.0f));
}

// Showing locks both buttons for PanelButtonsDeadTime and then releases them. Hiding runs straight
// through. The wait can outlast the screen, hence the check before the buttons are touched again.
Task<void> PKGameUI::ShowOutOfSpacePanel(bool show) {
    Ref<PKGameUI> self(this);
    if (selfOutOfSpacePanel) selfOutOfSpacePanel->SetActive(show);
    for (Button* b : {quitBtn, reviveBtn})
        if (b) b->setInteractable(false);
    // A tap meant for the board does not land on the panel that just came up.
    if (show) co_await WaitForSeconds(PanelButtonsDeadTime);
    if (!self) co_return;
    for (Button* b : {quitBtn, reviveBtn})
        if (b) b->setInteractable(true);
}

// The flag is set before the animation, so a pick made while it plays can already arm the hint.
// The call at the end arms it for a player who does nothing at all. Without the animator the hint
// is armed at once.
Task<void> PKGameUI::RobotFailed(bool showKeepPlaying) {
    Ref<PKGameUI> self(this);
    isRobotFailed = true;
    if (otherFailedAnim) {
        if (maskInBattle) maskInBattle->SetActive(false);
        Show(otherFailedAnim, true);
        co_await AsyncHelp::PlayAnim(otherFailedAnim, "Failed", true);
        if (!self) co_return;
    }
    if (showKeepPlaying) ReStartKeepPlayingTimer();
}

// The failure picture stays up after the animation; Init hides it for the next duel. Without an
// animator the task ends at once and its caller goes on.
Task<void> PKGameUI::SelfFailed() {
    if (!selfFailedAnim) co_return;
    Show(selfFailedAnim, true);
    co_await AsyncHelp::PlayAnim(selfFailedAnim, "Failed", true);
}

Task<void> PKGameUI::OnOtherUseHintItem(float speedRate, ItemType type) {
    return Announce(speedRate, HintLogic::GetElementIconSprite(static_cast<int>(type)), "Use");
}

Task<void> PKGameUI::OnOtherRevive(float speedRate) { return Announce(speedRate, reviveSprite, "Revive"); }

// Shared by item use and revive, which differ only in picture and state. The sprite and state name
// are taken by value because the coroutine goes on after the caller's arguments are gone.
Task<void> PKGameUI::Announce(float speedRate, std::shared_ptr<Sprite> sprite, std::string state) {
    Ref<PKGameUI> self(this);
    if (!otherUseHintItemAnim) co_return;
    Ref<Animator> anim(otherUseHintItemAnim);
    Show(otherUseHintItemAnim, true);
    if (otherUseHintItemImg) {
        // The size is set after the sprite, since it is taken from it.
        otherUseHintItemImg->setSprite(std::move(sprite));
        otherUseHintItemImg->SetNativeSize();
    }
    // A zero or negative rate would keep the awaited animation from reaching its end, so it counts
    // as 1. A rate of 2 halves the announcement.
    otherUseHintItemAnim->setSpeed(speedRate > 0 ? speedRate : 1);
    co_await AsyncHelp::PlayAnim(otherUseHintItemAnim, state, true);
    // The animator is checked on its own, as it can be destroyed separately from the screen.
    if (!self || !anim) co_return;
    Show(otherUseHintItemAnim, false);
}

void PKGameUI::onGameMatch(int matchedCount, Vector3 position, float particleSpeed) {
    // A special toy matches alone: no sound, no effect.
    if (matchedCount <= 1) return;
    AudioMng::Instance().PlaySound("Collect" + std::to_string(Random::Range(1, 4)), 0.02f);
    PlayMatchEffect(position, particleSpeed);
}

// An inactive object counts as free. Three matches in quick succession need three effects; a
// fourth, once the first has been hidden again, reuses that one. The pool therefore grows only to
// the largest number shown at once.
void PKGameUI::PlayMatchEffect(Vector3 position, float particleSpeed) {
    if (!matchEffect) return;
    GameObject* effect = nullptr;
    for (auto& ref : effectPool)
        if (GameObject* go = ref.get(); go && !go->activeSelf()) {
            effect = go;
            break;
        }
    if (!effect) {
        effect = Instantiate(matchEffect, matchEffect->transform()->parent(), true);
        for (ParticleSystem* ps : effect->GetComponentsInChildren<ParticleSystem>(true))
            ps->main.simulationSpeed *= particleSpeed;
        effectPool.emplace_back(effect);
    }
    // Moved before it is activated, so a reused effect does not flash at its previous place.
    effect->transform()->setPosition(position);
    effect->SetActive(true);
    for (ParticleSystem* ps : effect->GetComponentsInChildren<ParticleSystem>(true)) ps->Play();
    Ref<GameObject> ref(effect);
    // Finished timers are dropped here so the list does not grow with every match. Running ones
    // are kept because CancelDuelLeftovers must be able to stop them.
    std::erase_if(effectTimers_, [](const std::shared_ptr<YarvTimer>& t) { return !t || t->IsDone(); });
    // Deactivating the object is also what returns it to the pool.
    effectTimers_.push_back(YarvTimer::RegisterOnceTime(EffectShowTime, [ref] {
        if (GameObject* go = ref.get()) go->SetActive(false);
    }));
}

int PKGameUI::ActiveEffectCount() const {
    int n = 0;
    for (const auto& ref : effectPool)
        if (GameObject* go = ref.get(); go && go->activeSelf()) ++n;
    return n;
}

// Called at each of the player's picks and after the opponent's failure. A visible hint is only
// hidden; the next pick arms it again. Otherwise the delay starts afresh, so the hint appears only
// after a full delay without a pick.
void PKGameUI::ReStartKeepPlayingTimer() {
    if (keepPlayingAnim && keepPlayingAnim->gameObject()->activeSelf()) {
        // The player acted: the hint goes.
        Show(keepPlayingAnim, false);
        return;
    }
    // Before the opponent has failed nothing is armed. Once armed in this duel, the second flag
    // keeps it going.
    if (!isRobotFailed && !hasShowedKeepPlaying) return;
    hasShowedKeepPlaying = true;
    // Only one timer may run; without this an earlier one would show the hint in spite of the new
    // pick.
    CancelKeepPlayingTimer();
    Ref<PKGameUI> self(this);
    keepPlayingTimer = YarvTimer::RegisterOnceTime(KeepPlayingDelay, [self] {
        PKGameUI* ui = self.get();
        if (!ui || !ui->keepPlayingAnim) return;
        Show(ui->keepPlayingAnim, true);
        ui->keepPlayingAnim->Play("Play", -1, 0);
    });
}

void PKGameUI::CancelKeepPlayingTimer() {
    if (keepPlayingTimer) keepPlayingTimer->Cancel();
    keepPlayingTimer.reset();
}

// The balance is tested here first so that a shortage can be explained by a tip. Revive makes its
// own checks and takes the payment; if it refuses, the panel stays open and the player can still
// give up.
void PKGameUI::OnReviveBtn() {
    auto& ctrl = PKGameCtrl::Instance();
    if (!ctrl.canRevive) return;
    // A balance exactly equal to the price is enough.
    if (DataMng::Instance().PlayerData->Cash < GameConfig::PK::ReviveCost) {
        if (GameObject* original = selfSlotPanel ? selfSlotPanel->cantUseItemTip : nullptr; original && reviveBtn) {
            // The slot panel's tip serves as the pattern and is copied, never shown itself. Copies
            // still around are removed by CancelDuelLeftovers.
            GameObject* tip = Instantiate(original, reviveBtn->transform());
            tip->transform()->setLocalPosition({});
            tip->SetActive(true);
        }
        return;
    }
    if (ctrl.Revive()) ShowOutOfSpacePanel(false).Forget();
}

// The panel goes first, so its buttons cannot be used while the controller runs the loss.
void PKGameUI::OnGiveUpBtn() {
    ShowOutOfSpacePanel(false).Forget();
    PKGameCtrl::Instance().PlayerFailed().Forget();
}

void PKGameUI::SetReadyAnimSpeed(float speed) {
    if (Animator* anim = GetAnimator()) anim->setSpeed(speed);
}

bool PKGameUI::IsTargetViewMoving() const { return groundView && groundView->IsTargetViewMoving(); }

// Runs from both OnDisable and OnDestroy, so it must stand being called twice. A second call finds
// the timers gone and the effects already hidden.
void PKGameUI::CancelDuelLeftovers() {
    // Nothing of this duel may act in the next one.
    CancelKeepPlayingTimer();
    for (auto& t : effectTimers_)
        if (t) t->Cancel();
    effectTimers_.clear();
    // The timers that would have hidden these effects were just cancelled, so they are hidden by
    // hand. Otherwise they would stay active and never count as free in the pool.
    for (auto& ref : effectPool)
        if (GameObject* go = ref.get()) go->SetActive(false);
    GameObject* original = selfSlotPanel ? selfSlotPanel->cantUseItemTip : nullptr;
    // The search includes inactive children and so can find the pattern too. Destroying it would
    // leave later duels without a tip to copy.
    for (PKHintItemCoinTip* tip : gameObject()->GetComponentsInChildren<PKHintItemCoinTip>(true))
        if (tip->gameObject() != original) Destroy(tip->gameObject());
    if (groundView && groundView->targetView) groundView->targetView->clearView();
}

void PKGameUI::OnDisable() {
    CancelDuelLeftovers();
    BaseUI::OnDisable();
}

void PKGameUI::OnDestroy() {
    CancelDuelLeftovers();
    // Cleared only while it still points here; another duel screen may have taken it over in its
    // own Awake.
    if (current.get() == this) current = nullptr;
    BaseUI::OnDestroy();
}

// ---- the controller's screen ----

void PKGameUIScreen::OpenGameUI() { UIHelp::Open(UIName::PKGameUI); }

// The controller's calls look up the duel screen afresh each time and do nothing when there is
// none, so the controller can run without a screen.
void PKGameUIScreen::SetTimeBar(float fraction) {
    if (PKGameUI* ui = PKGameUI::current.get()) ui->UpdateTimeProgress(fraction);
}

void PKGameUIScreen::ShowOutOfSpacePanel(bool show) {
    if (PKGameUI* ui = PKGameUI::current.get()) ui->ShowOutOfSpacePanel(show).Forget();
}

void PKGameUIScreen::OpponentFailed(bool armKeepPlayingHint) {
    if (PKGameUI* ui = PKGameUI::current.get()) ui->RobotFailed(armKeepPlayingHint).Forget();
}

void PKGameUIScreen::RestartKeepPlayingTimer() {
    if (PKGameUI* ui = PKGameUI::current.get()) ui->ReStartKeepPlayingTimer();
}

void PKGameUIScreen::CancelKeepPlayingTimer() {
    if (PKGameUI* ui = PKGameUI::current.get()) ui->CancelKeepPlayingTimer();
}

// Boxes of the duel are closed first so that none stays over the result.
void PKGameUIScreen::ShowResult() {
    CloseBoxes();
    UIHelp::Open(UIName::PKGameResultUI);
}

void PKGameUIScreen::LeaveToHome(bool openVersus, bool openRank) {
    // No box of the left duel stays over home.
    CloseBoxes();
    // The board is fetched through the ground manager in Init, so it is emptied and switched off
    // explicitly here, before the flow closes the duel screen.
    if (PKGameUI* ui = PKGameUI::current.get(); ui && ui->groundView) {
        ui->groundView->clearView();
        ui->groundView->gameObject()->SetActive(false);
    }
    LeaveToHomeFlow(openVersus, openRank).Forget();
}

// Without a screen nothing counts as moving, so a caller waiting for the rows to settle is not
// held up.
bool PKGameUIScreen::IsTargetViewMoving() {
    PKGameUI* ui = PKGameUI::current.get();
    return ui && ui->IsTargetViewMoving();
}

void PKGameUIScreen::PlaySound(const std::string& name) { AudioMng::Instance().PlaySound(name, 0.02f); }

// Lists the opponent's toys of one kind as pairs of index and height; the replay can then pass a
// chosen index to MoveToRow. Destroyed toys are skipped, and without a board the list is empty.
std::vector<std::pair<int, float>> PKGameUIReplayBoard::BoardToys(const std::string& id) {
    std::vector<std::pair<int, float>> out;
    PKGameUI* ui = PKGameUI::current.get();
    if (!ui || !ui->groundView) return out;
    for (const auto& ref : ui->groundView->otherToys)
        if (PKToy* toy = ref.get(); toy && toy->toyItem && toy->toyItem->id == id)
            out.emplace_back(toy->index, toy->transform()->position().y);
    return out;
}

void PKGameUIReplayBoard::MoveToRow(int index, float speed) {
    // The first argument selects the opponent's side; the replay never moves the player's toys.
    if (PKGameUI* ui = PKGameUI::current.get(); ui && ui->groundView)
        ui->groundView->MoveToRow(false, index, MatchType::Simple, speed);
}

void PKGameUIReplayBoard::AnnounceItem(ItemType type, float speed) {
    if (PKGameUI* ui = PKGameUI::current.get()) ui->OnOtherUseHintItem(speed, type).Forget();
}

void PKGameUIReplayBoard::AnnounceRevive(float speed) {
    if (PKGameUI* ui = PKGameUI::current.get()) ui->OnOtherRevive(speed).Forget();
}

// Drops boxes that are destroyed, closing, or no longer the screen registered under their name,
// then returns a copy. Callers loop over that copy, so closing a box may change boxes_ without
// upsetting the loop.
std::vector<Ref<Orvane::UI::BaseUI>> PKGameUIScreen::OpenBoxes() {
    auto* m = Orvane::UI::UIManager::Instance.get();
    std::erase_if(boxes_, [m](const Ref<Orvane::UI::BaseUI>& box) {
        return !m || !box || m->GetUIByName(box->uiName) != box.get() || box->IsClosing();
    });
    return boxes_;
}

// A reused box can be opened repeatedly within a duel; it is listed only once.
void PKGameUIScreen::Remember(Orvane::UI::BaseUI* box) {
    for (auto& known : OpenBoxes())
        if (known.get() == box) return;
    boxes_.emplace_back(box);
}

void PKGameUIScreen::CloseBoxes() {
    for (auto& box : OpenBoxes()) {
        if (!box) continue;
        // The disconnect box has its own way of closing and must go through CloseBox; the others
        // close as ordinary screens.
        if (auto* disconnected = dynamic_cast<PKDisconnectedMsgBoxUI*>(box.get())) disconnected->CloseBox();
        else box->Close().Forget();
    }
    boxes_.clear();
}

// False means no box came up and the action was dropped, so the caller must not wait for an
// answer. The action is set after opening, which replaces one left on a reused box by an earlier
// duel.
bool PKGameUIScreen::OpenQuitBox(int, std::function<void()> onLeave) {
    auto* box = dynamic_cast<PKQuitMsgBoxUI*>(UIHelp::Open(UIName::PKQuitMsgBoxUI));
    if (!box) return false;
    box->leaveAction = std::move(onLeave);
    Remember(box);
    return true;
}

bool PKGameUIScreen::OpenFailedBox(std::function<void()> keepWatching, std::function<void()> exit) {
    auto* box = dynamic_cast<PKFailedMsgBoxUI*>(UIHelp::Open(UIName::PKFailedMsgBoxUI));
    if (!box) return false;
    box->keepWatchAction = std::move(keepWatching);
    box->exitAction = std::move(exit);
    Remember(box);
    return true;
}

bool PKGameUIScreen::OpenDisconnectedBox(int leftSeconds, std::function<void()> onQuit) {
    // A box already open counts as success and keeps its own countdown and quit action; the new
    // ones are discarded.
    if (HasDisconnectedBox()) return true;
    // The seconds and the action travel with the open request, so the box has them from the start.
    PKDisconnectedMsgBoxUIOpenParams request(leftSeconds, std::move(onQuit));
    auto* box = dynamic_cast<PKDisconnectedMsgBoxUI*>(UIHelp::Open(request));
    if (!box) return false;
    Remember(box);
    return true;
}

// A box that is already closing is not counted, so a new disconnection in that moment can open a
// fresh one.
bool PKGameUIScreen::HasDisconnectedBox() {
    for (auto& box : OpenBoxes())
        if (dynamic_cast<PKDisconnectedMsgBoxUI*>(box.get())) return true;
    return false;
}

void PKGameUIScreen::CloseDisconnectedBox() {
    for (auto& box : OpenBoxes())
        if (auto* disconnected = dynamic_cast<PKDisconnectedMsgBoxUI*>(box.get())) {
            disconnected->CloseBox();
            // Removed from the list at once, without relying on the next OpenBoxes call to notice
            // that it is closing.
            std::erase_if(boxes_, [&](const Ref<Orvane::UI::BaseUI>& b) { return b.get() == disconnected; });
            return;
        }
}

void PKGameUIScreen::SetReadyAnimSpeed(float speed) {
    if (PKGameUI* ui = PKGameUI::current.get()) ui->SetReadyAnimSpeed(speed);
}

// Lets the controller await the failure animation. Without a duel screen the task completes
// immediately, so the loss is not held up.
Task<void> PKGameUIScreen::PlaySelfFailed() {
    Ref<PKGameUI> ui = PKGameUI::current;
    if (ui) co_await ui->SelfFailed();
}
