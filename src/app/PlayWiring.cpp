// PlayWiring: the level controller's services and the board's hooks.
#include "app/PlayWiring.h"

#include "board/BoardHooks.h"
#include "board/GroundView.h"
#include "board/MatchLogic.h"
#include "board/Toy.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "home/MainUILogic.h"
#include "league/RankLogic.h"
#include "play/GameCtrl.h"
#include "play/GameUI.h"
#include "play/StarCollectWidget.h"
#include "shell/LogicMng.h"

namespace App {
namespace {

/// The open in-level screen, or null.
GameUI* OpenGameUI() { return GameUI::Current(); }

/// Runs `f` on the open in-level screen's board, when there is one.
template <class F>
void OnBoard(F&& f) {
    if (GameUI* ui = OpenGameUI(); ui && ui->groundView) f(*ui->groundView);
}

void InstallServices() {
    GameCtrl::Services& s = GameCtrl::services;
    s.BoardItemEffect = [](ItemType type) {
        OnBoard([type](GroundView& board) {
            if (type == ItemType::Shuffle) board.shuffleToys();
            else if (type == ItemType::Hint) board.findToyMatch();
            else if (type == ItemType::Undo) board.Undo();
        });
    };
    s.ShowFrozen = [] {
        if (GameUI* ui = OpenGameUI()) ui->Frozen();
    };
    s.ShowThaw = [] {
        if (GameUI* ui = OpenGameUI()) ui->Thaw();
    };
    s.ClearBoard = [] { OnBoard([](GroundView& board) { board.clearView(); }); };

    s.RankAddGameScoreLocal = [](int score) {
        if (auto& rank = LogicMng::Instance().RankLogic) rank->RankAddGameScoreLocal(score);
    };
    s.RankUploadScore = [] {
        if (auto& rank = LogicMng::Instance().RankLogic) rank->C2SActivityUpdateScore().Forget();
    };
    s.SetHomeChestCurrent = [](int stars, int level) {
        if (auto& home = LogicMng::Instance().MainUILogic) {
            home->starChestCurStar = stars;
            home->levelChestCurLevel = level;
        }
    };
    s.SetHomeChestTarget = [](int stars, int level) {
        if (auto& home = LogicMng::Instance().MainUILogic) {
            home->starChestTargetStar = stars;
            home->levelChestTargetLevel = level;
        }
    };

    s.GameUIStarsFlying = []() -> std::optional<int> {
        GameUI* ui = OpenGameUI();
        auto* widget = ui ? ui->gameObject()->GetComponentInChildren<StarCollectWidget>(true) : nullptr;
        if (!widget) return std::nullopt;
        return widget->CollectCount;
    };
    s.GameUICongratulate = [] {
        if (GameUI* ui = OpenGameUI()) ui->congratulateComplete();
    };
    s.GameUIReset = [] {
        if (GameUI* ui = OpenGameUI(); ui && ui->anim) ui->anim->Play("GameUIReset");
    };
    s.GameUIRefreshTimer = [] {
        if (GameUI* ui = OpenGameUI()) ui->onGameCountdown();
    };
    s.GameUIPutbackTargetToys = [] {
        if (GameUI* ui = OpenGameUI()) ui->putbackTargetToys();
        else GameCtrl::Instance().gameTimerResume();
    };
    s.GameUIAddOutOfRewardLightnings = [](int count) {
        if (GameUI* ui = OpenGameUI()) Engine::RunOwned(*ui, [ui, count] { ui->AddOutOfRewardLightnings(count).Forget(); });
    };
    s.GameUIResetOutlineHint = [] {
        if (GameUI* ui = OpenGameUI()) ui->resetOutlineHint();
    };
    s.GameUIIsTargetViewMoving = [] {
        GameUI* ui = OpenGameUI();
        return ui && ui->IsTargetViewMoving();
    };
    s.GameUIRefreshAllToysScale = [](float multiplier) {
        OnBoard([multiplier](GroundView& board) {
            const float scale = Toy::modeScale * multiplier * Toy::CurGroundRatio;
            for (auto& toy : board.toys)
                if (toy) toy->transform()->setLocalScale({scale, scale, scale});
        });
    };
}

void InstallBoardHooks() {
    BoardHooks::isGaming = [] { return GameCtrl::Instance().isGaming; };
    BoardHooks::isGamingTouch = [] { return GameCtrl::Instance().isGamingTouch; };
    BoardHooks::setGamingTouch = [](bool on) { GameCtrl::Instance().isGamingTouch = on; };
}

} // namespace

void PlayWiring::Install() {
    InstallServices();
    InstallBoardHooks();
}

} // namespace App
