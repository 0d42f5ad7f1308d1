// The notification opt-in (least form: registration; its prompt is never due yet).
#pragma once

class TurnOnNotificationLogic {
public:
    /// Registers for notifications.
    void Init();
    /// The turn-on prompt is due.
    bool IsNeedToShow() const { return false; }
    /// Opens the turn-on prompt.
    void Show() {}
};
