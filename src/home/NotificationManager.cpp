// NotificationManager: counted and logged calls.
#include "home/NotificationManager.h"

#include "engine/Debug.h"

void NotificationManager::UnregisterAllNotifications() {
    ++unregisterCount;
    Engine::Debug::Log("NotificationManager UnregisterAllNotifications");
}

void NotificationManager::RegisterNotifications() {
    ++registerCount;
    Engine::Debug::Log("NotificationManager RegisterNotifications");
}

void NotificationManager::RegisterForNotifications() { Engine::Debug::Log("NotificationManager RegisterForNotifications"); }
