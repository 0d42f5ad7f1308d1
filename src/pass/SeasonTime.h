// SeasonTime: the battle pass's date-time arithmetic, on UTC values of whole milliseconds.
//
// Every season window, countdown and comparison of the pass goes through here, so that the pass
// reads one clock (the trusted clock's UTC time cut to the millisecond), parses the season origin
// one way and rounds one way.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/time/DateTime.h"

/// One window of the season grid: [start, end], end being its last whole second.
struct SeasonWindow {
    int64_t index = 0;
    Orvane::DateTime start;
    Orvane::DateTime end;
};

class SeasonTime {
public:
    /// Hours added to the configured origin text.
    static constexpr int OriginOffsetHours = 4;

    /// The trusted clock's UTC time, cut to the millisecond.
    static Orvane::DateTime Now();
    /// `value` cut to the millisecond, as UTC.
    static Orvane::DateTime ToMilliseconds(Orvane::DateTime value);
    /// Exactly "yyyy-MM-dd HH:mm:ss" (digits only, a real calendar date and time), read as UTC.
    static std::optional<Orvane::DateTime> ParseUtc(std::string_view text);
    /// The season grid's origin: the parsed text plus 4 hours; a text that does not parse logs an
    /// error and gives the earliest date-time plus 4 hours.
    static Orvane::DateTime Origin(std::string_view text);
    /// The window of the grid (origin, `lengthSeconds` > 0) holding `now`; `now` is after `origin`.
    static SeasonWindow WindowAt(Orvane::DateTime now, Orvane::DateTime origin, int64_t lengthSeconds);
    /// start <= now <= end: the window's last second belongs to it.
    static bool InWindow(Orvane::DateTime now, Orvane::DateTime start, Orvane::DateTime end);
    /// Seconds from `from` to `to`, fractions kept (negative when `to` is earlier).
    static double SecondsBetween(Orvane::DateTime from, Orvane::DateTime to);
    /// Whole seconds from `from` to `to`, the fraction cut off toward zero, clamped to int.
    static int WholeSecondsBetween(Orvane::DateTime from, Orvane::DateTime to);
    /// The nearest int, halves to the even one; clamped to the int range.
    static int RoundHalfEven(double value);
};
