// TurnOnNotificationLogic: the permission sync and the turn-on prompt rule.
#include "home/TurnOnNotificationLogic.h"

#include "core/flow/YarvTimer.h"
#include "core/time/DateTimeUtil.h"
#include "core/track/TrackEventMng.h"
#include "core/track/TrackEventType.h"
#include "core/util/Util.h"
#include "data/records/DataMng.h"
#include "platform/LocalNotifications.h"
#include "shell/GameConfig.h"
#include "ui/UIHelp.h"

namespace {
using Orvane::Track::TrackEventListener;
using Orvane::Track::TrackEventMng;
} // namespace

// Keeps the saved notification setting in step with the system permission and decides when to
// prompt the player. Init hooks this object up in three places: the foreground event, a one-shot
// timer and the settings attachment. The destructor undoes all three, because the timer callback
// and the listener hold a plain pointer to this object. The event manager is only touched if it
// still exists, so teardown does not create it again.
TurnOnNotificationLogic::~TurnOnNotificationLogic() {
    SettingNotifications::Detach(this);
    if (syncTimer) syncTimer->Cancel();
    if (listening && TrackEventMng::HasInstance())
        TrackEventMng::Instance().RemoveEventListener(Orvane::Track::TrackEventType::EnterForeground,
                                                      TrackEventListener(this, &TurnOnNotificationLogic::OnEnterForeground));
}

void TurnOnNotificationLogic::Init() {
    // A repeated Init keeps the one listener, while registration and the timer below run again.
    if (!listening) {
        TrackEventMng::Instance().AddEventListener(Orvane::Track::TrackEventType::EnterForeground,
                                                   TrackEventListener(this, &TurnOnNotificationLogic::OnEnterForeground),
                                                   TrackEventMng::Priority::Low);
        listening = true;
    }
    RegisterForNotification();
    // Drops a timer still pending from an earlier Init, so only the newest one fires.
    if (syncTimer) syncTimer->Cancel();
    syncTimer = YarvTimer::RegisterOnceTime(60.0f, [this] { UpdateSettingNotification(); });
    SettingNotifications::Attach(this);
}

void TurnOnNotificationLogic::OnEnterForeground(const Orvane::Track::TrackEvent&) { UpdateSettingNotification(); }

void TurnOnNotificationLogic::RegisterForNotification() {
    Orvane::Notification::Register();
    auto other = DataMng::Instance().OtherData;
    // Records that registration was requested, not that permission was granted. IsNeedToShow stays
    // false until this is set.
    other->IsRegisterNotification = true;
    other->Save();
}

void TurnOnNotificationLogic::UpdateSettingNotification() {
    // The sync works one way: a granted permission leaves the setting alone, so a player who
    // switched notifications off keeps that choice.
    if (Orvane::Notification::IsEnabled()) return;
    auto setting = DataMng::Instance().SettingData;
    setting->Notification(false);
    setting->Save();
}

bool TurnOnNotificationLogic::IsNeedToShow() const {
    auto& data = DataMng::Instance();
    if (!data.OtherData->IsRegisterNotification || data.SettingData->Notification()) return false;
    const int64_t since = DateTimeUtil::GetTimeStamp(DateTimeUtil::Now()) -
                          DateTimeUtil::GetTimeStamp(data.OtherData->TurnNotificationTipTime);
    // Inclusive: the prompt is due again at exactly the interval.
    return since >= GameConfig::TurnOnNotificationInterval;
}

void TurnOnNotificationLogic::Show() {
    UIHelp::Open("NotificationTurnOnUI");
    auto other = DataMng::Instance().OtherData;
    // Stamped on opening, whatever the player answers, so dismissing the prompt also starts a new
    // waiting interval.
    other->TurnNotificationTipTime = DateTimeUtil::Now();
    other->Save();
}

bool TurnOnNotificationLogic::IsNeedToShowNotificationGuideUI() const {
    return Util::GetIapProvider() == IapProvider::Apple && !Orvane::Notification::IsEnabled();
}

// The setting goes on even if the system permission is off; UpdateSettingNotification switches it
// off again at the next sync if that has not changed.
void TurnOnNotificationLogic::OpenSettingNotification() {
    auto setting = DataMng::Instance().SettingData;
    setting->Notification(true);
    // Saved at once: a prompt answered just before the app closes keeps its answer.
    setting->Save();
    // The guide is only for the Apple provider with the permission off; in other cases the saved
    // setting is all that is needed.
    if (Util::GetIapProvider() != IapProvider::Apple || Orvane::Notification::IsEnabled()) return;
    if (!DataMng::Instance().OtherData->IsRegisterNotification) RegisterForNotification();
    UIHelp::Open("NotificationGuideUI");
}
