// The reply records of the game server and the cloud-save document, in their wire form.
#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

/// One season (activity window); times are Unix milliseconds as the server sends them.
struct ActivityInfo {
    int times = 0;
    int64_t beginTime = 0;
    int64_t endTime = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ActivityInfo, times, beginTime, endTime)
};

struct BothActivitiesInfo {
    ActivityInfo currentActivity;
    ActivityInfo nextActivity;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(BothActivitiesInfo, currentActivity, nextActivity)
};

struct UpdateScoreResult {
    int groupId = 0;
    int myRank = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(UpdateScoreResult, groupId, myRank)
};

struct GroupInfo {
    int groupId = 0;
    int type = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GroupInfo, groupId, type)
};

struct GroupPlayerRankInfo {
    std::string playerId;
    int score = 0;
    int rank = 0;
    /// Server time of the row's last update, kept as sent.
    int64_t updateTimestamp = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GroupPlayerRankInfo, playerId, score, rank, updateTimestamp)
};

struct UpdateLeagueScoreResult {
    GroupPlayerRankInfo myRank;
    GroupInfo groupInfo;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(UpdateLeagueScoreResult, myRank, groupInfo)
};

/// The cloud document: `data` and `displayData` are JSON texts carried as strings.
struct SyncSocialAllData {
    std::string socialId;
    int socialType = 0;
    std::string data;
    std::string displayData;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SyncSocialAllData, socialId, socialType, data, displayData)

    /// The document with its members in their wire order.
    nlohmann::ordered_json ToOrderedJson() const {
        return {{"socialId", socialId}, {"socialType", socialType}, {"data", data}, {"displayData", displayData}};
    }
};
