// The game-server client: one awaitable method per route, each returning the reply's typed "result".
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/net/GameServerRecords.h"
#include "core/net/PKOperateQueue.h"
#include "core/net/Network.h"
#include "core/util/SeamLink.h"
#include "engine/Singleton.h"
#include "engine/Task.h"

/// Every method completes on the main thread. Record routes give no record when the reply's
/// "result" is missing or null; a transport, decipher or shape error fails the call unchanged.
/// The player's id (`PlayerData.Id`) for the game server; the record owner provides it.
class IPlayerIdSource {
public:
    virtual ~IPlayerIdSource() = default;
    virtual std::string PlayerId() = 0;
};
using PlayerIdSource = SeamLink<IPlayerIdSource>;

class GameNetwork : public Engine::Singleton<GameNetwork> {
public:
    /// The store and version sent with `Save` when asked for.
    static constexpr int ExtraVersion = 5;

    /// A client of `serverUrl` with the network key; `isDebug` attaches the certificate handler.
    GameNetwork(std::string key, std::string serverUrl, bool isDebug);

    /// {"playerId", "key", "value"} to "Save"; the whole deciphered reply, or "" on any error.
    Engine::Task<std::string> Save(std::string key, nlohmann::ordered_json value, bool isAddExtra);
    Engine::Task<std::optional<ActivityInfo>> GetCurRankInfo();
    Engine::Task<std::optional<BothActivitiesInfo>> GetBothRankInfo();
    /// Two attempts; then fails with NetworkError("UpdateScore Failed").
    Engine::Task<std::optional<UpdateScoreResult>> UpdateScore(std::string playerId, int type, int times, int score);
    Engine::Task<std::optional<std::vector<GroupPlayerRankInfo>>> GetGroupRankInfo(std::string playerId, int times);
    /// The reply's boolean "result"; a reply without one fails.
    Engine::Task<bool> SyncSave(SyncSocialAllData socialAllData);
    Engine::Task<std::optional<SyncSocialAllData>> SyncLoad(std::string socialId, int socialType);
    Engine::Task<std::optional<BothActivitiesInfo>> getBothPKActivitiesInfo();
    /// Two attempts; then fails with NetworkError("UpdateScore Failed").
    Engine::Task<std::optional<UpdateLeagueScoreResult>> UpdatePKScore(std::string playerId, int times, int score);
    Engine::Task<std::optional<std::vector<GroupPlayerRankInfo>>> GetPKGroupRankInfo(std::string playerId, int times);
    /// The recorded game as a JSON object of its fields; the reply's "result" as JSON text.
    /// Two attempts; then fails with NetworkError("UploadGameRecord Failed").
    Engine::Task<std::string> UploadGameRecord(PKOperateQueue recordInfo);
    /// Sends nothing and completes at once with no record.
    Engine::Task<std::optional<PKOperateQueue>> GetGameRecord(GameRecordRequest request);

    Engine::Task<std::optional<UpdateScoreResult>> InnerUpdateScore(std::string playerId, int type, int times, int score);
    Engine::Task<std::optional<UpdateLeagueScoreResult>> InnerUpdatePKScore(std::string playerId, int times, int score);
    Engine::Task<std::string> InnerUploadGameRecord(PKOperateQueue recordInfo);

    /// A reply's text as a JSON object; throws on text that is not one.
    static nlohmann::json ParseReply(const std::string& route, const std::string& text);
    /// The typed "result" of a reply's text; none when it is missing or null. Throws on text that
    /// is not a JSON object and on a result of the wrong shape.
    template <class T>
    static std::optional<T> ReadResult(const std::string& route, const std::string& text) {
        nlohmann::json reply = ParseReply(route, text);
        auto it = reply.find("result");
        if (it == reply.end() || it->is_null()) return std::nullopt;
        return it->get<T>();
    }
    /// The boolean "result" of the Sync/save reply; throws when there is none.
    static bool ReadSyncSaved(const std::string& text);
    /// The "result" of the GameRecord/uploadGameRecord reply as JSON text ("null" without one).
    static std::string ReadResultText(const std::string& route, const std::string& text);

    /// From the attached IPlayerIdSource; throws when none is attached.
    std::string GetPlayerId() const;
    /// {"iapPlatform": the store's name, "version": 5}.
    nlohmann::ordered_json GetJExtraInfo() const;

    Orvane::Network network;

private:
    friend class Engine::Singleton<GameNetwork>;
    /// The instance: the key "Keys/Network" and, by the build's debug flag, "ServerUrl/Test" or
    /// "ServerUrl/Product" from the settings.
    GameNetwork();

    template <class T>
    Engine::Task<std::optional<T>> Call(std::string route, nlohmann::ordered_json request, int timeout);
};
