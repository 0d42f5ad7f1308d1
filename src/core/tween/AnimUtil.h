// AnimUtil: reading an animator state's length once the animator has entered it.
#pragma once
#include <string>

#include "engine/Animator.h"
#include "engine/Task.h"

class AnimUtil {
public:
    /// Two end-of-frame waits later: the length in seconds of the state playing on layer 0 when it is
    /// `stateName` (by name or full path), else 0; an infinite or NaN length gives 0. Fails the
    /// awaiting flow when the animator is destroyed meanwhile.
    static Engine::Task<float> GetStateLength(Engine::Animator* animator, std::string stateName);
};
