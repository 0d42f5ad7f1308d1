// Frame-stepped routines: a routine does a step, yields a wait, and is stepped again by the frame loop.
#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Task.h"

namespace Engine {

class Routine;

namespace detail {
struct RoutineState;
}

/// A handle to a started routine.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    bool valid() const { return state_ != nullptr; }
    bool IsDone() const;
    /// Ends the routine where it waits; its done callbacks run.
    void Stop() const;
    /// Runs `callback` when the routine ends (at once when it has ended).
    void OnDone(std::function<void()> callback) const;
    /// Awaitable from a task: completes when the routine ends.
    Task<void> Wait() const;
    const std::shared_ptr<detail::RoutineState>& state() const { return state_; }

private:
    std::shared_ptr<detail::RoutineState> state_;
};

namespace detail {

struct RoutinePromise;

struct RoutineState {
    std::coroutine_handle<RoutinePromise> handle;
    bool started = false;
    bool done = false;
    bool stopped = false;
    std::vector<std::function<void()>> onDone;
    void End();
};

struct RoutinePromise : Resumable {
    // A routine takes its owner when it is started.
    RoutinePromise() : Resumable(Unowned{}) { suspended = true; }
    std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    /// `co_yield nullptr`: wait one frame.
    FrameWait yield_value(std::nullptr_t) { return NextFrame(); }
    /// `co_yield WaitForSeconds(1)` and the other frame waits.
    FrameWait yield_value(FrameWait w) { return w; }
    /// `co_yield other`: wait until another started routine ends.
    struct RoutineWait {
        Coroutine other;
        bool await_ready() const { return !other.valid() || other.IsDone(); }
        void await_suspend(std::coroutine_handle<RoutinePromise> h);
        void await_resume() const noexcept {}
    };
    RoutineWait yield_value(Coroutine other) { return {std::move(other)}; }

    std::coroutine_handle<RoutinePromise> handle() {
        return std::coroutine_handle<RoutinePromise>::from_promise(*this);
    }
    void Resume() override { handle().resume(); }
    void DestroyFrame() override;

protected:
    void CancelNow() override;
};

} // namespace detail

/// The return type of a routine body. Nothing runs until it is started.
class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise;
    Routine() = default;
    explicit Routine(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    Routine(Routine&& o) noexcept : state_(std::move(o.state_)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Drop();
            state_ = std::move(o.state_);
        }
        return *this;
    }
    ~Routine() { Drop(); }
    /// Hands the routine over to be started (null when it is empty or its frame is gone).
    std::coroutine_handle<detail::RoutinePromise> Release() {
        auto s = std::move(state_);
        if (!s || !s->handle || s->started) return {};
        s->started = true;
        return s->handle;
    }

private:
    // An engine reset may have freed the frame of a routine that was never started.
    void Drop() {
        if (state_ && state_->handle && !state_->started) state_->handle.destroy();
        state_.reset();
    }
    std::shared_ptr<detail::RoutineState> state_;
};

/// Starts `routine` at once (it runs to its first wait), owned by `owner` when given, else by the
/// current owner (see Task.h): a routine whose owner is destroyed is stopped then.
Coroutine StartCoroutine(Routine routine, const Object* owner = nullptr);
void StopCoroutine(const Coroutine& coroutine);

} // namespace Engine
