// RewardsWiring: the coin display of the screen facade.
#include "app/RewardsWiring.h"

#include "home/MainUILogic.h"
#include "shell/LogicMng.h"
#include "ui/ICashDisplay.h"

namespace App {

void RewardsWiring::Install(LogicMng& m) {
    // The logic of the build before detaches itself as it goes.
    CashDisplay::Attach(m.MainUILogic.get());
}

} // namespace App
