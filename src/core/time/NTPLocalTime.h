// NTPLocalTime: the trusted clock: the device clock corrected by an offset learnt from network time.
//
// The offset (device minus network time) is learnt by one network query per process and carried
// across sessions with the device's uptime, which moving the wall clock does not change: at each
// return to the foreground the offset grows by however far the wall clock was moved meanwhile. A
// reboot (uptime below the saved one) trusts the device clock again until the next answer.
#pragma once
#include <cstdint>
#include <memory>

#include "core/time/DateTime.h"
#include "core/time/NTPLocalTimeData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

class NTPLocalTime : public Engine::Component {
public:
    /// The component on the persistent object "NTPLocalTimeSingleton", created (and its session
    /// started) on first use; the storage key must be set by then.
    static NTPLocalTime& Instance();

    /// Device time minus network time in seconds; positive when the device clock runs ahead.
    int64_t timeOffset = 0;
    /// The saved record (file "NTPLocalTimeData.dat").
    std::unique_ptr<NTPLocalTimeData> data = std::make_unique<NTPLocalTimeData>();

    /// The device's local and UTC time minus timeOffset whole seconds.
    Orvane::DateTime Now() const;
    Orvane::DateTime UtcNow() const;

    /// One network query; an answer sets a new offset (saved at the next SessionEnd), a failure
    /// keeps the offset in force.
    Engine::Task<void> UpdateTimeOffsetFromNTP();

    /// Loads the record and computes the offset (creation, return to the foreground).
    void SessionStart();
    /// Saves the save point and the offset in force (going to the background, quitting).
    void SessionEnd();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    int64_t getOffset() const;
    void UpdateOffset(int64_t ntp);

    static inline Engine::Ref<NTPLocalTime> instance;
};
