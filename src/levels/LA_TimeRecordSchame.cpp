// Time grading at the grading level, scaled level clocks above it, and the real clock's easing after failures.
#include "levels/LA_TimeRecordSchame.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "engine/Debug.h"
#include "levels/LA_SchemeSteps.h"
#include "levels/LevelAdjustmentLogic.h"
#include "shell/GameConfig.h"

namespace {

using Config = GameConfig::LevelAdjustment;

// Stretches level clocks by a grade taken from play time, and lengthens the real clock further as
// failures mount. LoadLevel stores the scaled duration as both the default and the real clock;
// failures then change only the real one, working from the default. The step and rate of that
// easing come from the level's table row, which is looked up on demand and may be absent.
LevelAdjustData& Record() { return *DataMng::Instance().LevelAdjustData; }
int PlayerLevel() { return DataMng::Instance().PlayerData->Level; }

} // namespace

namespace {

/// The loaded "LevelDiff" table, or null (logged) when the tables are not loaded.
std::shared_ptr<LevelDiffTable> LoadedLevelDiff() {
    try {
        return GameTable::GetTable<LevelDiffTable>();
    } catch (const std::out_of_range& e) {
        Engine::Debug::LogError(std::string("LA_TimeRecordSchame: ") + e.what() + "; levels are not eased");
        return nullptr;
    }
}

} // namespace

void LA_TimeRecordSchame::Init() {
    levelDiffTable = LoadedLevelDiff();
    auto& record = Record();
    // A kept level without a stored clock takes its duration as the clock, since LoadLevel returns
    // a kept level without running the step that sets it.
    if (record.DefaultCurLevelRealDuration == 0 && record.CurLevelData) {
        record.DefaultCurLevelRealDuration = static_cast<float>(record.CurLevelData->duration);
        record.CurLevelRealDuration = record.DefaultCurLevelRealDuration;
        record.Save();
    }
}

float LA_TimeRecordSchame::GetAbilityTimeMultiplier() {
    return LA_SchemeSteps::GradeMultiplier(Config::SelfTimeScheme, &LevelAdjustData::SelfTimeSchameGrade,
                                           [this] { UserAbilityInit(); });
}

std::optional<LevelData> LA_TimeRecordSchame::LoadLevel(int lev) {
    return LA_SchemeSteps::LoadShapedLevel(
        lev,
        [this](LevelData& level, bool beyondGrading) {
            float timeMode = beyondGrading ? Config::TimeModeLevelTimeMultiplier() : 1.0f;
            float ability = GetAbilityTimeMultiplier();
            // Both factors are applied before a single rounding up: 60 seconds with a time factor
            // of 1.1 and a grade factor of 1.2 give 79.2, so 80.
            level.duration = static_cast<int>(std::ceil(ability * (timeMode * static_cast<float>(level.duration))));
        },
        [](LevelAdjustData& record) {
            record.CurLevelRealDuration = static_cast<float>(record.CurLevelData->duration);
            record.DefaultCurLevelRealDuration = record.CurLevelRealDuration;
        });
}

void LA_TimeRecordSchame::OnLevelCompleted(const LevelCompletedEventParams& eventParams) {
    // The win is filed under the completed level from the event, not the player's current level.
    SetRecord(eventParams.completedLevel, eventParams.ConsumingTime);
    Record().SelfTimeSchameFailedCount = 0;
    Record().Save();
}

void LA_TimeRecordSchame::OnLevelFailure(const LevelFailureEventParams&) {
    auto& record = Record();
    int failed = ++record.SelfTimeSchameFailedCount;
    float rate = GetEaseRate(PlayerLevel());
    // GetEaseStep returns at least 1, so the remainder is always defined. With a step of 2,
    // failures 2, 4 and 6 ease and the odd ones leave the clock alone.
    bool ease = Config::IsEaseForEveryFailure() || failed % GetEaseStep(PlayerLevel()) == 0;
    // Computed from the default clock, so easing does not compound: at a rate of 0.1 and a default
    // of 60, the second failure gives 72 and the fourth 84.
    if (ease) record.CurLevelRealDuration = (1 + rate * static_cast<float>(failed)) * record.DefaultCurLevelRealDuration;
    record.Save();
}

void LA_TimeRecordSchame::OnLevelQuit(const LevelFailureEventParams& eventParams) {
    const auto& record = Record();
    if (!record.CurLevelData) return;
    float left = static_cast<float>(eventParams.ResidualGoalCount) / static_cast<float>(record.CurLevelData->GetGoalsCount());
    // Quitting counts as a failure only when less than half of the goals remain: 4 of 10 left
    // counts, 5 of 10 does not.
    if (left < 0.5f) OnLevelFailure(eventParams);
}

void LA_TimeRecordSchame::UserAbilityInit() {
    auto& record = Record();
    // A play time outside the ranges keeps the present grade; if that is 0, the next multiplier
    // request tries again.
    if (const PCDGroup* row = LA_SchemeSteps::RowForTime(Config::SelfTimeScheme, record.ConsumingTime))
        record.SelfTimeSchameGrade = row->groupId;
    record.Save();
}

std::shared_ptr<const LevelDiffElement> LA_TimeRecordSchame::Row(int lev) {
    int id = GetRealLevelID(lev);
    // Tried again here, so tables that were loaded after Init are still picked up.
    if (!levelDiffTable) levelDiffTable = LoadedLevelDiff();
    if (!levelDiffTable) return nullptr;
    if (levelDiffTable->HaveElement(id)) return levelDiffTable->GetElement(id);
    // The table's own warning, once per level, and the level plays on without easing.
    if (missingRowLogged_.insert(id).second) {
        levelDiffTable->GetElement(id);
        Engine::Debug::LogWarning("LA_TimeRecordSchame: level " + std::to_string(id) +
                                  " has no LevelDiff row; it is not eased");
    }
    return nullptr;
}

int LA_TimeRecordSchame::GetEaseStep(int lev) {
    auto row = Row(lev);
    if (!row) return 1;
    // A step below 1 would break the remainder and division that use it, so it is replaced by 1.
    if (row->EaseStep >= 1) return row->EaseStep;
    if (badStepLogged_.insert(row->Id).second)
        Engine::Debug::LogWarning("LA_TimeRecordSchame: level " + std::to_string(row->Id) + " has EaseStep " +
                                  std::to_string(row->EaseStep) + "; 1 is used");
    return 1;
}

float LA_TimeRecordSchame::GetEaseRate(int lev) {
    auto row = Row(lev);
    // A rate of 0 leaves the clock at its default, whatever the number of failures.
    if (!row) return 0;
    float rate = Config::IsEaseRateFast() ? row->EaseRateFast : row->EaseRateSlow;
    float paid = GetPaidUserEaseRateMultiplier();
    if (paid != 1.0f) rate *= paid;
    return rate;
}

int LA_TimeRecordSchame::GetEaseNum() {
    int failed = Record().SelfTimeSchameFailedCount;
    if (Config::IsEaseForEveryFailure()) return failed;
    // Whole steps only: 5 failures with a step of 2 count as 2.
    return failed / GetEaseStep(PlayerLevel());
}
