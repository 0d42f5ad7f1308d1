// RemoteConfigClient: the fetch, its attributes, its flags and the fetch-completed handler.
#include "shell/RemoteConfigClient.h"

#include "core/track/AppTrackEvents.h"
#include "core/flow/AsyncHelp.h"
#include "core/time/DateTimeUtil.h"
#include "core/util/IapProvider.h"
#include "core/storage/StorageHelp.h"
#include "core/util/Util.h"
#include "engine/Debug.h"
#include "engine/Singleton.h"
#include "shell/AppConfig.h"

namespace {
// Sends the player's and the app's attributes to the platform's configuration service and waits
// for its answer or a timeout. Fetch lowers the done flag, sends the request and polls that flag;
// ApplyRemoteSettings, registered as the service's handler, raises it, so the two meet only
// through this shared state. Init lowers both flags and leaves the saved record alone. The value
// flag outlives a single fetch and is what the typed parameter reads check first.
struct FetchState : Engine::Singleton<FetchState> {
    bool isFetchDone = false;
    bool isFetchValueOK = false;
    std::shared_ptr<RemoteConfigLocalData> localData = std::make_shared<RemoteConfigLocalData>();
};

const char* ProviderName(IapProvider p) {
    switch (p) {
    case IapProvider::Apple: return "Apple";
    case IapProvider::GP: return "GP";
    case IapProvider::Amazon: return "Amazon";
    }
    return "GP";
}
} // namespace

// Asking before any fetch state exists answers false without creating that state.
bool RemoteConfigClient::IsFetchDone() { return FetchState::HasInstance() && FetchState::Instance().isFetchDone; }

bool RemoteConfigClient::IsFetchValueOK() {
    return FetchState::HasInstance() && FetchState::Instance().isFetchValueOK;
}

std::shared_ptr<RemoteConfigLocalData>& RemoteConfigClient::LocalData() { return FetchState::Instance().localData; }

void RemoteConfigClient::Init() {
    auto& st = FetchState::Instance();
    st.isFetchDone = false;
    st.isFetchValueOK = false;
}

nlohmann::ordered_json RemoteConfigClient::GetUserAttributes(const Subject& s) {
    nlohmann::ordered_json user;
    user["Level"] = s.level;
    user["Dollar"] = s.dollar;
    Engine::Debug::Log("RemoteConfig user attributes: " + user.dump(2));
    return user;
}

nlohmann::ordered_json RemoteConfigClient::GetAppAttributes(const Subject& s) {
    auto& local = LocalData();
    Orvane::Data::StorageHelp::Load(local);
    // Zero marks a record never written, so both fields are fixed at the first fetch and survive
    // updates: first fetched at version 12 and now running 15, the app sends InstallVersion 12 and
    // Version 15.
    if (local->InstallVersion == 0) {
        local->InstallVersion = AppConfig::Version;
        local->FirstOpenTime = DateTimeUtil::GetCurrentMillisecondsInUTC();
        local->Save();
    }
    nlohmann::ordered_json app;
    app["IapProvider"] = ProviderName(Util::GetIapProvider());
    app["InstallVersion"] = local->InstallVersion;
    app["Version"] = AppConfig::Version;
    app["FirstOpenTime"] = local->FirstOpenTime;
    app["IsOrganic"] = s.isOrganic;
    // An absent campaign goes out as an explicit null, so the key is present either way.
    app["Campaign"] = s.campaign ? nlohmann::ordered_json(*s.campaign) : nlohmann::ordered_json(nullptr);
    app["CostCentsUSD"] = s.costCentsUSD;
    Engine::Debug::Log("RemoteConfig app attributes: " + app.dump(2));
    return app;
}

RemoteConfigClient::Subject RemoteConfigClient::ReadSubject() {
    auto* source = RemoteConfigSubject::Get();
    return source ? source->Read() : Subject{};
}

Engine::Task<void> RemoteConfigClient::Fetch() {
    Engine::Debug::Log("RemoteConfigClient Fetch");
    auto& service = Platform::RemoteConfigService::Instance();
    Subject subject = ReadSubject();
    if (!IsFetchValueOK()) {
        service.AddFetchCompleted([](const Platform::ConfigResponse& r) { ApplyRemoteSettings(r); });
        service.SetCustomUserId(subject.playerId);
    }
    // Lowered before the request goes out: an earlier fetch's flag would end the wait at once, and
    // lowering it later could wipe an answer that came during the call.
    FetchState::Instance().isFetchDone = false;
    nlohmann::ordered_json user = GetUserAttributes(subject);
    nlohmann::ordered_json app = GetAppAttributes(subject);
    // The two JSON types differ, so the attributes cross over as text; their insertion order lasts
    // only as far as the log lines.
    service.FetchConfigs(nlohmann::json::parse(user.dump()), nlohmann::json::parse(app.dump()));
    int64_t start = DateTimeUtil::GetCurrentMillisecondsInUTC();
    Engine::Task<void> timeout = AsyncHelp::Delay(FetchTimeout);
    // On a timeout the done flag stays false although this task completes, and the tracking event
    // below is sent in both cases.
    co_await AsyncHelp::WaitUntil([&timeout] { return IsFetchDone() || timeout.IsCompleted(); });
    Engine::Debug::Log("RemoteConfigClient Fetch done in " +
                       std::to_string(DateTimeUtil::GetCurrentMillisecondsInUTC() - start) + " ms");
    RemoteConfigFetchDoneTrackEvent().Trigger();
}

void RemoteConfigClient::ApplyRemoteSettings(const Platform::ConfigResponse& response) {
    auto& st = FetchState::Instance();
    Engine::Debug::Log(std::string("RemoteConfig origin: ") + Platform::ToString(response.requestOrigin));
    // A default-origin answer ends the wait but leaves the value flag as it was, so values from an
    // earlier usable fetch still count.
    if (response.requestOrigin != Platform::ConfigOrigin::Default) {
        const auto& config = Platform::RemoteConfigService::Instance().appConfig();
        Engine::Debug::Log("RemoteConfig config: " + config.config() + " assignmentId: " + config.assignmentId());
        st.isFetchValueOK = true;
    }
    st.isFetchDone = true;
}
