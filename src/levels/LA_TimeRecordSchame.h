// The time-record scheme: a grade from the play time of levels 2 to 12 scales every later level's
// clock, and failures lengthen the real clock by the level's ease rate.
#pragma once
#include <memory>
#include <set>

#include "data/tables/LevelDiffTable.h"
#include "levels/LA_NewTimeSchame.h"

class LA_TimeRecordSchame : public LA_NewTimeSchame {
public:
    std::shared_ptr<LevelDiffTable> levelDiffTable;

    void Init() override;
    std::optional<LevelData> LoadLevel(int lev) override;
    void OnLevelCompleted(const LevelCompletedEventParams& eventParams) override;
    void OnLevelFailure(const LevelFailureEventParams& eventParams) override;
    void OnLevelQuit(const LevelFailureEventParams& eventParams) override;
    void UserAbilityInit() override;
    /// Failures between two easings; 1 (logged once) without a usable table row.
    int GetEaseStep(int lev) override;
    /// 0 (logged once) without a table row.
    float GetEaseRate(int lev) override;
    int GetEaseNum() override;

    /// The grade's time factor above the grading level; 1 below it or for a grade without a row.
    float GetAbilityTimeMultiplier();

private:
    /// The level's row, or null; a missing row or a zero step is reported once per level.
    std::shared_ptr<const LevelDiffElement> Row(int lev);
    std::set<int> missingRowLogged_;
    std::set<int> badStepLogged_;
};
