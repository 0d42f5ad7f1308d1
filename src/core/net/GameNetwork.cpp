// The game server's routes: request objects, time-outs, retries and reply records.
#include "core/net/GameNetwork.h"

#include "core/util/Util.h"

#include <stdexcept>

#include "engine/Debug.h"
#include "engine/Settings.h"

namespace {

#ifdef NDEBUG
// Turns method calls into game-server requests and the replies into typed values. The record
// routes share Call, which sends the request and reads "result"; SyncSave and
// InnerUploadGameRecord send directly because they read "result" by other rules. Score and record
// uploads wrap an Inner method in a two-attempt loop, while Save turns a failure into an empty
// string. The coroutines use the `network` member through `this`, so the object must outlive every
// task it has started.
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

constexpr int kLongTimeout = 30;
constexpr int kShortTimeout = 8;

} // namespace

nlohmann::json GameNetwork::ParseReply(const std::string& route, const std::string& text) {
    nlohmann::json reply = nlohmann::json::parse(text);
    // Text such as "[]" or "null" parses without error, but a lookup in it would find no "result"
    // and look like a reply without a record, so it is rejected here.
    if (!reply.is_object()) throw std::runtime_error("The reply of " + route + " is not a JSON object");
    return reply;
}

bool GameNetwork::ReadSyncSaved(const std::string& text) {
    nlohmann::json reply = ParseReply("Sync/save", text);
    auto it = reply.find("result");
    // Stricter than ReadResult: a missing, null or non-boolean "result", such as 1, throws. A
    // returned false is therefore the server's own answer and not a reply that could not be read.
    if (it == reply.end() || !it->is_boolean()) throw std::runtime_error("The reply of Sync/save has no boolean result");
    return it->get<bool>();
}

std::string GameNetwork::ReadResultText(const std::string& route, const std::string& text) {
    nlohmann::json reply = ParseReply(route, text);
    auto it = reply.find("result");
    // The value stays JSON text, so a string result ok comes back with its quotes, as "ok". A
    // missing "result" and an explicit null both give "null" and cannot be told apart.
    return it == reply.end() ? std::string("null") : it->dump();
}

GameNetwork::GameNetwork(std::string key, std::string serverUrl, bool isDebug)
    : network(std::move(key), std::move(serverUrl), isDebug) {}

// One build flag picks both the server address and the isDebug argument, so the two cannot
// disagree for the shared instance.
GameNetwork::GameNetwork()
    : GameNetwork(Engine::Settings::Text("Keys/Network"),
                  Engine::Settings::Text(kDebugBuild ? "ServerUrl/Test" : "ServerUrl/Product"), kDebugBuild) {}

std::string GameNetwork::GetPlayerId() const {
    // Looked up on each call, so the source may be attached after this object is built, as long as
    // that happens before the first Save.
    auto* source = PlayerIdSource::Get();
    if (!source) throw std::logic_error("GameNetwork: the player id source (IPlayerIdSource) is not attached");
    return source->PlayerId();
}

nlohmann::ordered_json GameNetwork::GetJExtraInfo() const {
    return {{"iapPlatform", std::string(ToString(Util::GetIapProvider()))}, {"version", ExtraVersion}};
}

// The parameters are taken by value because the coroutine keeps them in its own frame; the route
// is needed again after the wait, to name it in an error. The callers are plain functions that
// return this task, so their own arguments may be gone by then.
template <class T>
Engine::Task<std::optional<T>> GameNetwork::Call(std::string route, nlohmann::ordered_json request, int timeout) {
    std::string text = co_await network.Send(route, request, timeout);
    co_return ReadResult<T>(route, text);
}

Engine::Task<std::string> GameNetwork::Save(std::string key, nlohmann::ordered_json value, bool isAddExtra) {
    try {
        // Inside the try block, so a missing id source also ends as an empty reply and not as an
        // exception.
        std::string playerId = GetPlayerId();
        if (isAddExtra) {
            if (!value.is_object()) throw std::invalid_argument("GameNetwork.Save: the value is not a JSON object");
            // Kept in a named variable because items() only refers to the object; a temporary
            // would be destroyed before the loop ran.
            nlohmann::ordered_json extras = GetJExtraInfo();
            // An extra replaces a member of the same name in `value`, so callers cannot override
            // "iapPlatform" or "version".
            for (auto& [name, extra] : extras.items()) value[name] = extra;
        }
        nlohmann::ordered_json request = {{"playerId", playerId}, {"key", key}, {"value", value}};
        co_return co_await network.Send("Save", request, kLongTimeout);
    } catch (const Engine::TaskCanceled&) {
        throw;
    } catch (...) {
        // The transport has logged its own error; callers only look for an empty reply.
        co_return std::string();
    }
}

Engine::Task<std::optional<ActivityInfo>> GameNetwork::GetCurRankInfo() {
    // The empty object is spelled out because a default-built JSON value is null and would be
    // written as "null", not "{}".
    return Call<ActivityInfo>("Activity/getCurActivityInfo", nlohmann::ordered_json::object(), kLongTimeout);
}

Engine::Task<std::optional<BothActivitiesInfo>> GameNetwork::GetBothRankInfo() {
    return Call<BothActivitiesInfo>("Activity/getBothActivitiesInfo", nlohmann::ordered_json::object(), kShortTimeout);
}

Engine::Task<std::optional<UpdateScoreResult>> GameNetwork::InnerUpdateScore(std::string playerId, int type, int times,
                                                                             int score) {
    // Each inner pair starts with a string, which makes the JSON library build an object from the
    // braces and not an array.
    return Call<UpdateScoreResult>(
        "Activity/updateScore",
        {{"playerId", std::move(playerId)}, {"times", times}, {"score", score}, {"type", type}}, kLongTimeout);
}

Engine::Task<std::optional<UpdateScoreResult>> GameNetwork::UpdateScore(std::string playerId, int type, int times,
                                                                        int score) {
    // The count drops before each attempt: 2 becomes 1 for the first and 0 for the second, after
    // which the loop ends and the throw below is reached. A reply without a record is a success
    // and is returned at once; one that cannot be read counts as a failure and the request is sent
    // again.
    for (int attempts = 2; attempts > 0;) {
        --attempts;
        try {
            // The id is copied, not moved, because a second attempt needs it again.
            co_return co_await InnerUpdateScore(playerId, type, times, score);
        } catch (const Engine::TaskCanceled&) {
            // Without this rethrow the catch-all would take a cancellation for a failed attempt
            // and send the request again.
            throw;
        } catch (...) {
            // Any failure of an attempt leads to the next one; only the last outcome is reported.
        }
    }
    throw Orvane::NetworkError("UpdateScore Failed");
}

Engine::Task<std::optional<std::vector<GroupPlayerRankInfo>>> GameNetwork::GetGroupRankInfo(std::string playerId,
                                                                                             int times) {
    return Call<std::vector<GroupPlayerRankInfo>>("Activity/getGroupRankInfo",
                                                  {{"playerId", std::move(playerId)}, {"times", times}}, kLongTimeout);
}

Engine::Task<bool> GameNetwork::SyncSave(SyncSocialAllData socialAllData) {
    nlohmann::ordered_json request = socialAllData.ToOrderedJson();
    Engine::Debug::Log("<color=green>AccountLogic-->SyncSave</color> " + std::to_string(socialAllData.socialType));
    // Sent once, with no second attempt, so a transport or reply error reaches the caller
    // directly.
    std::string text = co_await network.Send("Sync/save", request, kShortTimeout);
    co_return ReadSyncSaved(text);
}

Engine::Task<std::optional<SyncSocialAllData>> GameNetwork::SyncLoad(std::string socialId, int socialType) {
    return Call<SyncSocialAllData>("Sync/load", {{"socialId", std::move(socialId)}, {"socialType", socialType}},
                                   kShortTimeout);
}

Engine::Task<std::optional<BothActivitiesInfo>> GameNetwork::getBothPKActivitiesInfo() {
    return Call<BothActivitiesInfo>("PKActivity/getBothPKActivitiesInfo", nlohmann::ordered_json::object(),
                                    kShortTimeout);
}

Engine::Task<std::optional<UpdateLeagueScoreResult>> GameNetwork::InnerUpdatePKScore(std::string playerId, int times,
                                                                                     int score) {
    // Unlike Activity/updateScore, this route takes no "type", and its result is read into a
    // different record type.
    return Call<UpdateLeagueScoreResult>("PKActivity/updatePKActivityScore",
                                         {{"playerId", std::move(playerId)}, {"times", times}, {"score", score}},
                                         kLongTimeout);
}

Engine::Task<std::optional<UpdateLeagueScoreResult>> GameNetwork::UpdatePKScore(std::string playerId, int times,
                                                                                int score) {
    // Same loop as UpdateScore: at most two sends, a cancellation ends it at once, and the error
    // of a failed attempt is dropped in favour of the NetworkError below.
    for (int attempts = 2; attempts > 0;) {
        --attempts;
        try {
            co_return co_await InnerUpdatePKScore(playerId, times, score);
        } catch (const Engine::TaskCanceled&) {
            throw;
        } catch (...) {
            // Any failure of an attempt leads to the next one; only the last outcome is reported.
        }
    }
    throw Orvane::NetworkError("UpdateScore Failed");
}

Engine::Task<std::optional<std::vector<GroupPlayerRankInfo>>> GameNetwork::GetPKGroupRankInfo(std::string playerId,
                                                                                               int times) {
    return Call<std::vector<GroupPlayerRankInfo>>("PKActivity/getPKActivityGroupRankInfo",
                                                  {{"playerId", std::move(playerId)}, {"times", times}}, kLongTimeout);
}

Engine::Task<std::string> GameNetwork::InnerUploadGameRecord(PKOperateQueue recordInfo) {
    std::string text = co_await network.Send("GameRecord/uploadGameRecord", nlohmann::ordered_json(recordInfo), kLongTimeout);
    // The result is returned as text and not as a record, so a reply without "result" still counts
    // as a successful upload and starts no second attempt.
    co_return ReadResultText("GameRecord/uploadGameRecord", text);
}

Engine::Task<std::string> GameNetwork::UploadGameRecord(PKOperateQueue recordInfo) {
    for (int attempts = 2; attempts > 0;) {
        --attempts;
        try {
            // The whole record is copied for each attempt; moving it would leave the second one
            // with a moved-from record to send.
            co_return co_await InnerUploadGameRecord(recordInfo);
        } catch (const Engine::TaskCanceled&) {
            throw;
        } catch (...) {
            // Any failure of an attempt leads to the next one; only the last outcome is reported.
        }
    }
    throw Orvane::NetworkError("UploadGameRecord Failed");
}

Engine::Task<std::optional<PKOperateQueue>> GameNetwork::GetGameRecord(GameRecordRequest) {
    co_return std::nullopt;
}
