// TimeSpan: a signed length of time in 100 ns ticks, the difference of two date-times.
#pragma once
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace Orvane {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    /// Lengths from a count of units, rounded to the nearest tick; throws std::out_of_range beyond
    /// what 64-bit ticks hold (and for NaN).
    static TimeSpan FromDays(double d) { return FromUnits(d, TicksPerDay); }
    static TimeSpan FromHours(double h) { return FromUnits(h, TicksPerHour); }
    static TimeSpan FromMinutes(double m) { return FromUnits(m, TicksPerMinute); }
    static TimeSpan FromSeconds(double s) { return FromUnits(s, TicksPerSecond); }
    static TimeSpan FromMilliseconds(double ms) { return FromUnits(ms, TicksPerMillisecond); }

    constexpr int64_t Ticks() const { return ticks_; }
    /// The whole-unit parts (truncated toward zero, like the clock face of the span).
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
    /// The whole span in one unit, with fraction.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan FromUnits(double count, int64_t ticksPerUnit) {
        double t = std::round(count * static_cast<double>(ticksPerUnit));
        if (!(t >= -9.2e18 && t <= 9.2e18)) throw std::out_of_range("TimeSpan: length out of range");
        return TimeSpan(static_cast<int64_t>(t));
    }
    int64_t ticks_ = 0;
};

} // namespace Orvane
