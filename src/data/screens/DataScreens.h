// The screen templates of the settings, sign-in, cloud-save and profile screens.
#pragma once

class DataScreens {
public:
    /// Registers this subsystem's screen templates.
    static void Register();
};
