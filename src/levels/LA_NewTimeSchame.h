// The base of the time-based grading schemes: the win-time history and the easing hooks.
#pragma once
#include <set>

#include "levels/ILASchame.h"

class LA_NewTimeSchame : public ILASchame {
public:
    void Init() override {}
    std::optional<LevelData> LoadLevel(int lev) override = 0;
    void OnLevelCompleted(const LevelCompletedEventParams&) override {}
    void OnLevelFailure(const LevelFailureEventParams&) override {}
    void OnLevelQuit(const LevelFailureEventParams&) override {}
    void UserAbilityInit() override {}
    void UserDefaultAbilityInit() override {}
    virtual int GetEaseStep(int lev) = 0;
    virtual float GetEaseRate(int lev) = 0;
    int GetEaseNum() override = 0;

    void OnLevelStart(BaseEventParams*) override {}
    void OnLevelRevive(BaseEventParams*) override {}
    void OnUseItem(BaseEventParams*) override {}
    void OnMatch(BaseEventParams*) override {}
    int GetAbilityGroup() override;
    void LogMsg(const std::string&) override {}

    /// Keeps the seconds of a win, dropping the oldest entries beyond the sample size first.
    void SetRecord(int levID, int costTime);
    int GetRealLevelID(int lev);
    /// The paying player's share of the ease rate (1 for others).
    float GetPaidUserEaseRateMultiplier();
};
