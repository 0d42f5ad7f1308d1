// The star league's saved record and its leaderboard rows.
#pragma once
#include <string>
#include <vector>

#include "core/net/GameServerRecords.h"
#include "core/storage/Storage.h"
#include "core/time/DateTime.h"
#include "data/records/RewardType.h"
#include "ui/SVData.h"

enum class RankType : int { None = 0, Star = 1, Star2 = 2 };

/// One reward of a row's rank: a kind and an amount (the wire form of the reward model).
struct RankRewardEntry {
    RewardType type = RewardType::Cash;
    int count = 0;
    ORVANE_JSON_FIELDS(RankRewardEntry, type, count)
    bool operator==(const RankRewardEntry&) const = default;
};

/// One leaderboard row.
class RankItemData : public Orvane::UI::SVData {
public:
    GroupPlayerRankInfo RankInfo;
    RankType ActivityType = RankType::None;
    bool isSelf = false;
    /// 1-based position in the group.
    int PlayerRank = 0;
    std::string PlayerName;
    int AvatarImageIndex = 0;
    std::vector<RankRewardEntry> rewardList;
    ORVANE_JSON_FIELDS(RankItemData, index, RankInfo, ActivityType, isSelf, PlayerRank, PlayerName, AvatarImageIndex,
                       rewardList)
};

class RankData : public Orvane::Data::Storage {
public:
    int Version = 1;
    int League = 1;
    /// Name on the player's own row; empty shows "YOU".
    std::string PlayerName;
    int Score = 0;
    int Rank = 0;
    int LastRank = 0;
    std::vector<RankItemData> RankList;
    bool IsResult = false;
    bool IsPopResult = false;
    int GroupID = -1;
    bool IsFirstStart = true;
    int ActivityOpenStartLevel = -1;
    RankType Type = RankType::None;
    /// The season the standing (score, rank, rows) belongs to; 0 before any was adopted.
    int RankTimes = 0;
    Orvane::DateTime BeginTime;
    int Times = 0;
    Orvane::DateTime EndTime;
    Orvane::DateTime NextBeginTime;
    int NextTimes = 0;
    Orvane::DateTime NextEndTime;
    int GroupType = 1;
    /// The last season whose result was collected; 0 before any. Replies for it or an earlier season
    /// no longer change the standing.
    int RewardTimes = 0;

    /// A season at or before the last collected one.
    bool IsCollected(int times) const { return times >= 1 && times <= RewardTimes; }

    /// Adopts `info` as the current window (the caller checked it); saves.
    void InitRankData(const ActivityInfo& info);
    /// Keeps `info` as the next window; saves.
    void InitNextRankData(const ActivityInfo& info);
    /// Shifts the next window in; saves.
    void ToNextRankData();
    /// Clears the standing after a collected result; keeps the windows and `RankTimes`; saves.
    void ResetNewRankData();

    std::string GetName() const override { return "RankData"; }
    ORVANE_STORAGE(RankData, Version, League, PlayerName, Score, Rank, LastRank, RankList, IsResult, IsPopResult,
                   GroupID, IsFirstStart, ActivityOpenStartLevel, Type, RankTimes, BeginTime, Times, EndTime,
                   NextBeginTime, NextTimes, NextEndTime, GroupType, RewardTimes)

private:
    void SetGroupType();
};
