// How the level controller, the in-level screen and the board reach each other and the later subsystems.
#pragma once

namespace App {

class PlayWiring {
public:
    /// Fills GameCtrl::services and the board's hooks (the in-level screen binds its own level calls).
    static void Install();
};

} // namespace App
