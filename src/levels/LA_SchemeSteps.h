// The steps both grading schemes walk: the player's grade in a scheme, the grade's multiplier, and a
// level read, shaped by the scheme and kept as the record's current level.
#pragma once
#include <functional>
#include <optional>
#include <span>

#include "data/records/LevelAdjustData.h"
#include "data/records/LevelData.h"
#include "shell/GameConfig.h"

namespace LA_SchemeSteps {

/// The row of `scheme` whose play-time range holds `consumingTime`; none outside every range.
const PCDGroup* RowForTime(std::span<const PCDGroup> scheme, int consumingTime);

/// The multiplier of the record's grade (`grade`) in `scheme`: 1 up to the grading level and for a
/// grade without a row. An ungraded player is graded first (`gradeNow`).
float GradeMultiplier(std::span<const PCDGroup> scheme, int LevelAdjustData::*grade, const std::function<void()>& gradeNow);

/// Level `lev` as the scheme shapes it (`shape`, told whether the level lies past the grading
/// levels), kept with `keep`'s additions and saved as the record's current level; the kept one when
/// it is `lev` already. None when the level cannot be read.
std::optional<LevelData> LoadShapedLevel(int lev, const std::function<void(LevelData&, bool beyondGrading)>& shape,
                                         const std::function<void(LevelAdjustData&)>& keep = {});

} // namespace LA_SchemeSteps
