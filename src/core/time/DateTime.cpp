// DateTime: calendar arithmetic on date.h, zone rules from the system's time-zone database (the
// device's own zone through the C library).
#include "core/time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include <date/date.h>
#include <date/tz.h>

#include "engine/Debug.h"
#include "engine/Time.h"

namespace Orvane {
namespace {

using TickDuration = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochDays = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;

// Calendar date of a tick count. The division drops the time of day, which rounds down only
// because ticks are never negative here: ticks 0 give day -719162 from the Unix epoch, which is
// 0001-01-01.
date::year_month_day Civil(int64_t ticks) {
    int64_t days = ticks / TimeSpan::TicksPerDay - kEpochDays;
    return date::year_month_day(date::sys_days(date::days(days)));
}

// The inverse of Civil: the ticks at midnight of a date. The constructor, AddMonths and through
// them the ISO parser rely on its throw to refuse dates that do not exist.
int64_t DayTicks(int year, int month, int day) {
    date::year_month_day ymd{date::year(year), date::month(static_cast<unsigned>(month)),
                             date::day(static_cast<unsigned>(day))};
    // Year and month are tested as plain ints because date's own types are narrower: month 257
    // would be stored as 1 and pass ok(). ok() itself refuses a day the month lacks, such as 30
    // February.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || !ymd.ok())
        throw std::out_of_range("DateTime: no such date " + std::to_string(year) + "-" + std::to_string(month) +
                                "-" + std::to_string(day));
    int64_t days = date::sys_days(ymd).time_since_epoch().count() + kEpochDays;
    return days * TimeSpan::TicksPerDay;
}

// Used where a zone offset or the device clock could push a value past either end; without it the
// DateTime constructor would throw.
int64_t Clamp(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks); }

// The device's own zone comes from the C library (TZ, else /etc/localtime): one zone file, where the
// zone database of date::current_zone first checks every file of the zone folder, hundreds of file
// calls on each start. Seconds east of UTC at a Unix time, and whether summer time is in force.
struct DeviceInfo {
    int64_t offset = 0;
    bool summer = false;
};
DeviceInfo DeviceAt(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // A time the C library cannot convert counts as UTC without summer time.
    if (!::localtime_r(&t, &local)) return {};
    // tm_isdst is negative when the library does not know, so only a positive value counts as
    // summer time.
    return {static_cast<int64_t>(local.tm_gmtoff), local.tm_isdst > 0};
}

// Whole seconds rounded down, also before 1970, where plain division would round up towards zero:
// -15,000,000 ticks (-1.5 s) divide to -1, the remainder is negative, and the result is -2.
int64_t FloorSeconds(int64_t ticksSinceEpoch) {
    int64_t s = ticksSinceEpoch / TimeSpan::TicksPerSecond;
    return (ticksSinceEpoch % TimeSpan::TicksPerSecond < 0) ? s - 1 : s;
}

// A named zone, looked up again only when its name changes; null means UTC (no zone database). The
// device's zone (no name) is the C library's and has no entry here.
const date::time_zone* NamedZone(const std::string& name) {
    static std::string cachedName;
    static const date::time_zone* cached = nullptr;
    static bool resolved = false;
    // The flag is needed besides the name: a null `cached` is a valid answer (UTC), and the empty
    // starting name must not pass for a finished lookup.
    if (resolved && name == cachedName) return cached;
    // Noted before the lookup, so that a name that fails is remembered too and the warning is
    // logged once per change of name, not on each conversion.
    cachedName = name;
    resolved = true;
    try {
        cached = date::locate_zone(name);
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning("DateTime: time zone \"" + name + "\" unavailable, using UTC: " + e.what());
        try {
            cached = date::locate_zone("Etc/UTC");
        } catch (const std::exception&) {
            cached = nullptr;
        }
    }
    return cached;
}

// Seconds east of UTC in force at a UTC instant.
int64_t OffsetAtUtc(int64_t utcTicks) {
    std::string name = Engine::DeviceClock::TimeZone();
    // No name set means the device's own zone. The C library wants whole seconds, and they must be
    // rounded down so that an instant just before a change does not fall after it.
    if (name.empty()) return DeviceAt(FloorSeconds(utcTicks - DateTime::UnixEpochTicks)).offset;
    const date::time_zone* zone = NamedZone(name);
    if (!zone) return 0;
    date::sys_time<TickDuration> tp{TickDuration(utcTicks - DateTime::UnixEpochTicks)};
    return zone->get_info(tp).offset.count();
}

// The device zone's offset for a local wall time, read as the named zones are (below). The offsets
// a day before and after are the candidates: one that maps the wall time back onto itself holds.
int64_t DeviceOffsetAtLocal(int64_t localSeconds) {
    constexpr int64_t day = 86400;
    // The wall time is passed as if it were UTC. That is off by the zone's offset, which is less
    // than a day, so the two probes lie on either side of the true instant.
    DeviceInfo before = DeviceAt(localSeconds - day), after = DeviceAt(localSeconds + day);
    // Example with +1 h in winter and +2 h in summer, changing at 01:00 UTC. Autumn 02:30: both
    // offsets map back, `before` is summer, so +1 h is taken (01:30 UTC). Spring 02:30: +1 h leads
    // to 01:30 UTC, where +2 h is in force, and +2 h leads to 00:30 UTC, where +1 h is, so neither
    // holds and the last return gives +1 h: 01:30 UTC, shown as 03:30.
    bool beforeHolds = DeviceAt(localSeconds - before.offset).offset == before.offset;
    bool afterHolds = DeviceAt(localSeconds - after.offset).offset == after.offset;
    if (beforeHolds && afterHolds && before.offset != after.offset) return before.summer ? after.offset : before.offset;
    if (beforeHolds) return before.offset;
    if (afterHolds) return after.offset;
    return before.offset;
}

// Seconds east of UTC for a local wall time: the standard-time reading of a repeated hour, and the
// offset before the change for a skipped one (which moves the time forward by the gap).
int64_t OffsetAtLocal(int64_t localTicks) {
    std::string name = Engine::DeviceClock::TimeZone();
    if (name.empty()) return DeviceOffsetAtLocal(FloorSeconds(localTicks - DateTime::UnixEpochTicks));
    const date::time_zone* zone = NamedZone(name);
    if (!zone) return 0;
    date::local_time<TickDuration> tp{TickDuration(localTicks - DateTime::UnixEpochTicks)};
    date::local_info info = zone->get_info(tp);
    switch (info.result) {
    case date::local_info::unique: return info.first.offset.count();
    case date::local_info::ambiguous:
        // `first` is the offset before the change. A non-zero `save` marks it as summer time, and
        // the standard reading is then `second`.
        return (info.first.save != std::chrono::minutes(0) ? info.second : info.first).offset.count();
    case date::local_info::nonexistent: return info.first.offset.count();
    }
    return info.first.offset.count();
}

// The width is a minimum and nothing is cut: Pad(7, 2) gives "07", Pad(12, 1) gives "12".
std::string Pad(int64_t value, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", width, static_cast<long long>(value));
    return buf;
}

} // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    // Civil, the time-of-day getters and DayOfWeek divide ticks_ without looking at its sign, so
    // they depend on this range holding for each value.
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("DateTime: ticks out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    // Hour 24 and a leap second (60) are refused, and with them any ISO text that holds one.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range("DateTime: no such time of day");
    ticks_ = DayTicks(year, month, day) + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
    auto since = std::chrono::duration_cast<TickDuration>(Engine::DeviceClock::Now().time_since_epoch());
    return DateTime(Clamp(since.count() + UnixEpochTicks), DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::FromUnixTimeMilliseconds(int64_t ms) {
    constexpr int64_t minMs = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr int64_t maxMs = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    // Checked before the multiplication below, which could overflow for a large `ms`.
    if (ms < minMs || ms > maxMs) throw std::out_of_range("DateTime: Unix milliseconds out of range");
    return DateTime(UnixEpochTicks + ms * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

bool DateTime::IsLeapYear(int year) { return date::year(year).is_leap(); }

int DateTime::DaysInMonth(int year, int month) {
    // Tested first because date::month would narrow a larger number into another month.
    if (month < 1 || month > 12) throw std::out_of_range("DateTime: no such month");
    auto last = date::year(year) / date::month(static_cast<unsigned>(month)) / date::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int DateTime::Year() const { return static_cast<int>(Civil(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil(ticks_).day())); }

// Depends on the enum starting with Sunday at 0: day 0 gives (0 + 1) % 7 = 1, Monday, and day 6
// gives 0, Sunday.
Orvane::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Orvane::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // A positive count is compared with the room left below MaxTicks, because the sum itself could
    // overflow before it was tested.
    if ((ticks > 0 && ticks > MaxTicks - ticks_) || (ticks < 0 && -ticks > ticks_))
        throw std::out_of_range("DateTime: result out of range");
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddMonths(int months) const {
    auto ymd = Civil(ticks_);
    // Months counted from year 0, so that carrying over a year is plain division. 2024-01-31 plus
    // 1 month: 24288 + 0 + 1 = 24289, which is year 2024, month 2, and the day drops from 31 to
    // 29. Taking the month off again gives 29 January, not the 31st.
    int64_t index = static_cast<int>(ymd.year()) * 12LL + (static_cast<unsigned>(ymd.month()) - 1) + months;
    int64_t year = index / 12, month = index % 12 + 1;
    // Must come before DaysInMonth: a negative index would give a month below 1. Such an index has
    // a year of 0 or less and ends here.
    if (year < 1 || year > 9999) throw std::out_of_range("DateTime: result out of range");
    int day = std::min(static_cast<int>(static_cast<unsigned>(ymd.day())),
                       DaysInMonth(static_cast<int>(year), static_cast<int>(month)));
    return DateTime(DayTicks(static_cast<int>(year), static_cast<int>(month), day) +
                        ticks_ % TimeSpan::TicksPerDay,
                    kind_);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(Clamp(ticks_ - OffsetAtLocal(ticks_) * TimeSpan::TicksPerSecond), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // Not always undone by ToUniversalTime. In a repeated hour 00:30 UTC at +2 h becomes 02:30
    // local, which is read back at the standard +1 h as 01:30 UTC.
    return DateTime(Clamp(ticks_ + OffsetAtUtc(ticks_) * TimeSpan::TicksPerSecond), DateTimeKind::Local);
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    int64_t utc = kind_ == DateTimeKind::Utc ? ticks_ : ToUniversalTime().ticks_;
    return (utc - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

std::string DateTime::ToString(std::string_view format) const {
    auto ymd = Civil(ticks_);
    int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '\'') {
            size_t end = format.find('\'', i + 1);
            // A quote left open takes the rest of the format as text; `i` then passes the end and
            // the loop stops.
            if (end == std::string_view::npos) end = format.size();
            out.append(format.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        // The length of a run of one character picks the form: "yyyyMMdd" is read as runs of 4, 2
        // and 2.
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        switch (c) {
        case 'y': out += run <= 2 ? Pad(static_cast<int>(ymd.year()) % 100, 2) : Pad(static_cast<int>(ymd.year()), 4); break;
        case 'M': out += Pad(static_cast<unsigned>(ymd.month()), run >= 2 ? 2 : 1); break;
        case 'd': out += Pad(static_cast<unsigned>(ymd.day()), run >= 2 ? 2 : 1); break;
        case 'H': out += Pad(Hour(), run >= 2 ? 2 : 1); break;
        case 'm': out += Pad(Minute(), run >= 2 ? 2 : 1); break;
        case 's': out += Pad(Second(), run >= 2 ? 2 : 1); break;
        case 'f':
        case 'F': {
            // A tick is the seventh decimal, so longer runs add nothing. Digits are cut, not
            // rounded: for 0.25 s "fff" gives "250" and "FFF" gives "25".
            size_t digits = std::min<size_t>(run, 7);
            std::string text = Pad(fraction, 7).substr(0, digits);
            if (c == 'F') {
                while (!text.empty() && text.back() == '0') text.pop_back();
                // A dot right before trimmed-away digits goes too ("ss.FFF" of a whole second).
                if (text.empty() && !out.empty() && out.back() == '.') out.pop_back();
            }
            out += text;
            break;
        }
        // Any other character is copied as it stands, so separators need no quotes.
        default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

std::string DateTime::ToIso8601() const {
    std::string text = ToString("yyyy-MM-dd'T'HH:mm:ss.FFFFFFF");
    if (kind_ == DateTimeKind::Utc) return text + "Z";
    if (kind_ == DateTimeKind::Unspecified) return text;
    int64_t offset = OffsetAtLocal(ticks_) / 60;
    // The sign is taken before the split into hours and minutes: at -30 minutes the hour part is 0
    // and would lose it. The text is "-00:30".
    char sign = offset < 0 ? '-' : '+';
    if (offset < 0) offset = -offset;
    return text + sign + Pad(offset / 60, 2) + ":" + Pad(offset % 60, 2);
}

std::optional<DateTime> DateTime::TryParseIso8601(std::string_view s) {
    size_t pos = 0;
    // Reads exactly `n` digits and moves `pos` only on success. `value` may be half filled after a
    // failure, so callers return at once.
    auto digits = [&](size_t n, int& value) {
        if (pos + n > s.size()) return false;
        value = 0;
        for (size_t k = 0; k < n; ++k) {
            char ch = s[pos + k];
            if (ch < '0' || ch > '9') return false;
            value = value * 10 + (ch - '0');
        }
        pos += n;
        return true;
    };
    // Consumes the character only when it matches, which lets the callers below try optional parts
    // one after another.
    auto expect = [&](char ch) {
        if (pos < s.size() && s[pos] == ch) {
            ++pos;
            return true;
        }
        return false;
    };
    int y, mo, d, h = 0, mi = 0, sec = 0;
    if (!digits(4, y) || !expect('-') || !digits(2, mo) || !expect('-') || !digits(2, d)) return std::nullopt;
    if (!expect('T') && !expect('t') && !expect(' ')) return std::nullopt;
    // Hours and minutes are required, so a date alone is refused; seconds may be left out.
    if (!digits(2, h) || !expect(':') || !digits(2, mi)) return std::nullopt;
    int64_t fraction = 0;
    if (expect(':')) {
        if (!digits(2, sec)) return std::nullopt;
        if (expect('.')) {
            size_t start = pos;
            int64_t scale = TimeSpan::TicksPerSecond;
            while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
                // The first digit is worth 1,000,000 ticks: ".25" gives 2,000,000 + 500,000. After
                // seven digits the scale is 1 and further digits are read but dropped.
                if (scale > 1) {
                    scale /= 10;
                    fraction += (s[pos] - '0') * scale;
                }
                ++pos;
            }
            if (pos == start) return std::nullopt;
        }
    }
    DateTimeKind kind = DateTimeKind::Unspecified;
    int64_t offsetMinutes = 0;
    bool hasOffset = false;
    if (expect('Z') || expect('z')) {
        kind = DateTimeKind::Utc;
    } else if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        int sign = s[pos] == '-' ? -1 : 1;
        ++pos;
        int oh, om = 0;
        if (!digits(2, oh)) return std::nullopt;
        // Takes "+02:00", "+0200" and "+02".
        if (expect(':')) {
            if (!digits(2, om)) return std::nullopt;
        } else if (pos < s.size()) {
            if (!digits(2, om)) return std::nullopt;
        }
        if (oh > 14 || om > 59) return std::nullopt;
        offsetMinutes = sign * (oh * 60 + om);
        hasOffset = true;
    }
    if (pos != s.size()) return std::nullopt;
    int64_t wall;
    try {
        // The constructor checks the calendar and the time of day. The fraction is below one
        // second, so the sum cannot pass MaxTicks.
        wall = DateTime(y, mo, d, h, mi, sec).ticks_ + fraction;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
    if (!hasOffset) return DateTime(wall, kind);
    int64_t utc = Clamp(wall - offsetMinutes * TimeSpan::TicksPerMinute);
    // The offset in the text fixes the instant but is not kept: 12:00+05:00 is 07:00 UTC, and
    // 09:00 local on a device at +2 h.
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

DateTime DateTime::ParseIso8601(std::string_view text) {
    if (auto value = TryParseIso8601(text)) return *value;
    throw std::invalid_argument("DateTime: not an ISO 8601 date-time: \"" + std::string(text) + "\"");
}

} // namespace Orvane
