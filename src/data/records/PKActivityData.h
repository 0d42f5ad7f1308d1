// The versus event's saved record and its leaderboard rows.
#pragma once
#include <string>
#include <vector>

#include "core/storage/Storage.h"
#include "data/records/RankData.h"

/// One row of the versus leaderboard.
class PKRankItemData : public RankItemData {
public:
    ORVANE_JSON_FIELDS(PKRankItemData, PlayerName, AvatarImageIndex)
};

class PKActivityData : public Orvane::Data::Storage {
public:
    int Version = 1;
    int WinningStreakLevel = 1;
    std::vector<PKRankItemData> RankList;

    std::string GetName() const override { return "PKActivityData"; }
    ORVANE_STORAGE(PKActivityData, Version, WinningStreakLevel, RankList)
};
