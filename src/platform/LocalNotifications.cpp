// LocalNotifications: the installed service and the in-memory local stand-in.
#include "platform/LocalNotifications.h"

#include <algorithm>
#include <cstdio>

#include "engine/Debug.h"
#include "engine/Singleton.h"

namespace Platform {

std::string LocalFireTime::ToString() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

namespace {
struct Installed : Engine::Singleton<Installed> {
    std::unique_ptr<INotificationService> service = std::make_unique<LocalNotificationService>();
};
} // namespace

INotificationService& NotificationService::Instance() { return *Installed::Instance().service; }
void NotificationService::Install(std::unique_ptr<INotificationService> service) {
    Installed::Instance().service = std::move(service);
}
void NotificationService::Reset() { Installed::ResetInstance(); }

bool LocalNotificationService::Refused(const std::string& call) {
    if (!failing.count(call)) return false;
    Engine::Debug::LogError("LocalNotifications " + call + " failed");
    return true;
}

bool LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
    if (Refused("RegisterChannel")) return false;
    Engine::Debug::Log("LocalNotifications RegisterChannel " + channel.id);
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
    if (it != channels_.end()) *it = channel;
    else channels_.push_back(channel);
    return true;
}

bool LocalNotificationService::Schedule(const LocalNotification& notification, int id) {
    if (Refused("Schedule")) return false;
    Engine::Debug::Log("LocalNotifications Schedule " + std::to_string(id) + " at " + notification.fireTime.ToString() +
                       ": " + notification.text);
    std::erase_if(scheduled_, [id](const auto& s) { return s.id == id; });
    scheduled_.push_back({id, notification});
    return true;
}

int LocalNotificationService::Schedule(const LocalNotification& notification) {
    if (failing.count("Schedule")) {
        Refused("Schedule");
        return -1;
    }
    const int id = nextAssignedId_++;
    Schedule(notification, id);
    return id;
}

bool LocalNotificationService::CancelAll() {
    if (Refused("CancelAll")) return false;
    Engine::Debug::Log("LocalNotifications CancelAll");
    scheduled_.clear();
    return true;
}

bool LocalNotificationService::ClearDisplayed() {
    if (Refused("ClearDisplayed")) return false;
    Engine::Debug::Log("LocalNotifications ClearDisplayed");
    return true;
}

const ScheduledNotification* LocalNotificationService::Find(int id) const {
    auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [id](const auto& s) { return s.id == id; });
    return it == scheduled_.end() ? nullptr : &*it;
}

} // namespace Platform
