// RemoteConfigLogic: a second fetch when the attribution values differ from the last fetch's.
#include "shell/RemoteConfigLogic.h"

#include "core/track/TrackEventMng.h"
#include "core/track/TrackEventType.h"
#include "shell/RemoteConfigClient.h"

void RemoteConfigLogic::Init() {
    RemoteConfigClient::Subject s = RemoteConfigClient::ReadSubject();
    isOrganic = s.isOrganic;
    campaign = s.campaign;
    costCentsUSD = s.costCentsUSD;
    RegisterEvents();
}

void RemoteConfigLogic::RegisterEvents() {
    Orvane::Track::TrackEventMng::Instance().AddEventListener(
        TrackEventType::ConversionData, Orvane::Track::TrackEventListener(this, &RemoteConfigLogic::OnConversionData),
        Orvane::Track::TrackEventMng::Priority::Low);
}

void RemoteConfigLogic::OnConversionData(const Orvane::Track::TrackEvent&) {
    // The player statistics (High priority) have stored the new attribution data by now.
    RemoteConfigClient::Subject s = RemoteConfigClient::ReadSubject();
    if (s.isOrganic == isOrganic && s.campaign == campaign && s.costCentsUSD == costCentsUSD) return;
    isOrganic = s.isOrganic;
    campaign = s.campaign;
    costCentsUSD = s.costCentsUSD;
    Refetch().Forget();
}

Engine::Task<void> RemoteConfigLogic::Refetch() {
    ++refetches;
    co_await RemoteConfigClient::Fetch();
}
