// The local Firebase stand-ins: the dependency check answers through the main-thread queue, every
// other call becomes a line of the analytics event log.
#include "platform/FirebasePort.h"

#include <stdexcept>

#include "engine/MainThread.h"
#include "engine/Singleton.h"

namespace Platform::Firebase {
namespace {

struct Installed : Engine::Singleton<Installed> {
    std::unique_ptr<IApp> app = std::make_unique<LocalApp>();
    std::unique_ptr<IAnalytics> analytics = std::make_unique<LocalAnalytics>();
    std::unique_ptr<ICrashlytics> crashlytics = std::make_unique<LocalCrashlytics>();
};

void Write(std::string_view service, std::string_view call, std::string_view name, const AnalyticsParams& params = {}) {
    AnalyticsEventLog::Instance().Write(service, call, name, params);
}

} // namespace

const char* ToString(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissingPermission: return "UnavailableMissingPermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

IApp& App() { return *Installed::Instance().app; }
IAnalytics& Analytics() { return *Installed::Instance().analytics; }
ICrashlytics& Crashlytics() { return *Installed::Instance().crashlytics; }
void Install(std::unique_ptr<IApp> app) { Installed::Instance().app = std::move(app); }
void Install(std::unique_ptr<IAnalytics> analytics) { Installed::Instance().analytics = std::move(analytics); }
void Install(std::unique_ptr<ICrashlytics> crashlytics) { Installed::Instance().crashlytics = std::move(crashlytics); }
void Reset() { Installed::ResetInstance(); }

void LocalApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onStatus,
                                            std::function<void(std::string error)> onError) {
    ++checkCount;
    Write("FirebaseApp", "CheckAndFixDependenciesAsync", "");
    switch (answer) {
    case Answer::Throw: throw std::runtime_error("the dependency check could not start");
    case Answer::Never: return;
    case Answer::Error:
        Engine::MainThread::Post([onError] { onError("the dependency check failed"); });
        return;
    case Answer::Status:
        Engine::MainThread::Post([onStatus, s = status] { onStatus(s); });
        return;
    }
}

void LocalAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    Write("FirebaseAnalytics", "SetAnalyticsCollectionEnabled", "", {{"enabled", enabled}});
}

void LocalAnalytics::LogEvent(std::string_view name) { Write("FirebaseAnalytics", "LogEvent", name); }

void LocalAnalytics::LogEvent(std::string_view name, const Parameters& parameters) {
    Write("FirebaseAnalytics", "LogEvent", name, parameters);
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    Write("FirebaseAnalytics", "SetUserProperty", name, {{"value", std::string(value)}});
}

void LocalAnalytics::SetUserId(std::string_view id) {
    Write("FirebaseAnalytics", "SetUserId", "", {{"id", std::string(id)}});
}

void LocalAnalytics::GetAnalyticsInstanceIdAsync(std::function<void(InstanceIdResult)> onDone) {
    Write("FirebaseAnalytics", "GetAnalyticsInstanceIdAsync", "");
    InstanceIdResult result;
    result.id = instanceId;
    Engine::MainThread::Post([onDone, result] { onDone(result); });
}

void LocalCrashlytics::SetCustomKey(std::string_view key, std::string_view value) {
    Write("FirebaseCrashlytics", "SetCustomKey", key, {{"value", std::string(value)}});
}

void LocalCrashlytics::SetUserId(std::string_view id) {
    Write("FirebaseCrashlytics", "SetUserId", "", {{"id", std::string(id)}});
}

void LocalCrashlytics::Log(std::string_view message) {
    Write("FirebaseCrashlytics", "Log", "", {{"message", std::string(message)}});
}

void LocalCrashlytics::LogException(std::string_view what) {
    Write("FirebaseCrashlytics", "LogException", "", {{"what", std::string(what)}});
}

} // namespace Platform::Firebase
