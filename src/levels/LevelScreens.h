// The screen templates of the level-data screens.
#pragma once

class LevelScreens {
public:
    /// Registers this subsystem's screen templates.
    static void Register();
};
