// PKActivityData: the season reset and the window shift.
#include "data/records/PKActivityData.h"

void PKActivityData::resetData() {
    group.reset();
    LastRank = LastScore = Score = WinCount = PlayCount = Rank = RaceTimes = FinishLevel = 0;
    HasJoinedRank = HasQuit = false;
    // Not 0 like the counters, because this level's range starts at 1.
    WinningStreakLevel = 1;
    LosingStreakLevel = 0;
    KeepStreakLevelTimes = 0;
    RankList.clear();
    Save();
}

void PKActivityData::ToNextRankData() {
    // The Next fields keep their values, so a second call copies the same window again.
    BeginTime = NextBeginTime;
    EndTime = NextEndTime;
    Times = NextTimes;
    Save();
}
