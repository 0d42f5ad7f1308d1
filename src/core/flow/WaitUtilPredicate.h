// WaitUtilPredicate: a frame wait that ends at the first per-frame check at which its predicate holds.
#pragma once
#include <functional>
#include <utility>

#include "engine/Task.h"

/// Awaitable in tasks (co_await) and routines (co_yield); the frame loop calls the predicate once
/// per frame on the main thread, first in the frame after the wait began.
class WaitUtilPredicate : public Engine::FrameWait {
public:
    explicit WaitUtilPredicate(std::function<bool()> predicate) : m_Predicate(std::move(predicate)) {
        spec = {Engine::WaitKind::Until, 0, [p = m_Predicate] { return !p || p(); }};
    }
    /// Whether a check now would keep waiting.
    bool keepWaiting() const { return m_Predicate && !m_Predicate(); }

private:
    std::function<bool()> m_Predicate;
};
