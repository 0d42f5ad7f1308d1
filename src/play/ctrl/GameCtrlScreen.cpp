// GameCtrl: the calls into the open in-level screen and its board, used where no other is set.
#include "board/GroundView.h"
#include "board/Toy.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "play/ctrl/GameCtrl.h"
#include "play/screen/GameUI.h"
#include "play/screen/StarCollectWidget.h"

namespace {

// Looked up at the moment of each call and not stored, because the hooks below stay set while
// screens open and close.
GameUI* OpenGameUI() { return GameUI::Current(); }

/// Runs `f` on the open in-level screen's board, when there is one.
template <class F>
void OnBoard(F&& f) {
    // A screen can be open without a board, so both are checked; if either is missing, `f` is
    // dropped silently.
    if (GameUI* ui = OpenGameUI(); ui && ui->groundView) f(*ui->groundView);
}

} // namespace

void GameCtrl::FillScreenServices() {
    // Every hook is filled only while it is empty. One set beforehand therefore stays in force,
    // and a second call changes nothing.
    Services& s = services;
    // Three boosters act on the board here; another item type passes through without effect.
    if (!s.BoardItemEffect) s.BoardItemEffect = [](ItemType type) {
        OnBoard([type](GroundView& board) {
            if (type == ItemType::Shuffle) board.shuffleToys();
            else if (type == ItemType::Hint) board.findToyMatch();
            else if (type == ItemType::Undo) board.Undo();
        });
    };
    if (!s.ShowFrozen) s.ShowFrozen = [] {
        if (GameUI* ui = OpenGameUI()) ui->Frozen();
    };
    if (!s.ShowThaw) s.ShowThaw = [] {
        if (GameUI* ui = OpenGameUI()) ui->Thaw();
    };
    if (!s.ClearBoard) s.ClearBoard = [] { OnBoard([](GroundView& board) { board.clearView(); }); };

    // An empty result means there is no star counter at all, which differs from a counter standing
    // at 0.
    if (!s.GameUIStarsFlying) s.GameUIStarsFlying = []() -> std::optional<int> {
        GameUI* ui = OpenGameUI();
        auto* widget = ui ? ui->gameObject()->GetComponentInChildren<StarCollectWidget>(true) : nullptr;
        if (!widget) return std::nullopt;
        return widget->CollectCount;
    };
    if (!s.GameUICongratulate) s.GameUICongratulate = [] {
        if (GameUI* ui = OpenGameUI()) ui->congratulateComplete();
    };
    if (!s.GameUIReset) s.GameUIReset = [] {
        if (GameUI* ui = OpenGameUI(); ui && ui->anim) ui->anim->Play("GameUIReset");
    };
    if (!s.GameUIRefreshTimer) s.GameUIRefreshTimer = [] {
        if (GameUI* ui = OpenGameUI()) ui->refreshTimerCountdown();
    };
    // This hook acts even without a screen: there are no toys to put back then, so the clock is
    // resumed directly and does not stay paused.
    if (!s.GameUIPutbackTargetToys) s.GameUIPutbackTargetToys = [] {
        if (GameUI* ui = OpenGameUI()) ui->putbackTargetToys();
        else GameCtrl::Instance().gameTimerResume();
    };
    if (!s.GameUIAddOutOfRewardLightnings) s.GameUIAddOutOfRewardLightnings = [](int count) {
        if (GameUI* ui = OpenGameUI()) ui->AddOutOfRewardLightnings(count);
    };
    if (!s.GameUIResetOutlineHint) s.GameUIResetOutlineHint = [] {
        if (GameUI* ui = OpenGameUI()) ui->resetOutlineHint();
    };
    // Without a screen nothing can be moving, so the answer is false.
    if (!s.GameUIIsTargetViewMoving) s.GameUIIsTargetViewMoving = [] {
        GameUI* ui = OpenGameUI();
        return ui && ui->IsTargetViewMoving();
    };
    if (!s.GameUIRefreshAllToysScale) s.GameUIRefreshAllToysScale = [](float multiplier) {
        OnBoard([multiplier](GroundView& board) {
            // The scale is worked out from the base factors and not from the toy's present scale,
            // so repeated calls do not add up: mode 1.0, multiplier 1.2 and ratio 0.5 give 0.6
            // each time.
            const float scale = Toy::modeScale * multiplier * Toy::CurGroundRatio;
            // The list may hold empty entries, which are skipped.
            for (auto& toy : board.toys)
                if (toy) toy->transform()->setLocalScale({scale, scale, scale});
        });
    };
}
