// The device's local notifications, and a local stand-in that keeps the schedule, logs each call and
// can be made to fail a call; plus the bridge to the system's notification permission.
#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

/// A wall-clock time of the device's zone.
struct LocalFireTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    bool operator==(const LocalFireTime&) const = default;
    /// "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    LocalFireTime fireTime;
    std::string channel;
};

struct ScheduledNotification {
    int id = 0;
    LocalNotification notification;
};

class INotificationService {
public:
    virtual ~INotificationService() = default;
    /// Registers (or updates) a channel; false when the platform refused.
    virtual bool RegisterChannel(const NotificationChannel& channel) = 0;
    /// Schedules under `id`, replacing one of the same id; false when refused.
    virtual bool Schedule(const LocalNotification& notification, int id) = 0;
    /// Schedules under an id the service assigns and returns it; -1 when refused.
    virtual int Schedule(const LocalNotification& notification) = 0;
    /// Cancels every scheduled notification of the app.
    virtual bool CancelAll() = 0;
    /// Removes the app's notifications on display.
    virtual bool ClearDisplayed() = 0;
};

/// The notification service the game talks to: a LocalNotificationService unless another is installed.
class NotificationService {
public:
    static INotificationService& Instance();
    static void Install(std::unique_ptr<INotificationService> service);
    static void Reset();
};

/// Keeps the channels and the schedule in memory and logs each call ("LocalNotifications ...").
/// A call named in `failing` ("RegisterChannel", "Schedule", "CancelAll", "ClearDisplayed") is
/// refused, logged as an error, and changes nothing.
class LocalNotificationService : public INotificationService {
public:
    bool RegisterChannel(const NotificationChannel& channel) override;
    bool Schedule(const LocalNotification& notification, int id) override;
    int Schedule(const LocalNotification& notification) override;
    bool CancelAll() override;
    bool ClearDisplayed() override;

    std::set<std::string> failing;
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    /// The schedule in the order it was made.
    const std::vector<ScheduledNotification>& Scheduled() const { return scheduled_; }
    const ScheduledNotification* Find(int id) const;

private:
    bool Refused(const std::string& call);
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
    /// Assigned ids stay clear of the game's explicit ones.
    int nextAssignedId_ = 1'000'000;
};

} // namespace Platform

namespace Orvane {

/// The system's notification permission on this platform: always granted, nothing to ask or open.
class Notification {
public:
    static void Register() {}
    static bool IsEnabled() { return true; }
    static void OpenSystemSetting() {}
};

} // namespace Orvane
