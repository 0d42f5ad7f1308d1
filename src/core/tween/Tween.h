// Tween: the common state and controls of the tween service's tweens and sequences.
//
// A tween is advanced once per frame by the service (TweenManager) with the scaled frame time times
// its own timeScale, from the frame after it was made: it waits its delay, captures its start value,
// calls OnStart, writes eased values with OnUpdate after each, and at its duration writes its exact
// end value, calls OnComplete once and is done. Kill stops it where it stands (no OnComplete);
// Complete jumps to the end. A tween inside a sequence is driven by the sequence instead.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/tween/Ease.h"
#include "engine/Task.h"

namespace Tweening {

class Sequence;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    /// Not killed and not done.
    bool IsActive() const { return !killed_ && !complete_; }
    /// Active, not paused, and past its delay (running).
    bool IsPlaying() const { return IsActive() && !paused_ && started_; }
    bool IsComplete() const { return complete_; }
    bool IsPaused() const { return paused_; }
    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    /// Seconds of tween time run so far, the delay not included.
    float Elapsed() const;

    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    /// Stops the tween where it stands; with `complete` it first jumps to the end (with callbacks).
    void Kill(bool complete = false);
    /// Jumps to the end value now; with `withCallbacks` false neither OnUpdate nor OnComplete runs.
    void Complete(bool withCallbacks = true);
    /// Completes when the tween completes or is killed.
    Engine::Task<void> AsyncWaitForCompletion();

    /// Multiplies the frame time given to this tween (1 by default).
    float timeScale = 1;
    /// What Tweens::Kill(target) matches; the shortcuts set it to the object they drive.
    const void* target = nullptr;

    /// Advances by `seconds` of this tween's time (the service and sequences call it).
    void Update(float seconds);
    /// Moves to `position` seconds from the start of the delay (clamped to delay + duration).
    void GoTo(float position, bool callbacks = true);
    int creationFrame() const { return creationFrame_; }
    bool inSequence() const { return inSequence_; }

protected:
    Tween();
    /// Reads the start values (first time the tween runs).
    virtual void Startup() {}
    /// Writes the values at `time` seconds into the duration (0..duration); `atEnd` at the end.
    virtual void Apply(float time, bool atEnd, bool callbacks) = 0;
    float EasedProgress(float time) const;
    /// Called when the tween is killed (not when it completes).
    virtual void OnKilled() {}

    float duration_ = 0;
    float delay_ = 0;
    Ease ease_ = Ease::Unset;
    float easeAmplitude_ = 0;
    EaseCurve easeCurve_;
    std::function<void()> onStart_, onUpdate_, onComplete_;

private:
    friend class Sequence;
    void Finish();

    float position_ = 0;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool inSequence_ = false;
    int creationFrame_ = 0;
    std::vector<Engine::TaskCompletionSource<void>> waiters_;
};

using TweenPtr = std::shared_ptr<Tween>;

/// The chained setters, returning the tween itself as its own type.
template <class Self>
class TweenOptions : public Tween {
public:
    std::shared_ptr<Self> SetEase(Ease ease, float amplitude = 0) {
        ease_ = ease;
        easeAmplitude_ = amplitude;
        easeCurve_ = nullptr;
        return self();
    }
    std::shared_ptr<Self> SetEase(EaseCurve curve) {
        easeCurve_ = std::move(curve);
        return self();
    }
    /// Seconds to wait before starting.
    std::shared_ptr<Self> SetDelay(float seconds) {
        delay_ = seconds > 0 ? seconds : 0;
        return self();
    }
    std::shared_ptr<Self> SetTarget(const void* t) {
        target = t;
        return self();
    }
    std::shared_ptr<Self> SetTimeScale(float scale) {
        timeScale = scale;
        return self();
    }
    std::shared_ptr<Self> OnStart(std::function<void()> fn) {
        onStart_ = std::move(fn);
        return self();
    }
    std::shared_ptr<Self> OnUpdate(std::function<void()> fn) {
        onUpdate_ = std::move(fn);
        return self();
    }
    std::shared_ptr<Self> OnComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return self();
    }

protected:
    std::shared_ptr<Self> self() { return std::static_pointer_cast<Self>(shared_from_this()); }
};

} // namespace Tweening
