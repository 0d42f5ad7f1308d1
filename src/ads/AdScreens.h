// The screen templates of the ad and tracking-consent screens.
#pragma once

class AdScreens {
public:
    /// Registers this subsystem's screen templates.
    static void Register();
};
