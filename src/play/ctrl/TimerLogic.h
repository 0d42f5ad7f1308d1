// TimerLogic: left-time queries of the level clock and the life countdowns, and countdown texts.
#pragma once
#include <string>

/// Stateless; the level clock itself is GameCtrl's timeMgr.
class TimerLogic {
public:
    void Init();
    void RegisterEvents() {}
    void InitData() {}

    /// "m:ss" while the hours within a day are 0 (so whole days fall back to minutes), else "h:mm:ss".
    static std::string formatCountdown(int countdownTime);
    int getGameLeftTime() const;
    int getGameRealLeftTime() const;
    /// Seconds until the next life is regained; 0 when none is pending.
    int getRecoverLifeTime() const;
    /// Seconds of unlimited lives left; while they run the lives stand at the maximum.
    int getUnlimitedLifeTime() const;
};
