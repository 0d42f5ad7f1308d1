// YarvTimer: a callback after a span of real time: once, repeatedly, or at the end with progress reports.
#pragma once
#include <functional>
#include <memory>

#include "engine/Object.h"

class YarvTimerManager;

/// Timers count the engine's real time since start-up, so they run on while game time is slowed or
/// frozen. The caller keeps the returned handle; the ticking list holds it while it runs.
class YarvTimer : public std::enable_shared_from_this<YarvTimer> {
public:
    /// Calls `onComplete` once, `duration` seconds from now (at the first frame at or after that).
    static std::shared_ptr<YarvTimer> RegisterOnceTime(float duration, std::function<void()> onComplete);
    /// Calls `onUpdate` every `duration` seconds until cancelled; spans are counted from the planned
    /// ends, so it does not drift, and after a long frame it catches up one call per frame.
    static std::shared_ptr<YarvTimer> RepeaterTime(float duration, std::function<void()> onUpdate);
    /// Calls `onUpdate(progress)` every `intervalTime` seconds while running (progress from 0 towards
    /// 1) and `onComplete` once at the end, without a report in the frame it completes.
    static std::shared_ptr<YarvTimer> RegisterIntervalTimer(float duration, float intervalTime,
                                                            std::function<void(float)> onUpdate,
                                                            std::function<void()> onComplete);

    /// No callback of the timer runs any more; the ticking component drops it at the end of its tick.
    void Cancel() { isDone = true; }
    /// Starts the span anew from now; a done timer is made live and registered again.
    void Restart();
    bool IsDone() const { return isDone; }
    void IsDone(bool done) { isDone = done; }

    /// One tick (the ticking component calls it once per frame).
    void Tick();

    float duration = 0;
    bool isLoop = false;
    bool isDone = false;
    std::function<void()> onComplete;
    /// Real-time seconds at which the current span ends.
    double finalCompareTime = 0;
    /// Progress-report interval; 0 when the timer reports no progress.
    float intervalTime = 0;
    /// Real-time seconds of the next progress report.
    double intervalCompareTime = 0;
    std::function<void(float)> intervalHandler;

    /// The ticking component shared by all timers.
    static inline Engine::Ref<YarvTimerManager> manager;

private:
    static void EnsureManager();
    static std::shared_ptr<YarvTimer> Make(float duration, bool loop, std::function<void()> onComplete);
};
