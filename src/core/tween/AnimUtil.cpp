// AnimUtil: the length of the state an animator has entered.
#include "core/tween/AnimUtil.h"

#include <cmath>
#include <stdexcept>

#include "engine/Object.h"

// The name is taken by value so that the coroutine keeps its own copy across the waits.
Engine::Task<float> AnimUtil::GetStateLength(Engine::Animator* animator, std::string stateName) {
    // The Ref is tested again after the waits, since the animator can be destroyed while this flow
    // is suspended.
    Engine::Ref<Engine::Animator> ref(animator);
    if (!ref) throw std::invalid_argument("AnimUtil.GetStateLength: no animator");
    co_await Engine::WaitForEndOfFrame();
    co_await Engine::WaitForEndOfFrame();
    if (!ref) throw std::runtime_error("AnimUtil.GetStateLength: the animator was destroyed");
    Engine::AnimatorStateInfo info = ref->GetCurrentAnimatorStateInfo(0);
    if (!info.IsName(stateName)) co_return 0.0f;
    co_return std::isfinite(info.length) ? info.length : 0.0f;
}
