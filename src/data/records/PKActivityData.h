// The versus event's saved record and its leaderboard rows.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/net/GameServerRecords.h"
#include "core/storage/Storage.h"
#include "core/time/DateTime.h"
#include "data/records/RankData.h"

/// One row of the versus leaderboard.
class PKRankItemData : public RankItemData {
public:
    /// The chest kind of the row's rank reward (a ChestType number): 0 for a single item, else 112 to 115.
    int boxIndex = 0;
    ORVANE_JSON_FIELDS(PKRankItemData, index, RankInfo, ActivityType, isSelf, PlayerRank, PlayerName, AvatarImageIndex,
                       rewardList, boxIndex)
};

class PKActivityData : public Orvane::Data::Storage {
public:
    int Version = 1;
    /// Kept in the record; nothing sets or reads it.
    bool inActivity = false;
    /// The joined season's rank reward was collected, or there was nothing to collect.
    bool gotReward = false;
    int Score = 0;
    /// Duels of the season that added points.
    int WinCount = 0;
    int PlayCount = 0;
    /// Duels ever played; chooses the next duel level; never reset.
    int TotalPlayCount = 0;
    bool HasJoinedRank = false;
    /// 1 to 5.
    int WinningStreakLevel = 1;
    int LosingStreakLevel = 0;
    /// Streak keeps since the last win.
    int KeepStreakLevelTimes = 0;
    int Rank = 0;
    /// The rank and score the leaderboard screen last showed.
    int LastRank = 0;
    int LastScore = 0;
    /// Successful score uploads of the season.
    int FinishLevel = 0;
    bool HasUsedFreeChance = false;
    Orvane::DateTime FreeChanceRecoveryTime;
    std::optional<GroupInfo> group;
    std::vector<PKRankItemData> RankList;
    /// A duel was marked interrupted.
    bool HasQuit = false;
    /// The joined season.
    Orvane::DateTime RaceBeginTime;
    Orvane::DateTime RaceEndTime;
    int RaceTimes = 0;
    /// The current window.
    Orvane::DateTime BeginTime;
    int Times = 0;
    Orvane::DateTime EndTime;
    /// The next window; NextTimes 0 when none is known.
    Orvane::DateTime NextBeginTime;
    int NextTimes = 0;
    Orvane::DateTime NextEndTime;

    /// Clears the season's standing and streaks; keeps the reward mark, the play total, the free
    /// entry, the joined season's bounds and the windows. Saves.
    void resetData();
    /// Shifts the next window into the current one. Saves.
    void ToNextRankData();

    std::string GetName() const override { return "PKActivityData"; }
    ORVANE_STORAGE(PKActivityData, Version, inActivity, gotReward, Score, WinCount, PlayCount, TotalPlayCount,
                   HasJoinedRank, WinningStreakLevel, LosingStreakLevel, KeepStreakLevelTimes, Rank, LastRank,
                   LastScore, FinishLevel, HasUsedFreeChance, FreeChanceRecoveryTime, group, RankList, HasQuit,
                   RaceBeginTime, RaceEndTime, RaceTimes, BeginTime, Times, EndTime, NextBeginTime, NextTimes,
                   NextEndTime)
};
