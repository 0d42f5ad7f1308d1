// DateTimeUtil: the game's clock (the trusted clock, or the device clock in debug builds) and date helpers.
#pragma once
#include <cstdint>

#include "core/time/DateTime.h"

class DateTimeUtil {
public:
    /// Set by the start-up sequence to the build's debug flag; debug builds read the device clock.
    static inline bool IsDebug = false;

    /// Local and UTC time of the trusted clock (NTPLocalTime), or of the device when IsDebug.
    static Orvane::DateTime Now();
    static Orvane::DateTime UtcNow();
    /// GetTimeStamp(UtcNow()).
    static int64_t GetCurrentMillisecondsInUTC();
    /// GetCurrentMillisecondsInUTC() / 1000, the fraction dropped.
    static int64_t GetCurrentSecondsInUTC();
    /// Whole milliseconds from the Unix epoch to `dateTime` (a local or unspecified value is read as
    /// the device's local time), truncated toward zero.
    static int64_t GetTimeStamp(const Orvane::DateTime& dateTime);
    /// The local date-time `timeStamp` Unix milliseconds stand for, with the zone's offset in force
    /// at that instant.
    static Orvane::DateTime GetLocalDateTime(int64_t timeStamp);
    /// Day boundaries from `begin` to `end`, counted from the local anchor 2020-12-21 00:00: 0 within
    /// one calendar day, 1 from 23:59 to 00:01 of the next, negative when `end` is earlier.
    static int CalcDiffDay(const Orvane::DateTime& begin, const Orvane::DateTime& end);
    /// (end's year − begin's year) × 12 + end's month − begin's month.
    static int CalcDiffMonth(const Orvane::DateTime& begin, const Orvane::DateTime& end);
    /// `dt` on day `day` of its month (the month's last day when `day` is beyond it), same time of day.
    static Orvane::DateTime SetDay(const Orvane::DateTime& dt, int day);
};
