// The local ThinkingAnalytics client: every call becomes a line of the analytics event log.
#include "platform/ThinkingAnalyticsPort.h"

#include <cmath>

#include "engine/Singleton.h"

namespace Platform::ThinkingAnalytics {
namespace {

using Json = nlohmann::ordered_json;
constexpr std::string_view Service = "ThinkingAnalytics";

// Owns the one client that Client hands out. It starts as a LocalClient, so calls made before any
// Install already have somewhere to go.
struct Installed : Engine::Singleton<Installed> {
    std::unique_ptr<IClient> client = std::make_unique<LocalClient>();
};

// Builds one entry with its keys in the order name, type, value; ordered_json keeps the order of
// insertion, so the log lines stay comparable.
Json ValueJson(const Property& p) {
    Json j = Json::object();
    j["name"] = p.name;
    std::visit(
        [&j](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // The branches must be `if constexpr`: the visitor is compiled once per alternative,
            // and only the matching branch has to fit V. The final else takes the string list, so
            // a new alternative in Value would land there and be labelled "list".
            if constexpr (std::is_same_v<V, int64_t>) {
                j["type"] = "integer";
                j["value"] = v;
            } else if constexpr (std::is_same_v<V, double>) {
                j["type"] = "number";
                // JSON has no form for NaN or infinity, so these are written as text while the
                // type stays "number".
                if (std::isfinite(v))
                    j["value"] = v;
                else
                    j["value"] = AnalyticsNumberText(v);
            } else if constexpr (std::is_same_v<V, bool>) {
                j["type"] = "flag";
                j["value"] = v;
            } else if constexpr (std::is_same_v<V, std::string>) {
                j["type"] = "text";
                j["value"] = v;
            } else if constexpr (std::is_same_v<V, DateTimeText>) {
                j["type"] = "datetime";
                j["value"] = v.text;
            } else {
                j["type"] = "list";
                j["value"] = v;
            }
        },
        p.value);
    return j;
}

} // namespace

// The reference lasts only until the next Install or Reset, which destroys the client behind it.
// Install needs a non-null client, since this dereferences without a test.
IClient& Client() { return *Installed::Instance().client; }
void Install(std::unique_ptr<IClient> client) { Installed::Instance().client = std::move(client); }
void Reset() { Installed::Instance().client = std::make_unique<LocalClient>(); }

Json ToJson(const Properties& properties) {
    // Starts as an array so that an empty property list is logged as [] and not as null.
    Json list = Json::array();
    for (const Property& p : properties) list.push_back(ValueJson(p));
    return list;
}

void LocalClient::WriteEvent(std::string_view eventName, const Properties& properties, const DateTimeText* time) {
    Properties all = properties;
    if (superProperties) {
        // The event's own value wins over a super property of the same name.
        for (Property& p : superProperties->GetDynamicSuperProperties()) {
            bool present = false;
            for (const Property& own : properties) present = present || own.name == p.name;
            if (!present) all.push_back(std::move(p));
        }
    }
    Json fields = Json::object();
    fields["distinctId"] = distinctId;
    // A null time leaves the key out altogether.
    if (time) fields["eventTime"] = time->text;
    AnalyticsEventLog::Instance().WriteJson(Service, "Track", eventName, ToJson(all), fields);
}

void LocalClient::Track(std::string_view eventName, const Properties& properties) {
    WriteEvent(eventName, properties, nullptr);
}
void LocalClient::Track(std::string_view eventName, const Properties& properties, const DateTimeText& time) {
    WriteEvent(eventName, properties, &time);
}
void LocalClient::UserSet(const Properties& properties) {
    // The braced name and value pair becomes an object, {"distinctId": ...}. User properties go
    // out as given; the super properties are added to events only.
    AnalyticsEventLog::Instance().WriteJson(Service, "UserSet", "", ToJson(properties), Json{{"distinctId", distinctId}});
}
void LocalClient::UserSetOnce(const Properties& properties) {
    AnalyticsEventLog::Instance().WriteJson(Service, "UserSetOnce", "", ToJson(properties),
                                            Json{{"distinctId", distinctId}});
}
void LocalClient::Identify(std::string_view id) {
    // Changes the id first, so every later event and user line carries it; lines already written
    // keep the old one.
    distinctId = std::string(id);
    AnalyticsEventLog::Instance().WriteJson(Service, "Identify", id, Json::array());
}
std::string LocalClient::GetDistinctId() { return distinctId; }
void LocalClient::SetDynamicSuperProperties(std::shared_ptr<IDynamicSuperProperties> provider) {
    superProperties = std::move(provider);
}
void LocalClient::EnableAppEndTracking() {
    appEndEnabled = true;
    AnalyticsEventLog::Instance().WriteJson(Service, "EnableAppEnd", "ta_app_end", Json::array());
}

} // namespace Platform::ThinkingAnalytics
