// The level controller's failure record: failures since the last clear and recent success times.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/storage/Storage.h"

class RecordData : public Orvane::Data::Storage {
public:
    int Version = 1;
    int RecordTime = 0;
    int RecordLevel = 0;
    /// Failures counted since the last clear.
    int FailCount = 0;
    /// Toy counts of failed attempts.
    std::map<int, bool> FailSet;
    /// Per toy count, the latest success times, newest first.
    std::map<int, std::vector<int>> countSuccessTimeDic;

    /// Counts one more failure, noting the toy count; saves.
    void AddFailCount(int toysCount);
    /// Clears the failure count (forgetting the toy count when it was already clear); saves.
    void ClearFailCount(int toysCount);
    /// Puts `time` first in the toy count's list, keeping the newest GameConfig::recordCount; saves.
    void AddSuccessTimeRecord(int count, int time);
    /// Logs the success times.
    void DataToString() const;

    std::string GetName() const override { return "RecordData"; }
    ORVANE_STORAGE(RecordData, Version, RecordTime, RecordLevel, FailCount, FailSet, countSuccessTimeDic)
};
