/*
 * Holds the frame clocks and the device clock in file-level state behind static functions.
 * BeginFrame moves the frame clocks, so between two calls their getters keep giving the same
 * values. The device clock reads the system unless a fake value has been set. Each half has its
 * own Reset, which leaves the other half alone.
 */
#include "engine/Time.h"

#include <ctime>

namespace Engine {
namespace {
struct TimeState {
    float delta = 0, unscaledDelta = 0, scale = 1;
    double time = 0, unscaledTime = 0, realtime = 0;
    int64_t frames = 0;
    int targetFps = -1;
};
TimeState g_time;

std::optional<DeviceClock::TimePoint> g_fakeNow;
std::optional<double> g_fakeUptime;
// Tells a fake "unavailable" uptime (set, but empty) from no fake at all, which the optional alone
// cannot do.
bool g_fakeUptimeSet = false;
std::string g_fakeZone;
} // namespace

float Time::deltaTime() { return g_time.delta; }
float Time::unscaledDeltaTime() { return g_time.unscaledDelta; }
double Time::time() { return g_time.time; }
double Time::unscaledTime() { return g_time.unscaledTime; }
float Time::timeScale() { return g_time.scale; }
void Time::setTimeScale(float scale) { g_time.scale = scale < 0 ? 0 : scale; }
int64_t Time::frameCount() { return g_time.frames; }
double Time::realtimeSinceStartup() { return g_time.realtime; }
int Time::targetFrameRate() { return g_time.targetFps; }
void Time::setTargetFrameRate(int fps) { g_time.targetFps = fps; }

void Time::BeginFrame(float unscaledDelta) {
    // A negative step counts as zero, so the clocks never run backwards, yet the frame is still
    // counted. With a step of 0.02 and a scale of 0.5, time grows by 0.01 while unscaledTime and
    // realtime grow by 0.02.
    if (unscaledDelta < 0) unscaledDelta = 0;
    g_time.unscaledDelta = unscaledDelta;
    g_time.delta = unscaledDelta * g_time.scale;
    g_time.time += g_time.delta;
    g_time.unscaledTime += unscaledDelta;
    g_time.realtime += unscaledDelta;
    ++g_time.frames;
}

// Also puts the scale back to 1 and the target frame rate back to -1.
void Time::Reset() { g_time = TimeState{}; }

DeviceClock::TimePoint DeviceClock::Now() {
    return g_fakeNow ? *g_fakeNow : std::chrono::system_clock::now();
}

int64_t DeviceClock::UnixMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch()).count();
}

double DeviceClock::UptimeSeconds() {
    if (g_fakeUptimeSet) return g_fakeUptime ? *g_fakeUptime : -1.0;
    timespec ts{};
    // CLOCK_BOOTTIME goes on counting while the device is suspended, unlike CLOCK_MONOTONIC.
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) return -1.0;
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

void DeviceClock::SetFakeNow(TimePoint t) { g_fakeNow = t; }
void DeviceClock::AdvanceFake(std::chrono::milliseconds d) {
    // With no fake set yet, the clock freezes at the present moment before d is added.
    if (!g_fakeNow) g_fakeNow = std::chrono::system_clock::now();
    *g_fakeNow += d;
}
void DeviceClock::SetFakeUptime(std::optional<double> seconds) {
    g_fakeUptimeSet = true;
    g_fakeUptime = seconds;
}
void DeviceClock::AdvanceFakeUptime(double seconds) {
    if (g_fakeUptimeSet && g_fakeUptime) *g_fakeUptime += seconds;
}
std::string DeviceClock::TimeZone() { return g_fakeZone; }
void DeviceClock::SetFakeTimeZone(std::string name) { g_fakeZone = std::move(name); }
bool DeviceClock::IsFake() { return g_fakeNow.has_value(); }
void DeviceClock::Reset() {
    g_fakeNow.reset();
    g_fakeUptime.reset();
    g_fakeUptimeSet = false;
    g_fakeZone.clear();
}

} // namespace Engine
