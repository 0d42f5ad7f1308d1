// LA_SchemeSteps: grading, the grade's multiplier and the shaped current level.
#include "levels/LA_SchemeSteps.h"

#include "data/records/DataMng.h"
#include "levels/LevelAdjustmentLogic.h"

namespace LA_SchemeSteps {

using Config = GameConfig::LevelAdjustment;

// Turns play time into a grade row, a grade into a multiplier, and a level number into the shaped
// level kept in the adjustment record. The schemes pass in their own table, grade field and
// callbacks, so the order of steps is the same for both. Row ranges include their lower limit but
// not their upper one.
const PCDGroup* RowForTime(std::span<const PCDGroup> scheme, int consumingTime) {
    for (const auto& row : scheme)
        if (row.lowerLimit <= consumingTime && consumingTime < row.upperLimit) return &row;
    return nullptr;
}

float GradeMultiplier(std::span<const PCDGroup> scheme, int LevelAdjustData::*grade, const std::function<void()>& gradeNow) {
    if (DataMng::Instance().PlayerData->Level <= Config::PlayerCapabilityDeterminationLevel) return 1;
    LevelAdjustData& record = *DataMng::Instance().LevelAdjustData;
    // Grade 0 means ungraded; it can remain 0 when no row fits, and the result is then 1 unless a
    // row has that id.
    if (record.*grade == 0) gradeNow();
    for (const auto& row : scheme)
        if (row.groupId == record.*grade) return row.multiplier;
    return 1;
}

std::optional<LevelData> LoadShapedLevel(int lev, const std::function<void(LevelData&, bool beyondGrading)>& shape,
                                         const std::function<void(LevelAdjustData&)>& keep) {
    LevelAdjustData& record = *DataMng::Instance().LevelAdjustData;
    if (record.CurLevelData && lev == record.CurLevel) return record.CurLevelData;
    auto level = LevelAdjustmentLogic::ReadLevel(lev);
    if (!level) return std::nullopt;
    const bool beyondGrading = lev > Config::PlayerCapabilityDeterminationLevel;
    if (beyondGrading) LevelAdjustmentLogic::ApplyTestPlaySpeed(*level);
    shape(*level, beyondGrading);
    record.CurLevel = lev;
    record.CurLevelData = std::move(level);
    // Runs after the level is stored, because a callback may read it from the record.
    if (keep) keep(record);
    record.Save();
    return record.CurLevelData;
}

} // namespace LA_SchemeSteps
