// The performance scheme: a grade from the play time of levels 2 to 12 scales the board, windows
// of 20 wins move it, and failures take board toys away.
#pragma once
#include "levels/ILASchame.h"

class LA_PerformanceSchame : public ILASchame {
public:
    void Init() override {}
    void UserAbilityInit() override;
    void UserDefaultAbilityInit() override {}
    void OnLevelStart(BaseEventParams*) override {}
    void OnLevelCompleted(const LevelCompletedEventParams& eventParams) override;
    void OnLevelRevive(BaseEventParams*) override {}
    void OnLevelFailure(const LevelFailureEventParams& eventParams) override;
    void OnLevelQuit(const LevelFailureEventParams& eventParams) override;
    void OnUseItem(BaseEventParams* eventParams) override;
    void OnMatch(BaseEventParams*) override {}
    std::optional<LevelData> LoadLevel(int lev) override;
    int GetEaseNum() override;
    int GetAbilityGroup() override;
    void LogMsg(const std::string&) override {}

    /// The grade's board factor above the grading level; 1 below it or for a grade without a row.
    float GetBoardItemsMultiplier();
    /// One step up or down when the window's score beat or missed its expectation clearly.
    void UpdateGrading();
    int GetCurLevelFailNumFirst(int level);
    int GetCurLevelFailNumSecond(int level);
};
