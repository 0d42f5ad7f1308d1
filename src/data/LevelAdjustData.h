// The difficulty manager's saved record; the record owner only creates, loads and restores it.
#pragma once
#include <optional>
#include <string>

#include "core/Storage.h"
#include "data/LevelData.h"

class LevelAdjustData : public Orvane::Data::Storage {
public:
    /// Performance-scheme grade 1 to 9; 0 = not graded.
    int SelfSchameGrade = 0;
    int CompetingSchameGrade = 0;
    float SelfResidualProgressMinValue = 1;
    /// Level number of CurLevelData.
    int CurLevel = 0;
    /// The adjusted level last handed out.
    std::optional<LevelData> CurLevelData;
    float CurLevelRealDuration = 0;

    std::string GetName() const override { return "LevelAdjustData"; }
    ORVANE_STORAGE(LevelAdjustData, SelfSchameGrade, CompetingSchameGrade, SelfResidualProgressMinValue, CurLevel,
                   CurLevelData, CurLevelRealDuration)
};
