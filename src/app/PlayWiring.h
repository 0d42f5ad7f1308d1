// How the level controller, the in-level screen and the board reach each other and the later subsystems.
#pragma once

namespace App {

class PlayWiring {
public:
    /// Makes a fresh board host and attaches it; called at each build of the logic owner, which also
    /// attaches the level controller's league and home. The in-level screen and the tutorial attach
    /// themselves.
    static void Install();
};

} // namespace App
