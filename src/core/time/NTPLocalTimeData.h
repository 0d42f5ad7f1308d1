// NTPLocalTimeData: the trusted clock's saved record: the last save point and the offset valid then.
#pragma once
#include <cstdint>
#include <string>

#include "core/storage/Storage.h"

class NTPLocalTimeData : public Orvane::Data::Storage {
public:
    /// Device timestamp (Unix seconds) at the last save point.
    int64_t LastTimestamp = 0;
    /// Device uptime (seconds) at the last save point.
    int64_t LastUptime = 0;
    /// Device time minus network time (seconds) valid at the last save point.
    int64_t LastOffset = 0;

    std::string GetName() const override { return "NTPLocalTimeData"; }
    ORVANE_STORAGE(NTPLocalTimeData, LastTimestamp, LastUptime, LastOffset)
};
