// The difficulty manager's saved record; the record owner only creates, loads and restores it.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "core/time/DateTime.h"
#include "core/storage/Storage.h"
#include "data/records/LevelData.h"

/// Written by the difficulty manager and its two grading schemes; no version field.
class LevelAdjustData : public Orvane::Data::Storage {
public:
    /// Performance-scheme grade 1 to 9; 0 = not graded.
    int SelfSchameGrade = 0;
    int CompetingSchameGrade = 0;
    /// Seconds of real play summed over the wins of levels 2 to 12.
    int ConsumingTime = 0;
    int PerfomanceScoreSum = 0;
    int PrePerfomanceScoreSum = 0;
    int PerformanceCount = 0;
    int NextGradingLevel = 0;
    int UsedHintCount = 0;
    int CompetingFailedCount = 0;
    int SelfFailedCount = 0;
    float SelfResidualProgressMinValue = 1;
    bool IsCompetingEasy = false;
    /// Level number of CurLevelData.
    int CurLevel = 0;
    /// The adjusted level last handed out.
    std::optional<LevelData> CurLevelData;
    /// Time-scheme grade 1 to 10; 0 = not graded.
    int SelfTimeSchameGrade = 0;
    float DefaultCurLevelRealDuration = 0;
    float CurLevelRealDuration = 0;
    int SelfTimeSchameFailedCount = 0;
    /// Level -> seconds of its win; level -> when it was recorded (trusted local time).
    std::optional<std::map<int, int>> SelfTimeSchameCostTimes;
    std::optional<std::map<int, Orvane::DateTime>> SelfTimeSchameCostRecord;

    /// The highest grade of each scheme; a loaded grade beyond it (or below 0) is clamped.
    static constexpr int SelfSchameGradeMax = 9;
    static constexpr int SelfTimeSchameGradeMax = 10;

    std::string GetName() const override { return "LevelAdjustData"; }
    void AfterLoad() override;
    ORVANE_STORAGE(LevelAdjustData, SelfSchameGrade, CompetingSchameGrade, ConsumingTime, PerfomanceScoreSum,
                   PrePerfomanceScoreSum, PerformanceCount, NextGradingLevel, UsedHintCount, CompetingFailedCount,
                   SelfFailedCount, SelfResidualProgressMinValue, IsCompetingEasy, CurLevel, CurLevelData,
                   SelfTimeSchameGrade, DefaultCurLevelRealDuration, CurLevelRealDuration, SelfTimeSchameFailedCount,
                   SelfTimeSchameCostTimes, SelfTimeSchameCostRecord)
};
