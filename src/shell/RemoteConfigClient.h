// The remote-configuration client: the fetch with its 5 s race, its attributes and its state.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/util/SeamLink.h"
#include "engine/Task.h"
#include "platform/RemoteConfigService.h"
#include "shell/RemoteConfigLocalData.h"

class RemoteConfigClient {
public:
    /// What a fetch tells the service about the player (read from the saved records).
    struct Subject {
        std::string playerId;
        int level = 1;
        float dollar = 0;
        bool isOrganic = true;
        std::optional<std::string> campaign;
        float costCentsUSD = 0;
    };
    /// The subject of a fetch from the attached IRemoteConfigSubject; a default subject without one.
    static Subject ReadSubject();

    /// The service has answered the current fetch (either way).
    static bool IsFetchDone();
    /// A fetch has delivered usable values (origin cached or remote); stays true until Init.
    static bool IsFetchValueOK();

    /// Forgets earlier answers: both flags false (the start sequence calls it before its fetch).
    static void Init();
    /// Asks the service for values and completes when it has answered or after 5 s of game time,
    /// whichever comes first. A late answer still takes effect when it comes.
    static Engine::Task<void> Fetch();
    /// The client's saved record; empty until a fetch reloads it from its file.
    static std::shared_ptr<RemoteConfigLocalData>& LocalData();

    static nlohmann::ordered_json GetUserAttributes(const Subject& subject);
    /// Reloads the saved record and writes it once per install.
    static nlohmann::ordered_json GetAppAttributes(const Subject& subject);

    /// Handler of the service's fetch-completed notification.
    static void ApplyRemoteSettings(const Platform::ConfigResponse& response);

    /// How long a fetch waits for the service, in seconds of game time.
    static constexpr float FetchTimeout = 5;
};

/// Reads the subject of a fetch from the saved records (which come after this folder).
class IRemoteConfigSubject {
public:
    virtual ~IRemoteConfigSubject() = default;
    virtual RemoteConfigClient::Subject Read() = 0;
};
using RemoteConfigSubject = SeamLink<IRemoteConfigSubject>;
