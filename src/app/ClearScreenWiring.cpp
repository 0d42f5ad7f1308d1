// ClearScreenWiring: the clear screens' league and video hooks, answered by the league and ad logic.
#include "app/ClearScreenWiring.h"

#include "ads/AdLogic.h"
#include "league/RankLogic.h"
#include "play/LevelClearHooks.h"
#include "shell/LogicMng.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace App {

void ClearScreenWiring::Install() {
    LevelClearHooks::rankStatusIsGo = [] {
        auto rank = LogicMng::Live(&LogicMng::RankLogic);
        return rank && rank->CurrentStatus == RankActivityStatus::Go;
    };
    LevelClearHooks::checkPlayedRank = [] {
        auto rank = LogicMng::Live(&LogicMng::RankLogic);
        return rank && rank->CheckPlayedRank();
    };
    // The league page's own close callback arrives with that page; until then it only opens.
    LevelClearHooks::openRankGameUI = [](std::function<void()>) { UIHelp::Open(UIName::RankGameUI); };
    LevelClearHooks::watchRV = [](RewardedAdFrom from) -> Engine::Task<bool> {
        auto ad = LogicMng::Live(&LogicMng::AdLogic);
        if (!ad) co_return false;
        co_return co_await ad->WatchRV(from);
    };
}

} // namespace App
