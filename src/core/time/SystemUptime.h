// SystemUptime: the device's uptime since boot, which moving the wall clock does not change.
#pragma once
#include <cstdint>

namespace Orvane::NativeSDK {

class SystemUptime {
public:
    /// Whole seconds since boot (Engine::DeviceClock::UptimeSeconds); -1 when unavailable.
    static int64_t GetSysUptime();
};

} // namespace Orvane::NativeSDK
