// The level statistics: what the running level attempt used and cost, and each level's play count.
#pragma once
#include <memory>
#include <string>

#include "core/track/TrackEvent.h"
#include "data/records/LevelStatData.h"

/// Fills the running attempt's LevelStatInfo from tracking records and from the level controller's
/// setters; only the play count is saved (LevelStatData). Main thread only.
class LevelStatLogic {
public:
    static constexpr int InvalidLevel = -1000000;

    void Init();
    /// Subscribes the handlers with High priority, so that the attempt is up to date when the
    /// other listeners of the same record run.
    void RegisterEvents();

    /// The running attempt; null before the first level start. Stays readable after the level
    /// ends, until the next start.
    LevelStatInfo* GetCurLevelStatInfo() { return curLevelStatInfo.get(); }

    // Setters of the running attempt; they save nothing and do nothing before the first start.
    void SetTrackInfoStartTime(int time);
    void SetTrackInfoTargetNumRequire(int count);
    void SetTrackInfoBoardNumRequire(int count);
    void SetTrackInfoStartFailCount(int failCount);
    void SetTrackInfoToyCount(int toyCount);
    void SetTrackInfoFinishTime(int time);
    void SetTrackInfoStarCount(int starCount);
    void SetTrackInfoLeftTargetNum(int count);
    void SetTrackInfoLeftBoardNum(int count);

    /// Stores a copy of the running attempt under its level and saves LevelStatData.
    void UpdateCurLevelTimeAndSave();
    /// Logs the running attempt, headed by `info`.
    void PrintInfo(const std::string& info);

    /// Opens a new attempt of the running level whose play count goes on from the stored one.
    void OnLevelStart(const Orvane::Track::TrackEvent& record);
    // Booster and continue handlers count into the running attempt; a record before any level
    // start has no attempt and is ignored.
    void OnShuffle(const Orvane::Track::TrackEvent& record);
    void OnHint(const Orvane::Track::TrackEvent& record);
    void OnFreeze(const Orvane::Track::TrackEvent& record);
    void OnUndo(const Orvane::Track::TrackEvent& record);
    void OnAddTime(const Orvane::Track::TrackEvent& record);
    void OnStorm(const Orvane::Track::TrackEvent& record);
    void OnOutOfCellContinue(const Orvane::Track::TrackEvent& record);
    void OnTimeoutContinue(const Orvane::Track::TrackEvent& record);

private:
    /// Adds one to a counter of the running attempt, if there is one.
    void CountUse(int LevelStatInfo::*counter);
    /// Writes one field of the running attempt, if there is one.
    void Set(int LevelStatInfo::*field, int value);

    int curLevel = InvalidLevel;
    std::unique_ptr<LevelStatInfo> curLevelStatInfo;
};
