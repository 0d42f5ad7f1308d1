// How the level controller, the in-level screen and the board reach each other and the later subsystems.
#pragma once

namespace App {

class PlayWiring {
public:
    /// Fills the board's hooks. The level controller's league and home are attached by the logic
    /// owner as it creates them (LogicWiring); the in-level screen and the tutorial attach themselves.
    static void Install();
};

} // namespace App
