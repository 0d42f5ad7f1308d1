// The screen templates of the battle-pass screens.
#pragma once

class PassScreens {
public:
    /// Registers this subsystem's screen templates.
    static void Register();
};
