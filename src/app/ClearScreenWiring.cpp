// ClearScreenWiring: the star flight's league check, answered by the league logic.
#include "app/ClearScreenWiring.h"

#include "league/RankLogic.h"
#include "play/dialogs/LevelClearHooks.h"
#include "shell/LogicMng.h"

namespace App {

void ClearScreenWiring::Install() {
    LevelClearHooks::checkPlayedRank = [] {
        auto rank = LogicMng::Live(&LogicMng::RankLogic);
        return rank && rank->CheckPlayedRank();
    };
}

} // namespace App
