// The notification opt-in (least form: what start-up needs of it).
#pragma once

class TurnOnNotificationLogic {
public:
    /// Registers for notifications.
    void Init();
};
