// Local notifications (least form: the calls start-up makes, counted and logged; nothing is scheduled).
#pragma once

class NotificationManager {
public:
    /// Cancels every scheduled local notification.
    static void UnregisterAllNotifications();
    /// Schedules the reminders afresh.
    static void RegisterNotifications();
    /// Asks the platform for notification rights.
    static void RegisterForNotifications();

    static inline int unregisterCount = 0;
    static inline int registerCount = 0;
};
