// NotificationManager: the schedule handed to the platform's notification service.
#include "home/NotificationManager.h"

#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "platform/LocalNotifications.h"
#include "shell/AppConfig.h"
#include "shell/GameStart.h"

namespace {

using Orvane::DateTime;

// Schedules the game's local notifications: a play reminder, a series of day reminders and a
// notice for full lives. RegisterNotifications is the entry point; it registers the channel first
// and stops there unless the game has started. Each Register step then checks the player's
// setting, works out a local fire time and hands the text to the platform service. Ids that were
// accepted are collected in notificationIds.
Platform::LocalFireTime FireTime(const DateTime& local) {
    return {local.Year(), local.Month(), local.Day(), local.Hour(), local.Minute(), local.Second()};
}

// The chooser, when set, replaces the random pick. An index out of range falls back to 0, so the
// list must hold at least one text.
const std::string& Pick(const std::vector<std::string>& texts) {
    const int count = static_cast<int>(texts.size());
    int i = NotificationManager::chooser ? NotificationManager::chooser(count) : Engine::Random::Range(0, count);
    if (i < 0 || i >= count) i = 0;
    return texts[static_cast<size_t>(i)];
}

Platform::LocalNotification Make(const std::string& text, const DateTime& local) {
    return {std::string(AppConfig::AppFullName), text, "icon_s", "icon_l", FireTime(local), "default"};
}

// Missing settings count as switched off, so nothing is scheduled without them.
bool NotificationsOn() {
    auto& data = DataMng::Instance();
    return data.SettingData && data.SettingData->Notification();
}

// The caller picks the id, and it is remembered only if the service accepted the notification.
void ScheduleWithId(const std::string& text, const DateTime& local, int id) {
    if (Platform::NotificationService::Instance().Schedule(Make(text, local), id))
        NotificationManager::notificationIds.push_back(id);
    else Engine::Debug::LogError("NotificationManager: notification " + std::to_string(id) + " not scheduled");
}

} // namespace

void NotificationManager::UnregisterAllNotifications() {
    ++unregisterCount;
    Engine::Debug::Log("NotificationManager UnregisterAllNotifications");
    if (!Platform::NotificationService::Instance().CancelAll())
        Engine::Debug::LogError("NotificationManager: cancelling the notifications failed");
}

void NotificationManager::RegisterNotifications() {
    ++registerCount;
    Engine::Debug::Log("NotificationManager RegisterNotifications");
    // Comes before the start check, so the channel is registered even when nothing gets scheduled.
    RegisterChannel();
    // A start that stopped early has not read the records; the schedule would rewrite them.
    if (!GameStart::IsStarted) return;
    RegisterWordNotification();
    for (int day : DayOffsets) RegisterDayNotification(day);
    RegisterFullLifeNotification();
}

void NotificationManager::ClearNotifications() {
    Engine::Debug::Log("ClearNotifications");
    Platform::NotificationService::Instance().ClearDisplayed();
}

void NotificationManager::PrintNotification() { Engine::Debug::Log("PrintNotification"); }

void NotificationManager::RegisterChannel() {
    if (!Platform::NotificationService::Instance().RegisterChannel(
            {"default", "Default Channel", "Generic notifications", 3}))
        Engine::Debug::LogError("NotificationManager: the notification channel was not registered");
}

// Picks the next of two daily times, 12:30 and 19:30. At 09:00 it gives 12:30 today, at 15:00 it
// gives 19:30 today, and at 21:00 it gives 12:30 tomorrow.
DateTime NotificationManager::PlayReminderTime(DateTime now) {
    // Drops the fraction of a second, so the comparisons below work on whole seconds.
    now = now.AddTicks(-(now.Ticks() % Orvane::TimeSpan::TicksPerSecond));
    const DateTime a = now.Date().AddMinutes(12 * 60 + 30);
    const DateTime b = now.Date().AddMinutes(19 * 60 + 30);
    if (now < a) return a;
    if (now > a && now < b) return b;
    return a.AddDays(1);
}

void NotificationManager::RegisterWordNotification() {
    if (!NotificationsOn()) return;
    DateTime fire = PlayReminderTime(DateTimeUtil::Now());
    // Debug builds fire five minutes from now, so the reminder can be seen without waiting for its
    // hour.
    if (AppConfig::IsDebug()) fire = DateTimeUtil::UtcNow().AddMinutes(5).ToLocalTime();
    Engine::Debug::Log("RegisterWordNotification " + fire.ToString("yyyy-MM-dd HH:mm:ss"));
    ScheduleWithId(Pick(PlayTexts), fire, RemindDailyBonusNotificationID);
}

void NotificationManager::RegisterDayNotification(int day) {
    if (!NotificationsOn()) return;
    const DateTime start = GameStart::GameStartTime;
    // Repeats the clock time at which this session started: a start at 08:15 gives 495 minutes, so
    // day 3 fires at 08:15 three days from today.
    const DateTime fire = DateTimeUtil::Now().Date().AddDays(day).AddMinutes(start.Hour() * 60 + start.Minute());
    // Each day needs its own id; an offset of 0 would take the id of the play reminder.
    ScheduleWithId(Pick(DayTexts), fire, RemindDailyBonusNotificationID + day);
}

void NotificationManager::RegisterFullLifeNotification() {
    if (!NotificationsOn()) return;
    auto player = DataMng::Instance().PlayerData;
    const int seconds = player ? player->getRecoverFullLifeTimeLeft() : 0;
    // Lives already full, or no player record, means there is nothing to announce.
    if (seconds <= 0) return;
    // Counted on the universal clock, so a change of summer time on the way does not shift it.
    const DateTime fire = DateTimeUtil::UtcNow().AddSeconds(seconds).ToLocalTime();
    // Here the service chooses the id; a negative one means failure, while 0 is valid.
    const int id = Platform::NotificationService::Instance().Schedule(Make(FullLivesText, fire));
    if (id >= 0) notificationIds.push_back(id);
    else Engine::Debug::LogError("NotificationManager: the full-lives notice was not scheduled");
}
