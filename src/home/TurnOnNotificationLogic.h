// The notification opt-in: the permission sync, and the prompt that asks players who switched
// notifications off to switch them on again.
#pragma once
#include <memory>

#include "core/track/TrackEvent.h"
#include "data/screens/ISettingNotifications.h"

class YarvTimer;

class TurnOnNotificationLogic : public ISettingNotifications {
public:
    TurnOnNotificationLogic() = default;
    ~TurnOnNotificationLogic() override;
    TurnOnNotificationLogic(const TurnOnNotificationLogic&) = delete;
    TurnOnNotificationLogic& operator=(const TurnOnNotificationLogic&) = delete;

    /// Listens for the return to the foreground, registers, and syncs the permission after 60 s.
    void Init();
    void RegisterForNotification();
    /// Switches the setting off when the system permission is off.
    void UpdateSettingNotification();
    /// Registered, switched off, and the last prompt at least 3 days ago.
    bool IsNeedToShow() const;
    /// Opens the prompt and records when.
    void Show();
    bool IsNeedToShowNotificationGuideUI() const;
    /// Switches notifications on (and saves); on a store whose permission is off, opens the guide.
    void OpenSettingNotification() override;

    void OnEnterForeground(const Orvane::Track::TrackEvent& event);

private:
    std::shared_ptr<YarvTimer> syncTimer;
    bool listening = false;
};
