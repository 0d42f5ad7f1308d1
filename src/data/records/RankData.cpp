// RankData: the star league's record operations.
#include "data/records/RankData.h"

#include "core/time/DateTimeUtil.h"
#include "shell/GameConfig.h"

// Carries the league record from one season window to the next, saving after each public step. The
// group type is chosen again only when the season number changes, so it stays fixed within a
// season. InitNextRankData must fill the next window before ToNextRankData shifts it in.
void RankData::SetGroupType() { GroupType = GameConfig::Ad::IsRVOpen::LevelClear() ? 0 : 1; }

void RankData::InitRankData(const ActivityInfo& info) {
    // Compared before Times is overwritten; afterwards the two would always match.
    if (Times != info.times) SetGroupType();
    Times = info.times;
    BeginTime = DateTimeUtil::GetLocalDateTime(info.beginTime);
    EndTime = DateTimeUtil::GetLocalDateTime(info.endTime);
    if (RankTimes < 1) RankTimes = Times;
    Save();
}

void RankData::InitNextRankData(const ActivityInfo& info) {
    NextTimes = info.times;
    NextBeginTime = DateTimeUtil::GetLocalDateTime(info.beginTime);
    NextEndTime = DateTimeUtil::GetLocalDateTime(info.endTime);
    Save();
}

void RankData::ToNextRankData() {
    if (Times != NextTimes) SetGroupType();
    BeginTime = NextBeginTime;
    EndTime = NextEndTime;
    Times = NextTimes;
    Save();
}

void RankData::ResetNewRankData() {
    Score = 0;
    Rank = 0;
    LastRank = 0;
    RankList.clear();
    GroupID = -1;
    IsResult = false;
    IsPopResult = false;
    IsFirstStart = true;
    ActivityOpenStartLevel = -1;
    Save();
}
