// SystemUptime: read from the engine's device clock (the boot-time clock, or a test's fake).
#include "core/time/SystemUptime.h"

#include <cmath>

#include "engine/Time.h"

namespace Orvane::NativeSDK {

int64_t SystemUptime::GetSysUptime() {
    double seconds = Engine::DeviceClock::UptimeSeconds();
    if (!(seconds >= 0)) return -1;
    return static_cast<int64_t>(std::floor(seconds));
}

} // namespace Orvane::NativeSDK
