// What the settings screen asks of the notification opt-in, which lives in a later folder.
#pragma once
#include "core/util/SeamLink.h"

class ISettingNotifications {
public:
    virtual ~ISettingNotifications() = default;
    /// The player switched notifications on in the settings.
    virtual void OpenSettingNotification() = 0;
};

/// Without a provider switching notifications on only saves the setting.
using SettingNotifications = SeamLink<ISettingNotifications>;
