// NTPLocalTime: the offset's rules across sessions, reboots and network answers.
#include "core/time/NTPLocalTime.h"

#include "core/flow/AsyncHelp.h"
#include "core/storage/StorageHelp.h"
#include "core/time/SystemUptime.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

using Orvane::NativeSDK::SystemUptime;

namespace {
int64_t DeviceTimestamp() { return Engine::DeviceClock::UnixMilliseconds() / 1000; }
} // namespace

NTPLocalTime& NTPLocalTime::Instance() {
    if (!instance) {
        auto* go = Engine::GameObject::Create("NTPLocalTimeSingleton");
        Engine::DontDestroyOnLoad(go);
        go->AddComponent<NTPLocalTime>();
    }
    return *instance;
}

void NTPLocalTime::Awake() {
    instance = this;
    SessionStart();
}

void NTPLocalTime::OnApplicationPause(bool paused) {
    if (paused) SessionEnd();
    else SessionStart();
}

void NTPLocalTime::OnApplicationQuit() { SessionEnd(); }

void NTPLocalTime::OnDestroy() {
    if (instance.get() == this) instance = Engine::Ref<NTPLocalTime>();
}

// The offset is applied in whole seconds: a single-precision number of seconds would be off by up
// to a minute for a device clock that runs decades wrong.
Orvane::DateTime NTPLocalTime::Now() const {
    return Orvane::DateTime::Now().AddTicks(-timeOffset * Orvane::TimeSpan::TicksPerSecond);
}

Orvane::DateTime NTPLocalTime::UtcNow() const {
    return Orvane::DateTime::UtcNow().AddTicks(-timeOffset * Orvane::TimeSpan::TicksPerSecond);
}

int64_t NTPLocalTime::getOffset() const {
    int64_t uptime = SystemUptime::GetSysUptime();
    if (uptime - data->LastUptime < 0) return 0;
    // How far the wall clock moved, minus how much time really passed: what was added to or taken
    // from the wall clock since the save point.
    return (DeviceTimestamp() - data->LastTimestamp) - (uptime - data->LastUptime) + data->LastOffset;
}

void NTPLocalTime::UpdateOffset(int64_t ntp) {
    data->LastTimestamp = DeviceTimestamp();
    data->LastUptime = SystemUptime::GetSysUptime();
    data->LastOffset = data->LastTimestamp - ntp;
}

void NTPLocalTime::SessionStart() {
    int64_t uptime = SystemUptime::GetSysUptime();
    if (uptime == -1) {
        timeOffset = 0;
        return;
    }
    Orvane::Data::StorageHelp::Load(data);
    if (data->LastTimestamp == 0) data->LastTimestamp = DeviceTimestamp();
    if (data->LastUptime == 0) data->LastUptime = uptime;
    if (uptime < data->LastUptime) UpdateOffset(DeviceTimestamp()); // rebooted since the save point
    timeOffset = getOffset();
}

void NTPLocalTime::SessionEnd() {
    if (SystemUptime::GetSysUptime() == -1) return;
    int64_t offset = getOffset();
    data->LastTimestamp = DeviceTimestamp();
    data->LastUptime = SystemUptime::GetSysUptime();
    data->LastOffset = offset;
    data->Save();
}

Engine::Task<void> NTPLocalTime::UpdateTimeOffsetFromNTP() {
    Engine::Ref<NTPLocalTime> self(this);
    int64_t ntp = co_await AsyncHelp::GetTimestamp();
    if (!self || ntp == 0) co_return;
    UpdateOffset(ntp);
    timeOffset = getOffset();
}
