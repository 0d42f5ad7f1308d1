// FirebaseSDK: the dependency check (with a time-out), the waiting wrappers and the first-run
// user properties.
#include "analytics/FirebaseSDK.h"

#include <functional>

#include "core/flow/AsyncHelp.h"
#include "core/net/GameNetwork.h"
#include "core/storage/StorageHelp.h"
#include "core/time/DateTimeUtil.h"
#include "core/util/Util.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "shell/AppConfig.h"
#include "shell/RemoteConfigParam.h"

using Engine::Debug;
namespace Port = Platform::Firebase;

namespace {

// Holds back calls to the Firebase services until a dependency check has settled one shared
// status. CheckAndFixDependencies sets that status to None, then to Succ or Fail on an answer, an
// exception or a time-out; IsInitSucc suspends its callers while it is None. The wrapper methods
// pack their arguments into a closure that waits the same way and is run or discarded. Init must
// be started for anything to be delivered: it runs the check and, on success, InitAll with the
// first-run properties.
Engine::Task<void> WhenReady(std::function<void()> call) {
    const bool ready = co_await FirebaseSDK::Instance().IsInitSucc();
    if (ready) call();
}

/// Delivers `call` once the service's readiness is known, or drops it.
void Deliver(std::function<void()> call) { WhenReady(std::move(call)).Forget(); }

std::string Text(bool v) { return v ? "True" : "False"; }

} // namespace

const char* ToString(FirebaseSDK::InitStatus status) {
    switch (status) {
    case FirebaseSDK::InitStatus::None: return "None";
    case FirebaseSDK::InitStatus::Fail: return "Fail";
    case FirebaseSDK::InitStatus::Succ: return "Succ";
    }
    // Reached only by a value outside the enumerators, which a cast could produce.
    return "Fail";
}

// ---- FirebaseSDKAnalytics ----

void FirebaseSDKAnalytics::Init() { Port::Analytics().SetAnalyticsCollectionEnabled(true); }

void FirebaseSDKAnalytics::SetUserId(std::string playerId) {
    // The closure owns its text, because it may run long after the caller's string is gone. The
    // other delivering methods capture by value for the same reason.
    Deliver([playerId = std::move(playerId)] { Port::Analytics().SetUserId(playerId); });
}

void FirebaseSDKAnalytics::SetCurrentScreen(std::string screenName, std::string screenClass) {
    Deliver([screenName = std::move(screenName), screenClass = std::move(screenClass)] {
        Port::Analytics().LogEvent(Port::EventScreenView, {{std::string(Port::ParameterScreenName), screenName},
                                                           {std::string(Port::ParameterScreenClass), screenClass}});
    });
}

void FirebaseSDKAnalytics::LogEvent(std::string name) {
    Deliver([name = std::move(name)] { Port::Analytics().LogEvent(name); });
}

void FirebaseSDKAnalytics::LogEvent(std::string name, Platform::Firebase::Parameters parameters) {
    Deliver([name = std::move(name), parameters = std::move(parameters)] { Port::Analytics().LogEvent(name, parameters); });
}

// The typed overloads convert to text and end in the std::string one, which alone delivers; a
// change to delivery belongs there.
void FirebaseSDKAnalytics::SetUserProperty(std::string name, bool property) {
    SetUserProperty(std::move(name), Text(property));
}

void FirebaseSDKAnalytics::SetUserProperty(std::string name, int32_t property) {
    SetUserProperty(std::move(name), std::to_string(property));
}

void FirebaseSDKAnalytics::SetUserProperty(std::string name, int64_t property) {
    SetUserProperty(std::move(name), std::to_string(property));
}

void FirebaseSDKAnalytics::SetUserProperty(std::string name, float property) {
    SetUserProperty(std::move(name), Platform::AnalyticsNumberText(property));
}

void FirebaseSDKAnalytics::SetUserProperty(std::string name, std::string property) {
    Deliver([name = std::move(name), property = std::move(property)] { Port::Analytics().SetUserProperty(name, property); });
}

Engine::Task<std::string> FirebaseSDKAnalytics::DisplayAnalyticsInstanceId() {
    // Shared between this coroutine and the callback, so the slot exists whichever of them
    // finishes last. An empty optional means that no answer has come yet.
    auto answer = std::make_shared<std::optional<Port::InstanceIdResult>>();
    Port::Analytics().GetAnalyticsInstanceIdAsync([answer](Port::InstanceIdResult r) { *answer = std::move(r); });
    auto answered = [answer] { return answer->has_value(); };
    co_await AsyncHelp::WaitUntil(answered);
    // The reference stays valid because this coroutine still holds the shared slot.
    const Port::InstanceIdResult& r = **answer;
    switch (r.outcome) {
    // Cancellation and failure both give an empty id, so only the log tells them apart.
    case Port::InstanceIdResult::Outcome::Canceled: Debug::Log("App instance ID fetch was canceled."); co_return "";
    case Port::InstanceIdResult::Outcome::Faulted:
        Debug::Log("Encounted an error fetching app instance ID " + r.error);
        co_return "";
    case Port::InstanceIdResult::Outcome::Completed: break;
    }
    Debug::Log("App instance ID: " + r.id);
    co_return r.id;
}

// ---- FirebaseSDKCrashlytics ----

void FirebaseSDKCrashlytics::SetUserId(std::string playerId) {
    Deliver([playerId = std::move(playerId)] { Port::Crashlytics().SetUserId(playerId); });
}

void FirebaseSDKCrashlytics::SetCustomKey(std::string key, int32_t value) {
    SetCustomKey(std::move(key), std::to_string(value));
}

void FirebaseSDKCrashlytics::SetCustomKey(std::string key, std::string value) {
    Deliver([key = std::move(key), value = std::move(value)] { Port::Crashlytics().SetCustomKey(key, value); });
}

void FirebaseSDKCrashlytics::Log(std::string message) {
    Deliver([message = std::move(message)] { Port::Crashlytics().Log(message); });
}

void FirebaseSDKCrashlytics::LogException(const std::exception& exception) {
    // The message is copied now, since the exception may be destroyed before delivery; its C++
    // type is not passed on.
    Deliver([what = std::string(exception.what())] { Port::Crashlytics().LogException(what); });
}

// ---- FirebaseSDK ----

FirebaseSDK::FirebaseSDK() {
    Orvane::Data::StorageHelp::Load(LocalData);
    // Registers a getter instead of a pointer, so each call to it yields whatever LocalData holds
    // at that time.
    DataMng::HoldElsewhere<FirebaseLocalData>(
        []() -> std::shared_ptr<FirebaseLocalData>& { return FirebaseSDK::Instance().LocalData; });
}

Engine::Task<bool> FirebaseSDK::Init() {
    // The status is left untouched, so on a first start it remains Fail and wrapper calls are
    // dropped at once instead of waiting.
    if (Util::GetIapProvider() == IapProvider::Amazon) co_return false;
    // gcc 12 mishandles a co_await inside a condition: the result is named first.
    const bool ready = co_await CheckAndFixDependencies();
    // Skipping InitAll also leaves FirstOpenTime unset, so the first-run properties are still sent
    // on a later run whose check succeeds.
    if (!ready) co_return false;
    co_await InitAll();
    co_return true;
}

Engine::Task<bool> FirebaseSDK::IsInitSucc() {
    // A settled status answers without suspending.
    if (status == InitStatus::None) {
        auto settled = [this] { return status != InitStatus::None; };
        co_await AsyncHelp::WaitUntil(settled);
    }
    co_return status == InitStatus::Succ;
}

void FirebaseSDK::SetStatus(InitStatus value) {
    // Leaving None is what releases the coroutines waiting in IsInitSucc.
    status = value;
    Debug::Log(std::string("FirebaseSDK status: ") + ToString(status));
}

Engine::Task<bool> FirebaseSDK::CheckAndFixDependencies() {
    // Must precede the request: the callbacks accept an answer only while the status is None, even
    // one that arrives during the call itself. From here on wrapper calls wait instead of being
    // dropped.
    status = InitStatus::None;
    // Tells overlapping or repeated checks apart. If check 1 times out and check 2 sets the status
    // back to None, a late answer to check 1 still carries 1 while checkId_ is 2, and is ignored.
    const int check = ++checkId_;
    const double started = Engine::Time::unscaledTime();
    // Expires together with the wrapper. The test for it comes first in the condition below, so a
    // late callback never reads members of a destroyed object.
    std::weak_ptr<int> alive = life_;
    // An answer counts only for the check still waiting for it.
    auto current = [this, alive, check] { return !alive.expired() && checkId_ == check && status == InitStatus::None; };
    try {
        Port::App().CheckAndFixDependenciesAsync(
            [this, current](Port::DependencyStatus dependency) {
                if (!current()) return;
                if (dependency != Port::DependencyStatus::Available)
                    Debug::LogError(std::string("Could not resolve all Firebase dependencies: ") + Port::ToString(dependency));
                SetStatus(dependency == Port::DependencyStatus::Available ? InitStatus::Succ : InitStatus::Fail);
            },
            [this, current](const std::string& error) {
                if (!current()) return;
                Debug::LogError("Could not check the Firebase dependencies: " + error);
                SetStatus(InitStatus::Fail);
            });
    } catch (const std::exception& e) {
        // A request that throws is settled as failed at once, which skips the timed wait.
        Debug::LogError(std::string("Could not check the Firebase dependencies: ") + e.what());
        SetStatus(InitStatus::Fail);
    }
    auto answeredOrLate = [this, started] {
        // With a start at 12.0, the condition turns true on an answer or once the clock reads
        // 17.0.
        return status != InitStatus::None || Engine::Time::unscaledTime() - started >= CheckTimeoutSeconds;
    };
    if (status == InitStatus::None) co_await AsyncHelp::WaitUntil(answeredOrLate);
    // Still None means that the time ran out. Setting Fail also shuts out a late answer to this
    // check, which would otherwise switch the service on after Init had returned false.
    if (status == InitStatus::None) {
        Debug::LogError("Could not check the Firebase dependencies: no answer within 5 s");
        SetStatus(InitStatus::Fail);
    }
    const bool ready = co_await IsInitSucc();
    co_return ready;
}

Engine::Task<void> FirebaseSDK::InitAll() {
    // Collection is turned on before the first properties are sent.
    Analytics.Init();
    Crashlytics.Init();
    SetUserProperties();
    co_return;
}

void FirebaseSDK::SetUserProperties() {
    DataMng::Load(LocalData);
    // Zero marks an install that has not been recorded yet. Saving the time closes this branch for
    // later runs, so "Level" and "Dollar" are not reset to zero again.
    if (LocalData->FirstOpenTime == 0) {
        LocalData->FirstOpenTime = DateTimeUtil::GetCurrentMillisecondsInUTC();
        LocalData->Save();
        Analytics.SetUserProperty("InstallVersion", static_cast<int32_t>(AppConfig::Version));
        // Needs the 64-bit overload: a count of milliseconds passes the 32-bit limit of
        // 2,147,483,647 after about 25 days.
        Analytics.SetUserProperty("FirstOpenTime", static_cast<int64_t>(LocalData->FirstOpenTime));
        Analytics.SetUserProperty("Level", static_cast<int32_t>(0));
        // The f suffix matters, as a double would be ambiguous between the numeric overloads.
        Analytics.SetUserProperty("Dollar", 0.0f);
    }
    Analytics.SetUserProperty("Version", static_cast<int32_t>(AppConfig::Version));
}

std::vector<std::string> FirebaseSDK::GetABTestGroups() const {
    std::vector<std::string> groups;
    for (int i = 0; i < 40; ++i) {
        std::string group = RemoteConfigParam::GetString("ABTest" + std::to_string(i) + "Group", "");
        // Gaps are closed up: if only ABTest3Group and ABTest7Group have values, the result has
        // two entries, and a position in it is not a test number.
        if (!group.empty()) groups.push_back(std::move(group));
    }
    return groups;
}

void FirebaseSDK::SetPlayerId(const std::string& playerId) {
    // A shorter id, even an empty one, passes through whole.
    const std::string id = playerId.substr(0, 36);
    Analytics.SetUserId(id);
    Crashlytics.SetUserId(id);
}

Engine::Task<void> FirebaseSDK::ReportABTestGroup() {
    // The returned list lives in the coroutine's frame for the whole loop, so the references stay
    // valid across each wait.
    for (const std::string& group : GetABTestGroups()) {
        nlohmann::ordered_json value = {{"abTestGroup", group}};
        co_await GameNetwork::Instance().Save("A_ABTestGroup", value, false);
    }
}
