// How the screen facade reaches the coin display, and (as they land) the lives dialogs.
#pragma once

class LogicMng;

namespace App {

class RewardsWiring {
public:
    /// Attaches the home logic of this build of the logic owner as the coin display; called at
    /// each build, after the home logic is made. The flying-coins screen and the purchase-result
    /// dialog attach themselves while enabled.
    static void Install(LogicMng& m);
};

} // namespace App
