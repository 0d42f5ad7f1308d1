// The Firebase services as the game calls them (dependency check, analytics, crash reports), the
// service's predefined names, and local stand-ins that write each call to the analytics event log.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/AnalyticsEventLog.h"

namespace Platform::Firebase {

/// The service's predefined event and parameter names.
inline constexpr std::string_view EventScreenView = "screen_view";
inline constexpr std::string_view EventAppOpen = "app_open";
inline constexpr std::string_view EventLevelUp = "level_up";
inline constexpr std::string_view EventLevelStart = "level_start";
inline constexpr std::string_view EventLevelEnd = "level_end";
inline constexpr std::string_view EventEarnVirtualCurrency = "earn_virtual_currency";
inline constexpr std::string_view EventSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr std::string_view ParameterScreenName = "screen_name";
inline constexpr std::string_view ParameterScreenClass = "screen_class";
inline constexpr std::string_view ParameterLevel = "level";
inline constexpr std::string_view ParameterLevelName = "level_name";
inline constexpr std::string_view ParameterSuccess = "success";
inline constexpr std::string_view ParameterVirtualCurrencyName = "virtual_currency_name";
inline constexpr std::string_view ParameterItemName = "item_name";
inline constexpr std::string_view ParameterValue = "value";

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissingPermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* ToString(DependencyStatus status);

/// Event parameters: texts, 64-bit integers or doubles.
using Parameters = AnalyticsParams;

class IApp {
public:
    virtual ~IApp() = default;
    /// Checks (and where it can, fixes) what the services need. Exactly one of the two callbacks
    /// is called later on the main thread, or none when the check never ends.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onStatus,
                                              std::function<void(std::string error)> onError) = 0;
};

struct InstanceIdResult {
    enum class Outcome { Completed, Canceled, Faulted } outcome = Outcome::Completed;
    std::string id;
    std::string error;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    /// The answer comes later on the main thread.
    virtual void GetAnalyticsInstanceIdAsync(std::function<void(InstanceIdResult)> onDone) = 0;
};

class ICrashlytics {
public:
    virtual ~ICrashlytics() = default;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void Log(std::string_view message) = 0;
    virtual void LogException(std::string_view what) = 0;
};

/// The services the game talks to: local stand-ins unless others are installed.
IApp& App();
IAnalytics& Analytics();
ICrashlytics& Crashlytics();
void Install(std::unique_ptr<IApp> app);
void Install(std::unique_ptr<IAnalytics> analytics);
void Install(std::unique_ptr<ICrashlytics> crashlytics);
void Reset();

/// Answers Available on the main thread one frame after the request, unless told otherwise.
class LocalApp : public IApp {
public:
    enum class Answer { Status, Error, Throw, Never };
    Answer answer = Answer::Status;
    DependencyStatus status = DependencyStatus::Available;
    int checkCount = 0;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onStatus,
                                      std::function<void(std::string error)> onError) override;
};

class LocalAnalytics : public IAnalytics {
public:
    std::string instanceId = "local-instance";
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, const Parameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view id) override;
    void GetAnalyticsInstanceIdAsync(std::function<void(InstanceIdResult)> onDone) override;
};

class LocalCrashlytics : public ICrashlytics {
public:
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void SetUserId(std::string_view id) override;
    void Log(std::string_view message) override;
    void LogException(std::string_view what) override;
};

} // namespace Platform::Firebase
