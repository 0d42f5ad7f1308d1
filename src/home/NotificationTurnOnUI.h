// The prompt that asks to switch notifications on again, and the guide to the system settings.
#pragma once
#include "ui/BaseUI.h"

namespace Engine {
class Button;
}

class NotificationTurnOnUI : public Orvane::UI::BaseUI {
public:
    Engine::Button* CloseBtn = nullptr;
    /// Switches notifications on (with the guide where the system permission is off).
    Engine::Button* SureBtn = nullptr;

    void Init(BaseEventParams* data) override;
    void OnSure();

    /// Registers "UI/NotificationTurnOnUI".
    static void RegisterTemplate();
};

class NotificationGuideUI : public Orvane::UI::BaseUI {
public:
    Engine::Button* CloseBtn = nullptr;
    /// Opens the system's notification settings, then closes.
    Engine::Button* ContinueBtn = nullptr;

    void Init(BaseEventParams* data) override;

    /// Registers "UI/NotificationGuideUI".
    static void RegisterTemplate();
};
