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
    /// A save point no clock can have (beyond some thousand years either way, as only a damaged or
    /// hand-edited file holds) is dropped: the session then starts from the device clock.
    void AfterLoad() override {
        constexpr int64_t kLimit = int64_t{1} << 35;
        auto beyond = [](int64_t v) { return v < -kLimit || v > kLimit; };
        if (beyond(LastTimestamp) || beyond(LastUptime) || beyond(LastOffset)) LastTimestamp = LastUptime = LastOffset = 0;
    }
    ORVANE_STORAGE(NTPLocalTimeData, LastTimestamp, LastUptime, LastOffset)
};
