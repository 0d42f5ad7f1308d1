// The remote-configuration logic: fetches again when the player's attribution data changes.
#pragma once
#include <optional>
#include <string>

#include "core/track/TrackEvent.h"
#include "engine/Task.h"

class RemoteConfigLogic {
public:
    bool isOrganic = true;
    std::optional<std::string> campaign;
    float costCentsUSD = 0;
    /// Fetches this logic started (for tests and the log).
    int refetches = 0;

    /// Copies the attribution values and listens for new attribution data.
    void Init();
    void RegisterEvents();
    void OnConversionData(const Orvane::Track::TrackEvent& record);

private:
    Engine::Task<void> Refetch();
};
