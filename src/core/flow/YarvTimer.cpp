// YarvTimer: factories, restart and the per-frame tick of one timer.
#include "core/flow/YarvTimer.h"

#include "core/flow/YarvTimerManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace {
// Builds timers and, on each tick, works out which callback is due. The factories go through Make,
// which sets the planned end and hands the timer to the shared manager; the manager then calls
// Tick, which compares the stored times with the clock. A timer ends through isDone, and Restart
// clears that flag and registers the timer again.
double Now() { return Engine::Time::realtimeSinceStartup(); }
} // namespace

void YarvTimer::EnsureManager() {
    if (manager) return;
    // Only a live, enabled component ticks: adopting an inactive one would silence every timer.
    if (auto* found = Engine::Scene::Instance().FindObjectOfType<YarvTimerManager>()) {
        manager = found;
        return;
    }
    manager = Engine::GameObject::Create("TimerManager")->AddComponent<YarvTimerManager>();
}

std::shared_ptr<YarvTimer> YarvTimer::Make(float duration, bool loop, std::function<void()> onComplete) {
    EnsureManager();
    auto timer = std::make_shared<YarvTimer>();
    timer->duration = duration;
    timer->isLoop = loop;
    timer->onComplete = std::move(onComplete);
    timer->finalCompareTime = Now() + duration;
    manager->RegisterTimer(timer);
    return timer;
}

std::shared_ptr<YarvTimer> YarvTimer::RegisterOnceTime(float duration, std::function<void()> onComplete) {
    return Make(duration, false, std::move(onComplete));
}

std::shared_ptr<YarvTimer> YarvTimer::RepeaterTime(float duration, std::function<void()> onUpdate) {
    return Make(duration, true, std::move(onUpdate));
}

std::shared_ptr<YarvTimer> YarvTimer::RegisterIntervalTimer(float duration, float intervalTime,
                                                            std::function<void(float)> onUpdate,
                                                            std::function<void()> onComplete) {
    auto timer = Make(duration, false, std::move(onComplete));
    timer->intervalTime = intervalTime;
    timer->intervalCompareTime = Now() + intervalTime;
    timer->intervalHandler = std::move(onUpdate);
    return timer;
}

void YarvTimer::Restart() {
    double now = Now();
    finalCompareTime = now + duration;
    intervalCompareTime = now + intervalTime;
    // A running timer is still listed, so moving its times is enough; a done one may already have
    // been dropped from the list.
    if (isDone) {
        isDone = false;
        EnsureManager();
        manager->RegisterTimer(shared_from_this());
    }
}

void YarvTimer::Tick() {
    if (isDone) return;
    double now = Now();
    if (now >= finalCompareTime) {
        // Set before the callback, so a Restart inside onComplete finds a done timer and revives
        // it; set afterwards, it would undo that restart.
        if (!isLoop) isDone = true;
        // With duration 2 and a planned end at 10, a frame at 10.5 sets the next end to 12, not
        // 12.5.
        finalCompareTime += duration;
        if (onComplete) onComplete();
        return;
    }
    if (intervalTime > 0 && now >= intervalCompareTime) {
        intervalCompareTime += intervalTime;
        // With duration 10 and 6 seconds left, progress is 1 - 6 / 10 = 0.4.
        float progress = static_cast<float>(1.0 - (finalCompareTime - Now()) / duration);
        if (intervalHandler) intervalHandler(progress);
    }
}
