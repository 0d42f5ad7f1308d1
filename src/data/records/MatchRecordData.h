// Recorded times left in levels, kept sorted per key, and the readers of their quantiles.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/storage/Storage.h"

class MatchRecordData : public Orvane::Data::Storage {
public:
    int Version = 1;
    /// Per key, recorded times left in milliseconds, ascending.
    std::map<int, std::vector<int>> LeftMatchTimeDic;

    /// Appends entry i of `timeList` to the list under key i, keeping each list sorted; saves when
    /// `timeList` is not empty.
    void addLeftTimeRecord(const std::vector<int>& timeList);
    /// Logs the whole map.
    void DataToString() const;
    /// The entry at `rate` of the list under `count`, in whole seconds; 0 without entries.
    int getLeftTime(int count, float rate) const;
    /// The median entry of the list under `count`, in milliseconds; 0 without entries.
    int getMiddleLeftTime(int count) const;

    std::string GetName() const override { return "MatchRecordData"; }
    ORVANE_STORAGE(MatchRecordData, Version, LeftMatchTimeDic)
};
