// ThinkingAnalytics user properties: identifies the device and keeps the player's properties in step.
#pragma once
#include <memory>
#include <string>

#include "core/storage/Storage.h"
#include "core/track/TrackEvent.h"
#include "core/util/Util.h"
#include "engine/Task.h"

class TAPropertyTracker {
public:
    using TrackEvent = Orvane::Track::TrackEvent;

    /// Saved: the attribution data has been handled (never reset).
    class TAPropertyLocalData : public Orvane::Data::Storage {
    public:
        bool IsLogConversionData = false;

        std::string GetName() const override { return "TAPropertyLocalData"; }
        ORVANE_STORAGE(TAPropertyLocalData, IsLogConversionData)
    };

    std::shared_ptr<TAPropertyLocalData> localData = std::make_shared<TAPropertyLocalData>();
    bool isSetTAId = false;

    /// While AppConfig::TAIsLog: loads the saved record and subscribes.
    void Init();
    void RegisterEvents();
    void SetTAId();
    Util::ObjectMap GetPlayerInitProperties() const;

    void OnPlayerInit(const TrackEvent& e);
    void OnAppOpen(const TrackEvent& e);
    void OnIAPBuySucc(const TrackEvent& e);
    /// Handled once per install, after the device is identified; the bus does not wait for it.
    void OnConversionData(const TrackEvent& e);

    /// "channel": the build's store.
    static std::string Channel();
    /// "platform": the engine's name of the runtime platform.
    static std::string PlatformName();

private:
    Engine::Task<void> LogConversionData(bool isConversionRecord, std::string type, std::string data);
};
