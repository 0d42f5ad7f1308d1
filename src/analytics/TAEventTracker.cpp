// TAEventTracker: super properties and the first-start event.
#include "analytics/TAEventTracker.h"

#include <memory>

#include "analytics/FirebaseSDK.h"
#include "analytics/TAHelp.h"
#include "analytics/TrackerSubscription.h"
#include "core/track/AppTrackEvents.h"
#include "core/track/TrackHelper.h"
#include "data/records/DataMng.h"
#include "shell/AppConfig.h"

void TAEventTracker::Init() {
    if (!AppConfig::TAIsLog) return;
    isOrganic = DataMng::Instance().OtherData->IsOrganic;
    RegisterEvents();
}

void TAEventTracker::RegisterEvents() {
    constexpr std::string_view name = "TAEventTracker";
    using T = TAEventTracker;
    Tracking::Listen(this, name, TrackEventType::AppOpen, &T::OnAppOpen);
    Tracking::Listen(this, name, TrackEventType::PlayerInit, &T::OnPlayerInit);
    Tracking::Listen(this, name, TrackEventType::RemoteConfigFetchDone, &T::OnRemoteConfigFetchDone);
}

void TAEventTracker::SetSuperProp() {
    if (isSetSuperProp) return;
    isSetSuperProp = true;
    UpdateSuperProp();
    if (TAHelp::IsValidEvent("ta_app_end")) Platform::ThinkingAnalytics::Client().EnableAppEndTracking();
}

void TAEventTracker::UpdateSuperProp() {
    auto prop = std::make_shared<DynamicSuperProp>();
    prop->Version = AppConfig::Version;
    prop->ABTests = FirebaseSDK::Instance().GetABTestGroups();
    prop->LevelId = TrackHelper::GetPlayerLevel();
    std::string groups;
    for (const std::string& g : prop->ABTests) groups += (groups.empty() ? "" : ",") + g;
    Engine::Debug::Log("TAEventTracker SetSuperProp abTestGroups: " + groups);
    Platform::ThinkingAnalytics::Client().SetDynamicSuperProperties(std::move(prop));
}

void TAEventTracker::OnAppOpen(const TrackEvent&) { SetSuperProp(); }

void TAEventTracker::OnRemoteConfigFetchDone(const TrackEvent&) {
    const bool organic = DataMng::Instance().OtherData->IsOrganic;
    if (organic == isOrganic) return;
    isOrganic = organic;
    UpdateSuperProp();
}

void TAEventTracker::OnPlayerInit(const TrackEvent& e) {
    SetSuperProp();
    TAHelp::Track("app_install", {}, DataMng::Instance().PlayerData->FirstAccessTime);
    if (!Tracking::RecordAs<PlayerInitTrackEvent>(e, "OnPlayerInit Error Type:")) return;
}
