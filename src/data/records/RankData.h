// The star league's saved record and its leaderboard rows.
#pragma once
#include <string>
#include <vector>

#include "core/storage/Storage.h"

/// One leaderboard row.
class RankItemData {
public:
    virtual ~RankItemData() = default;
    std::string PlayerName;
    int AvatarImageIndex = 0;
    ORVANE_JSON_FIELDS(RankItemData, PlayerName, AvatarImageIndex)
};

class RankData : public Orvane::Data::Storage {
public:
    int Version = 1;
    int League = 1;
    std::string PlayerName;
    std::vector<RankItemData> RankList;
    bool IsFirstStart = true;
    int GroupID = -1;
    int ActivityOpenStartLevel = -1;
    int GroupType = 1;

    std::string GetName() const override { return "RankData"; }
    ORVANE_STORAGE(RankData, Version, League, PlayerName, RankList, IsFirstStart, GroupID, ActivityOpenStartLevel,
                   GroupType)
};
