// How the level controller, the in-level screen and the board reach each other and the later subsystems.
#pragma once

namespace App {

class PlayWiring {
public:
    /// Fills GameCtrl::services, the board's hooks and the in-level screen's end-of-level calls.
    static void Install();
};

} // namespace App
