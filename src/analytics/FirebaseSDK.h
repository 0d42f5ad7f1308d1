// The analytics and crash-report services' wrapper: the once-per-start dependency check with its
// readiness status, the two call wrappers that wait for it, the first-run user properties and the
// player's A/B test groups.
#pragma once
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "analytics/FirebaseLocalData.h"
#include "engine/Singleton.h"
#include "engine/Task.h"
#include "platform/FirebasePort.h"

/// Every call keeps its arguments, waits for FirebaseSDK::IsInitSucc and is then delivered, or
/// dropped when the service is not ready. It returns at once.
class FirebaseSDKAnalytics {
public:
    /// Turns collection on, without waiting for readiness.
    void Init();
    void SetUserId(std::string playerId);
    /// The predefined screen-view event with the screen's name and class.
    void SetCurrentScreen(std::string screenName, std::string screenClass);
    void LogEvent(std::string name);
    void LogEvent(std::string name, Platform::Firebase::Parameters parameters);
    /// The value travels as text: "True"/"False", decimal integers, floats with "." and at most 7
    /// significant digits.
    void SetUserProperty(std::string name, bool property);
    void SetUserProperty(std::string name, int32_t property);
    void SetUserProperty(std::string name, int64_t property);
    void SetUserProperty(std::string name, float property);
    void SetUserProperty(std::string name, std::string property);
    void SetUserProperty(std::string name, const char* property) { SetUserProperty(std::move(name), std::string(property)); }
    /// The analytics instance id ("" when the request failed); does not wait for readiness.
    Engine::Task<std::string> DisplayAnalyticsInstanceId();
};

class FirebaseSDKCrashlytics {
public:
    /// Nothing to start.
    void Init() {}
    void SetUserId(std::string playerId);
    void SetCustomKey(std::string key, int32_t value);
    void SetCustomKey(std::string key, std::string value);
    void SetCustomKey(std::string key, const char* value) { SetCustomKey(std::move(key), std::string(value)); }
    void Log(std::string message);
    void LogException(const std::exception& exception);
};

class FirebaseSDK : public Engine::Singleton<FirebaseSDK> {
public:
    enum class InitStatus { None = 0, Fail = 1, Succ = 2 };

    /// A check without an answer for this long (unscaled seconds) counts as failed.
    static constexpr double CheckTimeoutSeconds = 5.0;

    /// Fail until a check succeeds: calls made before the first start-up are dropped.
    InitStatus status = InitStatus::Fail;
    FirebaseSDKAnalytics Analytics;
    FirebaseSDKCrashlytics Crashlytics;
    /// The wrapper's local record, loaded from its file when the wrapper is created.
    std::shared_ptr<FirebaseLocalData> LocalData = std::make_shared<FirebaseLocalData>();

    /// Runs the dependency check and, when the service is ready, the first-run work; false at once
    /// on Amazon builds, and false after a failed, broken or unanswered check.
    Engine::Task<bool> Init();
    /// Waits while a check runs; true when the service is ready.
    Engine::Task<bool> IsInitSucc();
    Engine::Task<bool> CheckAndFixDependencies();
    Engine::Task<void> InitAll();
    /// First run of the install: "InstallVersion", "FirstOpenTime", "Level" 0 and "Dollar" 0;
    /// every run: "Version".
    void SetUserProperties();
    /// The non-empty remote values of "ABTest0Group" to "ABTest39Group", in that order.
    std::vector<std::string> GetABTestGroups() const;
    /// Both services' user id: the first 36 characters of the id.
    void SetPlayerId(const std::string& playerId);
    /// Saves each A/B test group on the game server, one after another.
    Engine::Task<void> ReportABTestGroup();
    Engine::Task<std::string> DisplayAnalyticsInstanceId() { return Analytics.DisplayAnalyticsInstanceId(); }

private:
    friend class Engine::Singleton<FirebaseSDK>;
    FirebaseSDK();
    void SetStatus(InitStatus value);

    int checkId_ = 0;
    // Answers of the service reach the wrapper only while it lives.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

const char* ToString(FirebaseSDK::InitStatus status);
