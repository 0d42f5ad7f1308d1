// The screen templates of the versus-match screens.
#pragma once

class VersusScreens {
public:
    /// Registers this subsystem's screen templates.
    static void Register();
};
