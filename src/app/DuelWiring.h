// How the duel controller reaches the booster logic, the booster buttons, the versus event and
// the application signals.
#pragma once

class LogicMng;

namespace App {

class DuelWiring {
public:
    /// Attaches the duel controller as the booster logic's and the duel buttons' duel, hands it the
    /// versus event of this build of the logic owner and subscribes it to the buses; called at
    /// each run of the start sequence (a cloud restore clears the buses and reruns it).
    static void Install(LogicMng& m);
};

} // namespace App
