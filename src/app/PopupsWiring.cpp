// PopupsWiring: the queue as the level controller's popups, and the adapters of the landed kinds.
#include "app/PopupsWiring.h"

#include "home/CheckPopupLogic.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/LogicMng.h"

namespace App {

void PopupsWiring::Install(LogicMng& m) {
    // Held weakly: it goes with this build of the owner.
    GameCtrl::Instance().popups = m.CheckPopupLogic;
}

} // namespace App
