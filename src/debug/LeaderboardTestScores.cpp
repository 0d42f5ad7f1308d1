/*
 * Sends scores to the game server through GameNetwork and logs the replies that come back. Two of
 * the tasks invent players and leave the local records alone; the third overwrites the player's
 * own RankData first. Each task awaits one request at a time and catches exceptions itself, so a
 * failure ends as a log line.
 */
#ifndef NDEBUG
#include "debug/LeaderboardTestScores.h"

#include <exception>
#include <string>

#include "core/net/GameNetwork.h"
#include "core/util/Util.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "league/RankLogic.h"
#include "shell/LogicMng.h"

namespace {
void LogReply(const std::string& id, int groupId, int rank) {
    Engine::Debug::Log("playerId:" + id + " groupId:" + std::to_string(groupId) + " myRank:" + std::to_string(rank));
}

// Returns a reference because the caller writes through it. The live rank logic's record comes
// first; DataMng's serves when that logic is not live.
RankData& CurrentRankData() {
    if (auto logic = LogicMng::Live(&LogicMng::RankLogic)) return logic->GetCurrentRankData();
    return *DataMng::Instance().RankData;
}
} // namespace

Engine::Task<void> LeaderboardTestScores::AddAndOtherUpdateScore(int type, int times, int num) {
    try {
        // The try encloses the loop: a throw at i = 3 of 10 leaves two scores sent and skips the
        // rest. Zero or a negative `num` sends nothing.
        for (int i = 1; i <= num; ++i) {
            const std::string id = Util::GenUUID();
            const int score = Engine::Random::Range(1, 33333);
            auto reply = co_await GameNetwork::Instance().UpdateScore(id, type, times, score);
            // An empty reply is passed over unlogged and the loop goes on.
            if (reply) LogReply(id, reply->groupId, reply->myRank);
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("GameNetwork-AddAndOtherUpdateScore Error: ") + e.what());
    }
}

Engine::Task<void> LeaderboardTestScores::AddAndOtherUpdatePKScore(int num) {
    try {
        for (int i = 1; i <= num; ++i) {
            const std::string id = Util::GenUUID();
            const int score = Engine::Random::Range(1, 30);
            // The season the player joined, not the record's Times.
            const int times = DataMng::Instance().PKActivityData->RaceTimes;
            auto reply = co_await GameNetwork::Instance().UpdatePKScore(id, times, score);
            // Group 0 is logged when the reply carries no group info.
            if (reply) LogReply(id, reply->groupInfo ? reply->groupInfo->groupId : 0, reply->myRank.rank);
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("GameNetwork-AddAndOtherUpdateScore Error: ") + e.what());
    }
}

Engine::Task<void> LeaderboardTestScores::AddAndUpdateMyScore(int score) {
    try {
        const std::string id = DataMng::Instance().PlayerData->Id();
        RankData& rank = CurrentRankData();
        rank.Score = score;
        rank.Save();
        // Group and season come from the record just saved.
        auto reply = co_await GameNetwork::Instance().UpdateScore(id, rank.GroupType, rank.Times, score);
        if (reply) LogReply(id, reply->groupId, reply->myRank);
    } catch (const std::exception& e) {
        // The score saved above stays.
        Engine::Debug::LogError(std::string("GameNetwork-AddAndUpdateMyScore Error: ") + e.what());
    }
}
#endif
