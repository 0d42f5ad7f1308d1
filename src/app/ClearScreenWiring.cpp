// ClearScreenWiring: the star flight's league check, answered by the league logic.
#include "app/ClearScreenWiring.h"

#include "league/RankLogic.h"
#include "play/dialogs/IClearLeague.h"
#include "shell/LogicMng.h"

namespace App {

namespace {

/// The league logic of the logic owner, when there is one.
class RankClearLeague final : public IClearLeague {
public:
    bool CheckPlayedRank() override {
        auto rank = LogicMng::Live(&LogicMng::RankLogic);
        return rank && rank->CheckPlayedRank();
    }
};

} // namespace

void ClearScreenWiring::Install() {
    static RankClearLeague league;
    ClearLeague::Attach(&league);
}

} // namespace App
