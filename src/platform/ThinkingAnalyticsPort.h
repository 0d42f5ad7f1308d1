// The ThinkingAnalytics client as the game calls it (its default instance), and a local stand-in that
// writes each call to the analytics event log with the super properties the client would add.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/AnalyticsEventLog.h"

namespace Platform::ThinkingAnalytics {

/// A date-time as the client sends it: "yyyy-MM-dd HH:mm:ss.fff".
struct DateTimeText {
    std::string text;
    bool operator==(const DateTimeText&) const = default;
};

/// One property value; its type travels with it.
using Value = std::variant<int64_t, double, bool, std::string, DateTimeText, std::vector<std::string>>;

struct Property {
    std::string name;
    Value value;
};
/// Properties in the order the caller gave them.
using Properties = std::vector<Property>;

/// Asked for its map each time an event is sent; the map is added to the event.
class IDynamicSuperProperties {
public:
    virtual ~IDynamicSuperProperties() = default;
    virtual Properties GetDynamicSuperProperties() = 0;
};

class IClient {
public:
    virtual ~IClient() = default;
    virtual void Track(std::string_view eventName, const Properties& properties) = 0;
    virtual void Track(std::string_view eventName, const Properties& properties, const DateTimeText& time) = 0;
    /// Overwrites the user properties given.
    virtual void UserSet(const Properties& properties) = 0;
    /// Sets only the user properties not set before.
    virtual void UserSetOnce(const Properties& properties) = 0;
    virtual void Identify(std::string_view distinctId) = 0;
    virtual std::string GetDistinctId() = 0;
    /// Replaces the provider; null removes it.
    virtual void SetDynamicSuperProperties(std::shared_ptr<IDynamicSuperProperties> provider) = 0;
    virtual void EnableAppEndTracking() = 0;
};

/// The client the game talks to: a LocalClient unless another one is installed.
IClient& Client();
void Install(std::unique_ptr<IClient> client);
void Reset();

/// The log's form of a property list: [{"name","type","value"}], types "integer", "number", "flag",
/// "text", "datetime", "list".
nlohmann::ordered_json ToJson(const Properties& properties);

/// Writes lines of service "ThinkingAnalytics": "Track" (name: the event; the event's properties,
/// then the super properties it lacks; "distinctId", and "eventTime" when given), "UserSet",
/// "UserSetOnce", "Identify" (name: the id), "EnableAppEnd". It reads no project settings.
class LocalClient : public IClient {
public:
    /// The id the client makes for a device before any identify.
    std::string distinctId = "local-device";
    std::shared_ptr<IDynamicSuperProperties> superProperties;
    bool appEndEnabled = false;

    void Track(std::string_view eventName, const Properties& properties) override;
    void Track(std::string_view eventName, const Properties& properties, const DateTimeText& time) override;
    void UserSet(const Properties& properties) override;
    void UserSetOnce(const Properties& properties) override;
    void Identify(std::string_view id) override;
    std::string GetDistinctId() override;
    void SetDynamicSuperProperties(std::shared_ptr<IDynamicSuperProperties> provider) override;
    void EnableAppEndTracking() override;

private:
    void WriteEvent(std::string_view eventName, const Properties& properties, const DateTimeText* time);
};

} // namespace Platform::ThinkingAnalytics
