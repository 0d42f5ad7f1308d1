// TurnOnNotificationLogic: the notification opt-in.
#include "home/TurnOnNotificationLogic.h"

#include "home/NotificationManager.h"

void TurnOnNotificationLogic::Init() {
    NotificationManager::RegisterForNotifications();
}
