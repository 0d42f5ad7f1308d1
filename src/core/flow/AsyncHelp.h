// AsyncHelp: the basic waits of the game's asynchronous flows, all completing on the main thread.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Animator.h"
#include "engine/Task.h"

class AsyncHelp {
public:
    /// Completes after `seconds` of scaled game time, never inside the call and never while the time
    /// scale is 0. A negative or NaN length counts as 0.
    static Engine::Task<void> Delay(float seconds);
    /// Completes at the first per-frame check (from the next frame on) at which `predicate` holds.
    static Engine::Task<void> WaitUntil(std::function<bool()> predicate);
    /// Plays `stateName` (from its start when `reset`, else without restarting a state already
    /// playing) and completes when it has played out at the animator's speed. Fails the awaiting
    /// flow when the animator is destroyed meanwhile.
    static Engine::Task<void> PlayAnim(Engine::Animator* animator, std::string stateName, bool reset);
    /// The network time in Unix seconds, 0 on failure (NetworkTime::GetTimestamp).
    static Engine::Task<int64_t> GetTimestamp();
};
