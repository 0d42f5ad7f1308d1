/*
 * Sends the season, score and group-rank requests through the network client and logs what comes
 * back. Test runs only the season request; the other two need a season number, which
 * TestGetCurActivityInfo returns. Each request catches standard exceptions itself and logs them,
 * because Test drops its task and no caller would be there to handle them.
 */
#ifndef NDEBUG
#include "debug/GameNetworkTest.h"

#include <exception>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/net/GameNetwork.h"
#include "core/time/DateTimeUtil.h"
#include "core/util/Util.h"
#include "engine/Debug.h"

namespace {
void Fail(const std::exception& e) { Engine::Debug::LogError(std::string("Fail: ") + e.what()); }
std::string Text(const Orvane::DateTime& d) { return d.ToString("yyyy/MM/dd HH:mm:ss"); }
} // namespace

void GameNetworkTest::Test() { TestActivity().Forget(); }

Engine::Task<void> GameNetworkTest::TestActivity() { co_await TestGetCurActivityInfo(); }

Engine::Task<int> GameNetworkTest::TestGetCurActivityInfo() {
    try {
        auto info = co_await GameNetwork::Instance().GetCurRankInfo();
        // Thrown inside the try block so that an empty reply takes the same path as a failed
        // request: one "Fail: " line, then -1.
        if (!info) throw std::runtime_error("the reply carries no season");
        Engine::Debug::Log("times:" + std::to_string(info->times) + " beginTime:" + std::to_string(info->beginTime) +
                           " endTime:" + std::to_string(info->endTime));
        Engine::Debug::Log("times:" + std::to_string(info->times) +
                           " times:" + Text(DateTimeUtil::GetLocalDateTime(info->beginTime)) +
                           " endTime:" + Text(DateTimeUtil::GetLocalDateTime(info->endTime)));
        co_return info->times;
    } catch (const std::exception& e) {
        Fail(e);
    }
    co_return -1;
}

Engine::Task<void> GameNetworkTest::TestUpdateScore(int times) {
    try {
        auto reply = co_await GameNetwork::Instance().UpdateScore("xxx", 0, times, 10);
        // An empty reply is logged as "null" and not dereferenced; the ids below are read only
        // when there is one.
        Engine::Debug::Log("updateScoreResult: " + (reply ? nlohmann::json(*reply).dump() : std::string("null")));
        if (reply)
            Engine::Debug::Log("groupId:" + std::to_string(reply->groupId) + " myRank:" + std::to_string(reply->myRank));
    } catch (const std::exception& e) {
        Fail(e);
    }
}

Engine::Task<void> GameNetworkTest::TestGetGroupRankInfo(int times) {
    try {
        auto rows = co_await GameNetwork::Instance().GetGroupRankInfo("xxx", times);
        // Missing rows are logged as null and, unlike a missing season, do not count as a failure.
        if (rows) Util::PrintJsonStr(*rows, "rankInfos: ");
        else Engine::Debug::Log("rankInfos: null");
    } catch (const std::exception& e) {
        Fail(e);
    }
}
#endif
