// LevelFlowWiring: the level-flow dialogs' services, answered by the coin display, league and ad logic.
#include "app/LevelFlowWiring.h"

#include "ads/AdLogic.h"
#include "home/FlyCashUI.h"
#include "league/RankLogic.h"
#include "play/dialogs/LevelFlowServices.h"
#include "shell/LogicMng.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace App {

void LevelFlowWiring::Install() {
    LevelFlowServices::GetDisplayCash = [] { return FlyCashUI::CurDisplayCash; };
    LevelFlowServices::SetDisplayCash = [](int cash) { FlyCashUI::CurDisplayCash = cash; };
    LevelFlowServices::WatchRV = [](RewardedAdFrom from) -> Engine::Task<bool> {
        auto ad = LogicMng::Live(&LogicMng::AdLogic);
        if (!ad) co_return false;
        co_return co_await ad->WatchRV(from);
    };
    LevelFlowServices::RankIsGo = [] {
        auto rank = LogicMng::Live(&LogicMng::RankLogic);
        return rank && rank->CurrentStatus == RankActivityStatus::Go;
    };
    // The league page's own close callback arrives with that page; until then it only opens.
    LevelFlowServices::OpenRankGameUI = [](std::function<void()>) { UIHelp::Open(UIName::RankGameUI); };
}

} // namespace App
