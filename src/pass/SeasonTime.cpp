// SeasonTime: parsing, the season grid and rounding.
#include "pass/SeasonTime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/time/DateTimeUtil.h"
#include "engine/Debug.h"

using Orvane::DateTime;
using Orvane::DateTimeKind;
using Orvane::TimeSpan;

// Turns clock readings and configured text into UTC values, and places a moment in a grid of equal
// seasons counted from one origin. The origin comes from `Origin`, which parses its text through
// `ParseUtc`; `WindowAt` then finds the season that holds a given time. Values are cut to whole
// milliseconds before grid arithmetic, so index and start are worked out from the same integer.
// The remaining helpers compare times or reduce them to an int, clamping where the result would
// not fit.
DateTime SeasonTime::Now() { return ToMilliseconds(DateTimeUtil::UtcNow()); }

DateTime SeasonTime::ToMilliseconds(DateTime value) {
    int64_t ticks = value.Ticks();
    return DateTime(ticks - ticks % TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

std::optional<DateTime> SeasonTime::ParseUtc(std::string_view text) {
    // yyyy-MM-dd HH:mm:ss: 19 characters, separators at fixed places.
    if (text.size() != 19) return std::nullopt;
    // Accepts digits only, so signs and blanks inside a field fail. Fields have at most four
    // digits, which keeps `v` far from overflow.
    auto number = [&](size_t at, size_t len) -> std::optional<int> {
        int v = 0;
        for (size_t i = at; i < at + len; ++i) {
            char c = text[i];
            if (c < '0' || c > '9') return std::nullopt;
            v = v * 10 + (c - '0');
        }
        return v;
    };
    if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':') return std::nullopt;
    auto year = number(0, 4), month = number(5, 2), day = number(8, 2);
    auto hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    // The month is checked before `DaysInMonth` is called with it. "2023-02-29 00:00:00" fails
    // here because that February has 28 days.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DateTime::DaysInMonth(*year, *month) ||
        *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    return DateTime(*year, *month, *day, *hour, *minute, *second, DateTimeKind::Utc);
}

DateTime SeasonTime::Origin(std::string_view text) {
    DateTime origin = DateTime::SpecifyKind(DateTime::MinValue(), DateTimeKind::Utc);
    if (auto parsed = ParseUtc(text))
        origin = *parsed;
    else
        Engine::Debug::LogError("Golden Pass FirstActivityStartTime parse failed! : " + std::string(text));
    // 9999-12-31 20:00:00 and later have no room for the offset; such an origin lies beyond every clock.
    if (origin.Ticks() > DateTime::MaxTicks - OriginOffsetHours * TimeSpan::TicksPerHour)
        return DateTime(DateTime::MaxTicks, DateTimeKind::Utc);
    return origin.AddHours(OriginOffsetHours);
}

SeasonWindow SeasonTime::WindowAt(DateTime now, DateTime origin, int64_t lengthSeconds) {
    if (lengthSeconds <= 0) throw std::invalid_argument("SeasonTime::WindowAt: the season length must be positive");
    // Both sides are cut before subtracting, so the division leaves no remainder. A `now` equal to
    // the origin gives 0 and is accepted.
    const int64_t elapsedMs = (ToMilliseconds(now) - ToMilliseconds(origin)).Ticks() / TimeSpan::TicksPerMillisecond;
    if (elapsedMs < 0) throw std::invalid_argument("SeasonTime::WindowAt: now is before the origin");
    SeasonWindow w;
    // Whole seconds elapsed, in whole season lengths.
    w.index = elapsedMs / 1000 / lengthSeconds;
    const int64_t lengthMs = lengthSeconds * 1000;
    // Stepping back by the time already spent in the season gives its start. With a length of 100
    // seconds and `now` 250.5 seconds after the origin, the index is 2, the start is 200 seconds
    // after the origin and the end 299.
    w.start = ToMilliseconds(now).AddTicks(-(elapsedMs % lengthMs) * TimeSpan::TicksPerMillisecond);
    w.end = w.start.AddTicks((lengthSeconds - 1) * TimeSpan::TicksPerSecond);
    return w;
}

bool SeasonTime::InWindow(DateTime now, DateTime start, DateTime end) { return start <= now && now <= end; }

double SeasonTime::SecondsBetween(DateTime from, DateTime to) { return (to - from).TotalSeconds(); }

int SeasonTime::WholeSecondsBetween(DateTime from, DateTime to) {
    // Integer division drops the fraction toward zero: 1.5 seconds give 1 and -1.5 give -1.
    int64_t s = (to - from).Ticks() / TimeSpan::TicksPerSecond;
    return static_cast<int>(std::clamp<int64_t>(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. NaN becomes 0 up front, since it would pass through
// the clamp and has no int value.
int SeasonTime::RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    double lo = std::floor(value);
    double diff = value - lo;
    double r = lo;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(lo, 2.0) != 0.0)) r = lo + 1;
    // The clamp must come before the cast, because converting a double outside the int range is
    // undefined. Infinities end up at the range's limits here.
    r = std::clamp(r, static_cast<double>(std::numeric_limits<int>::min()),
                   static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(r);
}
