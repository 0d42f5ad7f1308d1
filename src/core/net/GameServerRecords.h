// The reply records of the game server and the cloud-save document, in their wire form.
// Members absent from a reply keep their defaults; a number out of its member's range fails the
// reply rather than wrapping (see core/storage/JsonField.h).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/storage/JsonField.h"

/// One season (activity window); times are Unix milliseconds as the server sends them.
struct ActivityInfo {
    int times = 0;
    int64_t beginTime = 0;
    int64_t endTime = 0;
    ORVANE_JSON_FIELDS(ActivityInfo, times, beginTime, endTime)
};

struct BothActivitiesInfo {
    ActivityInfo currentActivity;
    ActivityInfo nextActivity;
    ORVANE_JSON_FIELDS(BothActivitiesInfo, currentActivity, nextActivity)
};

struct UpdateScoreResult {
    int groupId = 0;
    int myRank = 0;
    ORVANE_JSON_FIELDS(UpdateScoreResult, groupId, myRank)
};

struct GroupInfo {
    int groupId = 0;
    int type = 0;
    ORVANE_JSON_FIELDS(GroupInfo, groupId, type)
};

struct GroupPlayerRankInfo {
    std::string playerId;
    int score = 0;
    int rank = 0;
    /// Server time of the row's last update, kept as sent.
    int64_t updateTimestamp = 0;
    ORVANE_JSON_FIELDS(GroupPlayerRankInfo, playerId, score, rank, updateTimestamp)
};

struct UpdateLeagueScoreResult {
    GroupPlayerRankInfo myRank;
    /// Absent when the reply carries none.
    std::optional<GroupInfo> groupInfo;
    ORVANE_JSON_FIELDS(UpdateLeagueScoreResult, myRank, groupInfo)
};

/// The cloud document: `data` and `displayData` are JSON texts carried as strings.
struct SyncSocialAllData {
    std::string socialId;
    int socialType = 0;
    std::string data;
    std::string displayData;
    ORVANE_JSON_FIELDS(SyncSocialAllData, socialId, socialType, data, displayData)

    /// The document with its members in their wire order.
    nlohmann::ordered_json ToOrderedJson() const {
        return {{"socialId", socialId}, {"socialType", socialType}, {"data", data}, {"displayData", displayData}};
    }
};
