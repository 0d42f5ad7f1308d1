// DateTime: a calendar date and time of day in 100 ns ticks, with its kind (UTC, local or unspecified).
//
// The value type of every date-time the game keeps (records, countdowns, the trusted clock).
//
//   Ticks      100 ns steps since 0001-01-01 00:00:00 of the value's own calendar; MinValue() is 0
//              (the records' "unset"), MaxValue() is 9999-12-31 23:59:59.9999999.
//   Kind       Utc, Local (the device's time zone) or Unspecified. Arithmetic and comparisons use
//              the ticks only and ignore the kind, so compare values of one kind.
//   Zones      Local means the device's zone (Engine::DeviceClock::TimeZone(), else the system's);
//              conversions apply that zone's rules at the instant converted (daylight saving
//              included). Unspecified counts as local for ToUniversalTime and as UTC for ToLocalTime.
//              Conversions read the device's zone setting: main thread only.
//   Day keys   DayKey() is the calendar day as "yyyyMMdd"; ToString(format) takes the custom
//              patterns yyyy yy MM M dd d HH H mm m ss s f..fffffff F..FFFFFFF and 'quoted text'.
//   ISO 8601   ToIso8601() writes "2024-03-31T02:30:00.25+02:00" for local values (the zone's
//              offset at that time), a "Z" suffix for UTC and none for unspecified ones, with as
//              many fraction digits as needed; ParseIso8601 reads these back (an offset gives a
//              local value, "Z" a UTC one, no suffix an unspecified one). JSON (nlohmann) uses the
//              same text.
//
// Out-of-range arithmetic throws std::out_of_range; zone conversions clamp to MinValue/MaxValue.
#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/time/TimeSpan.h"

namespace Orvane {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    /// MinValue, unspecified.
    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// Throws std::out_of_range for a date or time that does not exist in the calendar.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
        : DateTime(year, month, day, hour, minute, second, 0, kind) {}

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

    /// The device clock (Engine::DeviceClock) as local time and as UTC.
    static DateTime Now();
    static DateTime UtcNow();
    /// A UTC value `ms` milliseconds after the Unix epoch.
    static DateTime FromUnixTimeMilliseconds(int64_t ms);
    /// The same ticks with another kind (no conversion).
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    Orvane::DayOfWeek DayOfWeek() const;
    /// Midnight at the start of this value's day, same kind.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    /// Adds a count of units, rounded to the nearest tick.
    DateTime AddMilliseconds(double ms) const { return Add(TimeSpan::FromMilliseconds(ms)); }
    DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }
    DateTime AddMinutes(double m) const { return Add(TimeSpan::FromMinutes(m)); }
    DateTime AddHours(double h) const { return Add(TimeSpan::FromHours(h)); }
    DateTime AddDays(double d) const { return Add(TimeSpan::FromDays(d)); }
    /// Calendar months; a day beyond the new month's end becomes its last day.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    /// UTC and local forms of the same instant (see Zones above).
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    /// Whole milliseconds from the Unix epoch to this instant, truncated toward zero.
    int64_t ToUnixTimeMilliseconds() const;

    std::string ToString(std::string_view format) const;
    /// "yyyyMMdd".
    std::string DayKey() const { return ToString("yyyyMMdd"); }
    std::string ToIso8601() const;
    /// Throws std::invalid_argument naming the text when it is not an ISO 8601 date-time.
    static DateTime ParseIso8601(std::string_view text);
    static std::optional<DateTime> TryParseIso8601(std::string_view text);

    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

/// JSON (any nlohmann::basic_json, ordered records included) as ISO 8601 text.
template <class BasicJson>
void to_json(BasicJson& j, const DateTime& value) {
    j = value.ToIso8601();
}
/// Throws std::invalid_argument for a member that is not ISO 8601 text.
template <class BasicJson>
void from_json(const BasicJson& j, DateTime& value) {
    if (!j.is_string()) throw std::invalid_argument("DateTime: expected ISO 8601 text, got " + j.dump());
    value = DateTime::ParseIso8601(j.template get<std::string>());
}

} // namespace Orvane
