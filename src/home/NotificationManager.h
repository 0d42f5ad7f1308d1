// Local notifications: the play reminder, the day reminders and the full-lives notice, scheduled
// while the game is away and cancelled when it returns.
#pragma once
#include <string>
#include <vector>

#include "core/time/DateTime.h"

class NotificationManager {
public:
    static constexpr int RemindPlayNotificationID = 10000;
    static constexpr int RemindDailyBonusNotificationID = 20000;
    static constexpr int RemindHintNotificationID = 30000;
    static constexpr int RemindRewardNotificationID = 40000;
    /// The day offsets of the day reminders, in scheduling order.
    static constexpr int DayOffsets[] = {1, 2, 3, 4, 5, 7, 10, 15, 20, 30};

    static inline const std::vector<std::string> PlayTexts = {
        "Need a break? Just start the game!", "Need a cheer-up? Get an all-day charge!",
        "Keep your mind sharp with Tessaly!"};
    static inline const std::vector<std::string> DayTexts = {
        "Need a break? Just start the game!", "Need a cheer-up? Get an all-day charge!",
        "Keep your mind sharp with Tessaly!", "Big and sweet rewards awaits you! Collect coins right now!",
        "Gift only for you! Now get it!", "You\u2019re lucky. A daily gift awaits!"};
    static inline const std::string FullLivesText = "Your lives are full! It's time to play!";

    /// Every id scheduled, in order (kept, never read).
    static inline std::vector<int> notificationIds;
    /// Picks a text index below `count`; none: the engine's random source.
    using Chooser = int (*)(int count);
    static inline Chooser chooser = nullptr;

    /// Cancels every scheduled notification of the app.
    static void UnregisterAllNotifications();
    /// Registers the channel, then (with the setting on) the play reminder, the day reminders and
    /// the full-lives notice.
    static void RegisterNotifications();
    /// Removes the notifications on display.
    static void ClearNotifications();
    static void PrintNotification();

    /// When the play reminder leaving at local time `now` fires.
    static Orvane::DateTime PlayReminderTime(Orvane::DateTime now);

    static inline int unregisterCount = 0;
    static inline int registerCount = 0;

private:
    static void RegisterChannel();
    static void RegisterWordNotification();
    static void RegisterDayNotification(int day);
    static void RegisterFullLifeNotification();
};
