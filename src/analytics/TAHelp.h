// Everything sent to the ThinkingAnalytics client passes here: maps are cleaned of absent values,
// logged in debug builds and handed to the client's default instance.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/storage/Storage.h"
#include "core/time/DateTime.h"
#include "core/util/Util.h"
#include "engine/Task.h"
#include "platform/ThinkingAnalyticsPort.h"

/// The helper's saved record: the country code of the geolocation lookup ("" until one answered).
class TAData : public Orvane::Data::Storage {
public:
    std::string CountryCode;

    std::string GetName() const override { return "TAData"; }
    ORVANE_STORAGE(TAData, CountryCode)
};

class TAHelp {
public:
    using ObjectMap = Util::ObjectMap;

    static void Track(std::string_view eventName, const ObjectMap& properties);
    /// Sent with `time` as the event's time.
    static void Track(std::string_view eventName, const ObjectMap& properties, const Orvane::DateTime& time);
    static void UserSet(const ObjectMap& properties);
    static void UserSetOnce(const ObjectMap& properties);
    static bool IsValidEvent(std::string_view eventName);
    /// Starts the country lookup unless a code is stored, and returns at once.
    static void FetchCountryCode();
    /// The saved record, loaded on first use.
    static TAData& Data();

    /// The client's form of a cleaned map; a value of a type the client has no form for is left out
    /// with an error logged.
    static Platform::ThinkingAnalytics::Properties ToProperties(const ObjectMap& cleaned);
    static std::string DateTimeText(const Orvane::DateTime& time);

private:
    static Engine::Task<void> LookUpCountryCode();
};

/// The super properties of every event, captured when built.
class DynamicSuperProp : public Platform::ThinkingAnalytics::IDynamicSuperProperties {
public:
    int Version = 0;
    std::vector<std::string> ABTests;
    int LevelId = 0;

    Platform::ThinkingAnalytics::Properties GetDynamicSuperProperties() override;
};
