// The screen templates of the shop screens.
#pragma once

class ShopScreens {
public:
    /// Registers this subsystem's screen templates.
    static void Register();
};
