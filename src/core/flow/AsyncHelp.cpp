// AsyncHelp: delays, predicate waits, animator waits and the network time.
#include "core/flow/AsyncHelp.h"

#include <cmath>
#include <stdexcept>

#include "core/tween/AnimUtil.h"
#include "core/time/NetworkTime.h"
#include "core/flow/WaitUtilPredicate.h"
#include "engine/Object.h"

Engine::Task<void> AsyncHelp::Delay(float seconds) {
    // NaN fails every comparison, so the sign test alone would let it through to the engine wait.
    co_await Engine::WaitForSeconds(std::isnan(seconds) || seconds < 0 ? 0.0 : seconds);
}

Engine::Task<void> AsyncHelp::WaitUntil(std::function<bool()> predicate) {
    co_await WaitUtilPredicate(std::move(predicate));
}

Engine::Task<void> AsyncHelp::PlayAnim(Engine::Animator* animator, std::string stateName, bool reset) {
    Engine::Ref<Engine::Animator> ref(animator);
    if (!ref) throw std::invalid_argument("AsyncHelp.PlayAnim: no animator");
    if (reset) ref->Play(stateName, 0, 0.0f);
    else ref->Play(stateName);
    float length = co_await AnimUtil::GetStateLength(animator, stateName);
    // The animator can be destroyed while this flow is suspended, so the reference is tested again
    // before the speed is read.
    if (!ref) throw std::runtime_error("AsyncHelp.PlayAnim: the animator was destroyed");
    float speed = ref->speed();
    // A 3 second state at speed 2 waits 1.5 seconds. Speed 0 skips the division, and a negative
    // speed gives a negative length, which Delay turns into 0.
    co_await Delay(speed != 0 ? length / speed : 0.0f);
}

Engine::Task<int64_t> AsyncHelp::GetTimestamp() { co_return co_await NetworkTime::GetTimestamp(); }
