// Tween: time keeping, start-up, callbacks and completion shared by tweeners and sequences.
#include "core/tween/Tween.h"

#include <algorithm>

#include "engine/Time.h"

namespace Tweening {

Tween::Tween() : creationFrame_(static_cast<int>(Engine::Time::frameCount())) {}

float Tween::Elapsed() const { return std::max(0.0f, position_ - delay_); }

float Tween::EasedProgress(float time) const {
    // A zero duration counts as finished, which also avoids the division by zero.
    float t = duration_ > 0 ? std::clamp(time / duration_, 0.0f, 1.0f) : 1.0f;
    return easeCurve_ ? easeCurve_(t) : Evaluate(ease_, t, easeAmplitude_);
}

void Tween::Update(float seconds) {
    if (!IsActive() || paused_) return;
    // Negative time counts as 0, so a negative timeScale holds the tween still and does not run it
    // backwards.
    GoTo(position_ + std::max(0.0f, seconds));
}

void Tween::GoTo(float position, bool callbacks) {
    if (!IsActive()) return;
    float full = delay_ + duration_;
    position_ = std::clamp(position, 0.0f, full);
    if (position_ < delay_) return;
    if (!started_) {
        // Set before Startup and onStart_, so a GoTo made from inside either cannot start the
        // tween twice.
        started_ = true;
        Startup();
        if (callbacks && onStart_) onStart_();
        if (!IsActive()) return;
    }
    bool atEnd = position_ >= full;
    Apply(position_ - delay_, atEnd, callbacks);
    if (!IsActive()) return; // killed or completed from a callback
    if (callbacks && onUpdate_) onUpdate_();
    if (atEnd && IsActive()) {
        // Marked before the callback, so Kill or Complete called from onComplete_ returns at once
        // and the callback cannot run again.
        complete_ = true;
        if (callbacks && onComplete_) onComplete_();
        Finish();
    }
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete) {
        Complete(true);
        return;
    }
    killed_ = true;
    OnKilled();
    Finish();
}

void Tween::Complete(bool withCallbacks) {
    if (!IsActive()) return;
    // Works on a paused tween too, as only Update looks at paused_. A tween that has not started
    // still goes through Startup first.
    GoTo(delay_ + duration_, withCallbacks);
}

void Tween::Finish() {
    auto waiters = std::move(waiters_);
    waiters_.clear();
    for (auto& w : waiters) w.TrySetResult();
}

Engine::Task<void> Tween::AsyncWaitForCompletion() {
    Engine::TaskCompletionSource<void> tcs;
    // Once the tween is inactive, Finish may already have run and would not release a late waiter,
    // so the task is completed here.
    if (IsActive()) waiters_.push_back(tcs);
    else tcs.TrySetResult();
    return tcs.task();
}

} // namespace Tweening
