// YarvTimerManager: the once-per-frame tick of all timers.
#include "core/flow/YarvTimerManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/flow/YarvTimer.h"
#include "engine/Debug.h"

void YarvTimerManager::RegisterTimer(std::shared_ptr<YarvTimer> timer) {
    if (!timer) return;
    // A timer cancelled and restarted within one frame is still listed; listing it twice would tick
    // it twice per frame.
    if (std::find(_timers.begin(), _timers.end(), timer) != _timers.end() ||
        std::find(_timersToAdd.begin(), _timersToAdd.end(), timer) != _timersToAdd.end())
        return;
    _timersToAdd.push_back(std::move(timer));
}

void YarvTimerManager::Update() {
    if (!_timersToAdd.empty()) {
        _timers.insert(_timers.end(), _timersToAdd.begin(), _timersToAdd.end());
        _timersToAdd.clear();
    }
    try {
        // By index: callbacks may register timers (they go to the pending list) but never touch
        // the ticking list itself.
        for (size_t i = 0; i < _timers.size(); ++i) _timers[i]->Tick();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("Exception in a timer callback: ") + e.what());
        return;
    } catch (...) {
        Engine::Debug::LogError("Exception in a timer callback");
        return;
    }
    std::erase_if(_timers, [](const std::shared_ptr<YarvTimer>& t) { return t->isDone; });
}
