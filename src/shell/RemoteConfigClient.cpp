// RemoteConfigClient: the fetch flags and the fetch-completed handler.
#include "shell/RemoteConfigClient.h"

#include "engine/Debug.h"
#include "engine/Singleton.h"

namespace {
struct FetchState : Engine::Singleton<FetchState> {
    bool isFetchDone = false;
    bool isFetchValueOK = false;
    std::shared_ptr<RemoteConfigLocalData> localData = std::make_shared<RemoteConfigLocalData>();
};
} // namespace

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

void RemoteConfigClient::ApplyRemoteSettings(const Platform::ConfigResponse& response) {
    auto& st = FetchState::Instance();
    Engine::Debug::Log(std::string("RemoteConfig origin: ") + Platform::ToString(response.requestOrigin));
    if (response.requestOrigin != Platform::ConfigOrigin::Default) {
        const auto& config = Platform::RemoteConfigService::Instance().appConfig();
        Engine::Debug::Log("RemoteConfig config: " + config.config() + " assignmentId: " + config.assignmentId());
        st.isFetchValueOK = true;
    }
    st.isFetchDone = true;
}
