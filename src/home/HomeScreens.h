// The screen templates of the home screen, reward and popup screens.
#pragma once

class HomeScreens {
public:
    /// Registers this subsystem's screen templates.
    static void Register();
};
