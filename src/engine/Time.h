// Frame time (scaled and unscaled), the time scale, and the device clock and uptime tests can set.
#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

class Time {
public:
    /// Scaled seconds of the current frame.
    static float deltaTime();
    static float unscaledDeltaTime();
    /// Scaled game seconds since start-up.
    static double time();
    static double unscaledTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static int64_t frameCount();
    /// Real seconds since start-up; in stepped runs it advances by each frame's real delta.
    static double realtimeSinceStartup();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);

    /// Advances the clocks by one frame of `unscaledDelta` seconds (the frame loop calls it).
    static void BeginFrame(float unscaledDelta);
    static void Reset();
};

/// The wall clock and the boot-time clock of the device. Tests replace both.
class DeviceClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    static int64_t UnixMilliseconds();
    /// Seconds since boot, unaffected by clock changes; -1 when unavailable.
    static double UptimeSeconds();

    static void SetFakeNow(TimePoint t);
    static void AdvanceFake(std::chrono::milliseconds d);
    static void SetFakeUptime(std::optional<double> seconds);
    static void AdvanceFakeUptime(double seconds);
    /// The device's time zone as an IANA name ("Europe/Berlin"); empty means the system's own zone.
    static std::string TimeZone();
    static void SetFakeTimeZone(std::string name);
    static bool IsFake();
    static void Reset();
};

} // namespace Engine
