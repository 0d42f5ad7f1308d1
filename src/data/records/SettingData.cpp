// The notification switch: reported to analytics on a real change.
#include "data/records/SettingData.h"

#include "core/track/AppTrackEvents.h"

void SettingData::Notification(bool value) {
    if (value == notification_) return;
    notification_ = value;
    if (IsLoading()) return;
    SetNotificationTrackEvent record;
    record.IsNotification = value;
    record.Trigger();
}
