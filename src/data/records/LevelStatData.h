// The level statistics' saved record: how often each level was started. Stays on the device.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "core/storage/Storage.h"

/// The statistics of one level attempt; only Version and PlayNum outlive the run.
class LevelStatInfo {
public:
    virtual ~LevelStatInfo() = default;

    int Version = 1;
    int PlayNum = 0;
    // Counted during the attempt and not stored.
    int ShuffleNum = 0;
    int HintNum = 0;
    int FreezeNum = 0;
    int UndoNum = 0;
    int AddTimeNum = 0;
    int StormNum = 0;
    int OutOfCellNum = 0;
    int OutOfCellCostCash = 0;
    int TimeoutNum = 0;
    int TimeoutCostCash = 0;
    int DurationRequire = 0;
    int TargetNumRequire = 0;
    int BoardNumRequire = 0;
    int TargetNumLeft = 0;
    int BoardNumLeft = 0;
    int FailCount = 0;
    int ElementNumRequire = 0;
    int DurationConsume = 0;
    int StarNum = 0;

    /// Zeroes the attempt's counters for a new attempt; Version, PlayNum and the left counts stay.
    void Reset();
    virtual std::unique_ptr<LevelStatInfo> Clone() const;
    /// The coins the attempt cost: each booster use at the booster's coin price (also uses from
    /// stock), plus the continues' coins.
    int CashConsumeAmount() const;
    virtual std::string ToString() const;

    ORVANE_JSON_FIELDS(LevelStatInfo, Version, PlayNum)
};

class LevelStatData : public Orvane::Data::Storage {
public:
    int Version = 1;
    /// The last copy of each started level's statistics, by level number.
    std::map<int, LevelStatInfo> Level2StatInfo;

    std::string GetName() const override { return "LevelStatData"; }
    ORVANE_STORAGE(LevelStatData, Version, Level2StatInfo)
};
