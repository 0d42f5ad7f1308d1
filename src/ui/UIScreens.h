// The templates of the screen framework's own screens.
#pragma once

class UIScreens {
public:
    /// Registers "UI/NoticeUI", "UI/TipUI", "UI/WaitingUI" and "UI/LoadingUI".
    static void Register();
};
