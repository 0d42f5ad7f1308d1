// FBTracker: activation and "fb_mobile_level_achieved".
#include "analytics/FBTracker.h"

#include <cstdint>

#include "analytics/TrackerSubscription.h"
#include "core/track/AppTrackEvents.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "platform/FacebookPort.h"

namespace {

// Forwards app opens, returns to the foreground and level-ups to the Facebook service. Init starts
// the service before subscribing; the start-up callback activates the app, and later events
// activate it again through ActivateIfReady, which does nothing while the service is not
// initialised. An event that comes too early therefore needs no retry.
Platform::Facebook::IFacebook& Service() { return Platform::Facebook::Instance(); }

void ActivateIfReady() {
    if (Service().IsInitialized()) Service().ActivateApp();
}

} // namespace

void FBTracker::Init() {
    InitFB();
    RegisterEvents();
}

void FBTracker::InitFB() {
    Service().Init([] {
        // Completion of the start-up does not mean success, so the state is tested before
        // activating.
        if (!Service().IsInitialized()) {
            Engine::Debug::Log("Failed to Initialize the Facebook SDK");
            return;
        }
        Service().ActivateApp();
    });
}

void FBTracker::RegisterEvents() {
    constexpr std::string_view name = "FBTracker";
    Tracking::Listen(this, name, TrackEventType::AppOpen, &FBTracker::OnAppOpen);
    Tracking::Listen(this, name, TrackEventType::EnterForeground, &FBTracker::OnEnterForeground);
    Tracking::Listen(this, name, TrackEventType::LevelUp, &FBTracker::OnLevelUp);
}

void FBTracker::OnAppOpen(const TrackEvent&) { ActivateIfReady(); }

void FBTracker::OnEnterForeground(const TrackEvent&) { ActivateIfReady(); }

void FBTracker::OnLevelUp(const TrackEvent&) {
    // The level comes from the player record, not from the event, so the record must hold the new
    // level before LevelUp is triggered.
    Service().LogAppEvent("fb_mobile_level_achieved", std::nullopt,
                          {{"fb_level", static_cast<int64_t>(DataMng::Instance().PlayerData->Level)}});
}

void FBTracker::LogSpendCreditsEvent(const std::string& type, const std::string& param, int cash) {
    Service().LogAppEvent("fb_mobile_spent_credits", static_cast<float>(cash),
                          {{"fb_content_id", type}, {"fb_content_type", param}});
}
