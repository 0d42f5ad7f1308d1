// GameTimeMgr: the level clock, shown and real durations on scaled game time, with freezes.
#pragma once

class LevelAdjustData;

/// Has no time source of its own: the in-level screen feeds it the frame time while play runs.
class GameTimeMgr {
public:
    float displayDuration = 0;
    float oriDisplayDuration = 0;
    float realDuration = 0;
    float oriRealDuration = 0;
    /// Game time that has run on the clock since it started.
    float realGameTimeConsume = 0;
    float freezedTime = 0;
    float freezeStartTime = 0;
    float freezeCurTime = 0;
    float freezeDuration = 0;
    LevelAdjustData* levelAdjustData = nullptr;

    void Init();
    /// Takes the current level's durations (loop levels, those past the finite ones, scaled by the
    /// player's grade when hard or extreme); used time 0.
    void OnLevelStart(int playingLevel);
    void OnTimerStart();
    void OnGameUpdate(float dt);
    /// With `sync` the shown duration becomes the whole real duration (time-out continues).
    void AddExtraTime(int extraTime, bool sync);
    void OnFrozen(float freezeTime);
    /// One frame of a running freeze; true once its window is used up (the controller then thaws).
    bool OnFreezingCountdown();
    void OnThaw();

    /// Shown seconds left: the real time left scaled to the shown duration.
    int GetGameLeftTime() const;
    /// Real seconds left; below 1 the level has timed out.
    int GetGameRealLeftTime() const;
    int GetRealFinishTime() const;
    int GetFreezeTime() const;
    int GetReadFinishTimeWithFreezeTime() const;
    float GetRealLevelDuration() const;
    float GetRealLevelDurationWithAddons() const { return realDuration; }
    float GetOriDisplayLevelDuration() const { return oriDisplayDuration; }
    float GetOriRealLevelDuration() const { return oriRealDuration; }

private:
    LevelAdjustData& Record();
    const LevelAdjustData& Record() const;
};
