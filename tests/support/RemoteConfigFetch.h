// Installs a local remote-configuration service holding given values and fetches it, as start-up does.
#pragma once
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/EngineLoop.h"
#include "platform/RemoteConfigService.h"
#include "shell/RemoteConfigClient.h"

namespace TestSupport {

/// A fresh local service with `values`, installed and fetched; returns it for further answers.
inline Platform::LocalRemoteConfigService* InstallRemoteConfig() {
    auto local = std::make_unique<Platform::LocalRemoteConfigService>();
    auto* service = local.get();
    Platform::RemoteConfigService::Install(std::move(local));
    return service;
}

/// Fetches `service` once with the values it holds; fails the test when the fetch never completes.
inline void FetchRemoteConfig(Platform::LocalRemoteConfigService* service) {
    RemoteConfigClient::Init();
    service->AddFetchCompleted(&RemoteConfigClient::ApplyRemoteSettings);
    service->FetchConfigs(nlohmann::json::object(), nlohmann::json::object());
    ASSERT_TRUE(Engine::EngineLoop::StepUntil([] { return RemoteConfigClient::IsFetchDone(); }));
}

} // namespace TestSupport
