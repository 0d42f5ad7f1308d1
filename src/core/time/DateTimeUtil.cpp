// DateTimeUtil: the trusted clock's readings and the calendar helpers built on DateTime.
#include "core/time/DateTimeUtil.h"

#include <algorithm>
#include <stdexcept>

#include "core/time/NTPLocalTime.h"

using Orvane::DateTime;
using Orvane::TimeSpan;

// Chooses between the device clock and NTPLocalTime at each reading, and does calendar arithmetic
// on DateTime values. The millisecond and second readings both go through UtcNow, so they follow
// the same IsDebug switch; the day and month helpers work from their arguments alone.
DateTime DateTimeUtil::Now() { return IsDebug ? DateTime::Now() : NTPLocalTime::Instance().Now(); }

DateTime DateTimeUtil::UtcNow() { return IsDebug ? DateTime::UtcNow() : NTPLocalTime::Instance().UtcNow(); }

int64_t DateTimeUtil::GetCurrentMillisecondsInUTC() { return GetTimeStamp(UtcNow()); }

int64_t DateTimeUtil::GetCurrentSecondsInUTC() { return GetCurrentMillisecondsInUTC() / 1000; }

int64_t DateTimeUtil::GetTimeStamp(const DateTime& dateTime) { return dateTime.ToUnixTimeMilliseconds(); }

DateTime DateTimeUtil::GetLocalDateTime(int64_t timeStamp) {
    return DateTime::FromUnixTimeMilliseconds(timeStamp).ToLocalTime();
}

int DateTimeUtil::CalcDiffDay(const DateTime& begin, const DateTime& end) {
    const int64_t anchor = DateTime(2020, 12, 21, 0, 0, 0, Orvane::DateTimeKind::Local).Ticks();
    auto daysFromAnchor = [anchor](const DateTime& t) {
        int64_t d = t.Ticks() - anchor;
        int64_t q = d / TimeSpan::TicksPerDay;
        // Integer division truncates toward zero, so an instant before the anchor with a part day
        // left over needs one day less: 2020-12-20 23:00 gives d = -1 hour, q = 0 and a result of
        // -1.
        return d % TimeSpan::TicksPerDay < 0 ? q - 1 : q; // floor
    };
    return static_cast<int>(daysFromAnchor(end) - daysFromAnchor(begin));
}

int DateTimeUtil::CalcDiffMonth(const DateTime& begin, const DateTime& end) {
    return (end.Year() - begin.Year()) * 12 + end.Month() - begin.Month();
}

DateTime DateTimeUtil::SetDay(const DateTime& dt, int day) {
    // The clamp below caps only the top, so 0 and negative days are refused here; day 31 in
    // February 2023 becomes 28.
    if (day < 1) throw std::out_of_range("DateTimeUtil.SetDay: day " + std::to_string(day));
    int last = DateTime::DaysInMonth(dt.Year(), dt.Month());
    DateTime midnight(dt.Year(), dt.Month(), std::min(day, last), 0, 0, 0, dt.Kind());
    return midnight + dt.TimeOfDay();
}
