// FrameRoutine: a frame-stepped routine that its runner steps by hand (tweens, tasks).
//
// The body is a coroutine that yields what it waits for after each step:
//   co_yield nullptr;                          one frame
//   co_yield Engine::WaitForSeconds(0.5);      any engine frame wait
//   co_yield SomeOtherFrameRoutine();          another routine, run to its end
//   co_yield coroutine;                        an Engine::Coroutine already started
// Nothing runs until the first MoveNext(). Unlike Engine::Routine it does not schedule itself: a
// runner (TaskManager's tasks, or Engine::StartCoroutine(FrameRoutine::Run(r))) decides when the
// next step happens, which is what lets a task pause it.
#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/Routine.h"
#include "engine/Task.h"

namespace Orvane {

/// The error of a request a routine does not support (rewinding it).
class NotSupportedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class FrameRoutine {
public:
    /// What the routine asked to wait for after its last step.
    struct Step {
        enum class Kind { Frame, Wait, Routine, Coroutine };
        Kind kind = Kind::Frame;
        Engine::FrameWait wait{};
        std::shared_ptr<FrameRoutine> routine;
        Engine::Coroutine coroutine;
    };

    struct promise_type {
        Step current;
        std::exception_ptr error;

        FrameRoutine get_return_object() {
            return FrameRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(std::nullptr_t) {
            current = Step{};
            return {};
        }
        std::suspend_always yield_value(Engine::FrameWait wait) {
            current = Step{Step::Kind::Wait, std::move(wait), nullptr, {}};
            return {};
        }
        std::suspend_always yield_value(FrameRoutine&& routine) {
            current = Step{Step::Kind::Routine, {}, std::make_shared<FrameRoutine>(std::move(routine)), {}};
            return {};
        }
        std::suspend_always yield_value(Engine::Coroutine coroutine) {
            current = Step{Step::Kind::Coroutine, {}, nullptr, std::move(coroutine)};
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    FrameRoutine() = default;
    FrameRoutine(FrameRoutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    FrameRoutine& operator=(FrameRoutine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~FrameRoutine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    /// Runs the next step. False when the routine has ended (also for an empty one); an error raised
    /// by the step is rethrown here and ends the routine.
    bool MoveNext() {
        if (!handle_ || handle_.done()) return false;
        handle_.resume();
        if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
        return !handle_.done();
    }
    /// The wait asked for by the last step.
    const Step& Current() const { return handle_.promise().current; }
    Step TakeCurrent() { return std::move(handle_.promise().current); }
    bool Done() const { return !handle_ || handle_.done(); }
    /// Routines cannot be rewound.
    [[noreturn]] void Reset() { throw NotSupportedException("a frame routine cannot be reset"); }

    /// An engine routine that steps `routine` to its end, honouring each wait it asks for.
    static Engine::Routine Run(FrameRoutine routine);

private:
    explicit FrameRoutine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

} // namespace Orvane
