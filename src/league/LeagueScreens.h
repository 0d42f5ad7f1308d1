// The screen templates of the versus-event and league screens.
#pragma once

class LeagueScreens {
public:
    /// Registers this subsystem's screen templates.
    static void Register();
};
