// YarvTimerManager: the scene component on "TimerManager" that ticks every timer once per frame.
#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"

class YarvTimer;

class YarvTimerManager : public Engine::Component {
public:
    /// Queues a timer; it is first ticked in the next tick of the component.
    void RegisterTimer(std::shared_ptr<YarvTimer> timer);

    size_t TickingCount() const { return _timers.size(); }
    size_t PendingCount() const { return _timersToAdd.size(); }

protected:
    /// Takes in the pending timers, ticks the list in order and drops the done ones. A callback's
    /// error ends the tick for this frame (it goes to the error log); the next frame ticks normally.
    void Update() override;

private:
    std::vector<std::shared_ptr<YarvTimer>> _timers;
    std::vector<std::shared_ptr<YarvTimer>> _timersToAdd;
};
