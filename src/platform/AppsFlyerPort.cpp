// The local attribution stand-in: calls become event-log lines; the dev key is never written.
#include "platform/AppsFlyerPort.h"

#include "engine/Debug.h"
#include "engine/Singleton.h"
#include "platform/AnalyticsEventLog.h"

namespace Platform::AppsFlyer {
namespace {

// Keeps one replaceable attribution service and provides the local one, which turns calls into
// event-log lines. Instance() hands out the held service, a LocalAppsFlyer until Install() swaps
// in another; Install() needs a non-null service, because Instance() dereferences it unchecked. A
// reference from Instance() ends with the service it came from. Conversion results flow the other
// way, from the Deliver methods to the receiver given to initSDK.
struct Installed : Engine::Singleton<Installed> {
    std::unique_ptr<IAppsFlyer> service = std::make_unique<LocalAppsFlyer>();
};

void Log(std::string_view call, std::string_view name, const AnalyticsParams& params = {}) {
    AnalyticsEventLog::Instance().Write("AppsFlyer", call, name, params);
}

} // namespace

IAppsFlyer& Instance() { return *Installed::Instance().service; }
void Install(std::unique_ptr<IAppsFlyer> service) { Installed::Instance().service = std::move(service); }
void Reset() { Installed::ResetInstance(); }

void LocalAppsFlyer::setIsDebug(bool isDebug) { Log("setIsDebug", "", {{"isDebug", isDebug}}); }

// The latest call decides the receiver, and null leaves none.
void LocalAppsFlyer::initSDK(const std::string& devKey, const std::string& appId, IConversionReceiver* receiver) {
    (void)appId;
    ++initCount_;
    receiver_ = receiver;
    // Neither the key nor the app id is written: only whether a key was given.
    Log("initSDK", "", {{"hasDevKey", !devKey.empty()}});
}

// The comparison keeps a late withdrawal by an old receiver from dropping the one that a newer
// initSDK put in its place.
void LocalAppsFlyer::withdrawReceiver(IConversionReceiver* receiver) {
    if (receiver_ == receiver) receiver_ = nullptr;
}

void LocalAppsFlyer::startSDK() {
    started_ = true;
    Log("startSDK", "");
}

void LocalAppsFlyer::setCustomerUserId(const std::string& id) { Log("setCustomerUserId", "", {{"id", id}}); }

void LocalAppsFlyer::sendEvent(const std::string& name, const EventValues& values) {
    AnalyticsParams params;
    params.reserve(values.size());
    for (const auto& [key, value] : values) params.push_back({key, value});
    Log("sendEvent", name, params);
}

void LocalAppsFlyer::AFLog(const std::string& method, const std::string& text) {
    Engine::Debug::Log("AppsFlyer " + method + ": " + text);
}

// With no receiver the data is still logged but reaches nobody.
void LocalAppsFlyer::DeliverConversionData(const std::string& data) {
    Log("onConversionDataSuccess", "", {{"conversionData", data}});
    if (receiver_) receiver_->onConversionDataSuccess(data);
}

void LocalAppsFlyer::DeliverConversionFailure(const std::string& error) {
    if (receiver_) receiver_->onConversionDataFail(error);
}

} // namespace Platform::AppsFlyer
