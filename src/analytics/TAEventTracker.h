// ThinkingAnalytics events from the tracking bus, and the super properties every event carries.
#pragma once
#include <optional>

#include "core/track/TrackEvent.h"
#include "core/util/Util.h"

class TAEventTracker {
public:
    using TrackEvent = Orvane::Track::TrackEvent;
    using ObjectMap = Util::ObjectMap;

    ObjectMap onPKLevelStartProperties;
    std::optional<ObjectMap> shopParams, limitedSaleParams, removeAdParams;
    std::optional<ObjectMap> simpleShopParams;
    std::optional<ObjectMap> buySuccParams;
    std::optional<ObjectMap> dailyRewardParams;
    std::optional<ObjectMap> piggyBankParams;
    bool isSetSuperProp = false;
    bool isOrganic = true;
    ObjectMap levelStartProperties;

    /// While AppConfig::TAIsLog: reads the organic flag and subscribes.
    void Init();
    void RegisterEvents();

    /// Once per run: the super properties, then the automatic app-end event.
    void SetSuperProp();
    /// Registers a new provider with the values of this moment.
    void UpdateSuperProp();

    void OnAppOpen(const TrackEvent& e);
    void OnPlayerInit(const TrackEvent& e);
    void OnRemoteConfigFetchDone(const TrackEvent& e);
};
