// DuelWiring: the duel controller's seams and bus subscriptions.
#include "app/DuelWiring.h"

#include "board/IHintDuel.h"
#include "league/PKActivityLogic.h"
#include "shell/LogicMng.h"
#include "versus/IDuelBoosterHost.h"
#include "versus/PKGameCtrl.h"
#include "versus/PKGameUI.h"
#include "versus/PKGroundView.h"
#include "versus/PKOperatePlayer.h"

namespace App {

// The controller is a single instance that outlives a rerun, so each call overwrites its event,
// screen and replay. The event has to be taken from the current m, which keeps owning it.
void DuelWiring::Install(LogicMng& m) {
    auto& duel = PKGameCtrl::Instance();
    HintDuel::Attach(&duel);
    DuelBoosterHost::Attach(&duel);
    duel.versusEvent = m.PKActivityLogic.get();
    duel.RegisterEvents();
    duel.screen = std::make_shared<PKGameUIScreen>();
    duel.hasTemplate = PKGroundView::HasToyTemplate;
    // The replay works on the duel's own otherMatchLogic and clock, so both follow the same time.
    duel.replay = std::make_shared<PKOperatePlayer>(duel.otherMatchLogic, std::make_shared<PKGameUIReplayBoard>(),
                                                    duel.SharedClock());
}

} // namespace App
