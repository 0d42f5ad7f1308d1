// PlayWiring: the level controller's league and home services and the board's hooks.
#include "app/PlayWiring.h"

#include "board/BoardHooks.h"
#include "home/MainUILogic.h"
#include "league/RankLogic.h"
#include "pass/GActivityManagerLogic.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/LogicMng.h"

namespace App {
namespace {

void InstallServices() {
    GameCtrl::Services& s = GameCtrl::services;
    s.InitActivityInfo = [] {
        if (auto& scheduler = LogicMng::Instance().GActivityManagerLogic) scheduler->InitActivityInfo();
    };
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
