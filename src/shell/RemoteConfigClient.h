// The remote-configuration client's fetch state, which the typed remote reads depend on.
#pragma once
#include <memory>

#include "platform/RemoteConfigService.h"
#include "shell/RemoteConfigLocalData.h"

class RemoteConfigClient {
public:
    /// The service has answered the current fetch (either way).
    static bool IsFetchDone();
    /// A fetch has delivered usable values (origin cached or remote); stays true until Init.
    static bool IsFetchValueOK();

    /// Forgets earlier answers: both flags false (the start sequence calls it before its fetch).
    static void Init();
    /// The client's saved record; empty until a fetch reloads it from its file.
    static std::shared_ptr<RemoteConfigLocalData>& LocalData();

    /// Handler of the service's fetch-completed notification.
    static void ApplyRemoteSettings(const Platform::ConfigResponse& response);
};
