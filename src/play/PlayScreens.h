// The screen templates of the in-level screens and the level-flow dialogs.
#pragma once

class PlayScreens {
public:
    /// Registers this subsystem's screen templates.
    static void Register();
};
