// Task<T>: the coroutine type of the game's asynchronous methods, run on the main thread.
//
// A task starts at once and runs until its first wait; it resumes only from the frame loop (or when
// what it awaits completes there); its result or exception goes to whoever awaits it. A task that
// nobody awaits may be dropped ("fired and forgotten"): an exception it ends with is logged once.
//
// Owners: a flow (task or routine) belongs to the object that was current when it began. Every
// component callback and UI event runs with its component current, and a flow's own resumptions run
// with its owner current, so flows a screen starts (and the tasks those await) are the screen's.
// When the owner is destroyed its flows are cancelled at that moment, while the owner still exists:
// the frames are freed (locals' destructors run), the body never resumes, and whoever awaits such a
// task gets TaskCanceled. Flows started by plain code, or inside RunDetached (managers whose work
// outlives the caller), have no owner and run until they end or the engine resets.
#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Scheduler.h"

namespace Engine {

/// Thrown into a flow that awaits a cancelled task.
class TaskCanceled : public std::runtime_error {
public:
    TaskCanceled() : std::runtime_error("The task was canceled") {}
};

template <class T = void> class Task;

namespace detail {

struct StateBase {
    enum class Status : uint8_t { Running, Succeeded, Faulted, Canceled };
    StateBase() = default;
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;
    virtual ~StateBase();

    bool done() const { return status != Status::Running; }
    /// Wakes the awaiting flow and runs the completion callbacks (on the main thread); a callback
    /// that throws is logged and the others still run.
    void Finish();
    /// Runs `callback` when done (at once when already done).
    void OnDone(std::function<void()> callback);
    void SetWaiter(Resumable* who);
    void Rethrow();

    Status status = Status::Running;
    std::exception_ptr error;
    bool observed = false;
    Resumable* waiter = nullptr;
    std::vector<std::function<void()>> callbacks;
};

template <class T>
struct State : StateBase {
    std::optional<T> value;
};
template <>
struct State<void> : StateBase {};

template <class T>
struct TaskAwaiter {
    std::shared_ptr<State<T>> state;
    Resumable* registered = nullptr;

    explicit TaskAwaiter(std::shared_ptr<State<T>> s) : state(std::move(s)) {}
    TaskAwaiter(TaskAwaiter&& o) noexcept : state(std::move(o.state)), registered(std::exchange(o.registered, nullptr)) {}
    ~TaskAwaiter() {
        if (registered && state && state->waiter == registered) state->waiter = nullptr;
    }

    bool await_ready() const noexcept { return state->done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        static_assert(std::is_base_of_v<Resumable, P>, "a Task can only be awaited inside a Task");
        Resumable* who = &h.promise();
        if (state->waiter && state->waiter != who) throw std::logic_error("a Task is awaited by two flows at once");
        auto keep = state;
        if (!who->Suspending()) return; // cancelled: the frame (and this awaiter) is gone
        registered = who;
        keep->SetWaiter(who);
    }
    T await_resume() {
        registered = nullptr;
        state->Rethrow();
        if constexpr (!std::is_void_v<T>) return std::move(*state->value);
    }
};

template <class T, class Derived>
struct PromiseBase : Resumable {
    std::shared_ptr<State<T>> state = std::make_shared<State<T>>();

    Task<T> get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<Derived> h) noexcept {
            std::shared_ptr<State<T>> st = h.promise().state;
            h.destroy();
            st->Finish(); // contains what its callbacks throw
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() {
        try {
            throw;
        } catch (const TaskCanceled&) {
            state->status = StateBase::Status::Canceled;
        } catch (...) {
            state->error = std::current_exception();
            state->status = StateBase::Status::Faulted;
        }
    }

    std::coroutine_handle<Derived> handle() {
        return std::coroutine_handle<Derived>::from_promise(static_cast<Derived&>(*this));
    }
    void Resume() override { handle().resume(); }
    void DestroyFrame() override { handle().destroy(); }

protected:
    void CancelNow() override {
        std::shared_ptr<State<T>> st = state;
        handle().destroy();
        st->status = StateBase::Status::Canceled;
        st->Finish();
    }
};

template <class T>
struct Promise : PromiseBase<T, Promise<T>> {
    template <class U>
    void return_value(U&& v) {
        this->state->value.emplace(std::forward<U>(v));
        this->state->status = StateBase::Status::Succeeded;
    }
};

template <>
struct Promise<void> : PromiseBase<void, Promise<void>> {
    void return_void() { state->status = StateBase::Status::Succeeded; }
};

} // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using value_type = T;

    Task() = default;
    explicit Task(std::shared_ptr<detail::State<T>> state) : state_(std::move(state)) {}

    bool valid() const { return state_ != nullptr; }
    bool IsCompleted() const { return state_ && state_->done(); }
    bool IsSucceeded() const { return state_ && state_->status == detail::StateBase::Status::Succeeded; }
    bool IsFaulted() const { return state_ && state_->status == detail::StateBase::Status::Faulted; }
    bool IsCanceled() const { return state_ && state_->status == detail::StateBase::Status::Canceled; }

    /// The result of a completed task; rethrows its exception. For code outside any flow (tests).
    T Result() const {
        if (!IsCompleted()) throw std::logic_error("Task.Result: the task has not completed");
        state_->Rethrow();
        if constexpr (!std::is_void_v<T>) return *state_->value;
    }

    /// Lets the task run on unobserved; an exception it ends with is logged.
    void Forget() { state_.reset(); }

    detail::TaskAwaiter<T> operator co_await() const {
        if (!state_) throw std::logic_error("awaiting an empty Task");
        return detail::TaskAwaiter<T>(state_);
    }

    /// Runs `callback` once the task is done, whatever the outcome (marks a fault as observed).
    void OnCompleted(std::function<void()> callback) const {
        auto* st = state_.get();
        state_->OnDone([st, cb = std::move(callback)] {
            st->observed = true;
            cb();
        });
    }

    const std::shared_ptr<detail::State<T>>& state() const { return state_; }

private:
    std::shared_ptr<detail::State<T>> state_;
};

template <class T, class D>
Task<T> detail::PromiseBase<T, D>::get_return_object() {
    return Task<T>(state);
}

/// A task completed from outside any coroutine (an SDK callback, a worker's result on the main thread).
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<detail::State<T>>()) {}
    Task<T> task() const { return Task<T>(state_); }
    bool done() const { return state_->done(); }

    template <class U = T>
    bool TrySetResult(U&& v) requires(!std::is_void_v<T>) {
        if (state_->done()) return false;
        state_->value.emplace(std::forward<U>(v));
        return Complete(detail::StateBase::Status::Succeeded);
    }
    bool TrySetResult() requires(std::is_void_v<T>) {
        if (state_->done()) return false;
        return Complete(detail::StateBase::Status::Succeeded);
    }
    bool TrySetException(std::exception_ptr e) {
        if (state_->done()) return false;
        state_->error = std::move(e);
        return Complete(detail::StateBase::Status::Faulted);
    }
    bool TrySetCanceled() {
        if (state_->done()) return false;
        return Complete(detail::StateBase::Status::Canceled);
    }

private:
    bool Complete(detail::StateBase::Status s) {
        auto keep = state_;
        keep->status = s;
        keep->Finish();
        return true;
    }
    std::shared_ptr<detail::State<T>> state_;
};

// ---- waits ----

/// An awaitable frame wait, usable in tasks (co_await) and in routines (co_yield).
/// A predicate that throws is logged and its exception is thrown at the wait.
struct FrameWait {
    WaitSpec spec;
    detail::Resumable* who = nullptr;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        static_assert(std::is_base_of_v<detail::Resumable, P>, "frame waits need a Task or a Routine");
        detail::Resumable* r = &h.promise();
        WaitSpec s = std::move(spec);
        if (!r->Suspending()) return; // cancelled: the frame (and this awaiter) is gone
        who = r;
        Scheduler::Add(std::move(s), r);
    }
    void await_resume() {
        if (who && who->waitError) std::rethrow_exception(std::exchange(who->waitError, nullptr));
    }
};

/// Completes at the next frame.
inline FrameWait NextFrame() { return {{WaitKind::NextFrame, 0, {}}}; }
/// Completes after `seconds` of scaled game time (never while the time scale is 0); never in the call.
inline FrameWait WaitForSeconds(double seconds) { return {{WaitKind::Seconds, seconds, {}}}; }
/// Completes after `seconds` of unscaled time.
inline FrameWait WaitForSecondsRealtime(double seconds) { return {{WaitKind::RealSeconds, seconds, {}}}; }
/// Completes at the first per-frame check at which `predicate` holds.
inline FrameWait WaitUntil(std::function<bool()> predicate) { return {{WaitKind::Until, 0, std::move(predicate)}}; }
/// Completes at the end of the current frame (after the late updates).
inline FrameWait WaitForEndOfFrame() { return {{WaitKind::EndOfFrame, 0, {}}}; }

/// Index (0 or 1) of the first of two tasks to complete; a fault or cancellation of the first wins too.
template <class A, class B>
Task<int> WhenAny(const Task<A>& a, const Task<B>& b) {
    auto result = std::make_shared<detail::State<int>>();
    auto settle = [result](int index, detail::StateBase* s) {
        if (result->done()) return;
        using S = detail::StateBase::Status;
        if (s->status == S::Faulted) {
            s->observed = true;
            result->error = s->error;
            result->status = S::Faulted;
        } else if (s->status == S::Canceled) {
            result->status = S::Canceled;
        } else {
            result->value = index;
            result->status = S::Succeeded;
        }
        result->Finish();
    };
    auto* sa = a.state().get();
    auto* sb = b.state().get();
    sa->OnDone([settle, sa] { settle(0, sa); });
    sb->OnDone([settle, sb] { settle(1, sb); });
    return Task<int>(result);
}

/// Completes when every task has completed; rethrows the first fault.
Task<void> WhenAll(std::vector<Task<void>> tasks);

/// Calls `f` with `owner` as the owner of the flows it starts (as a callback of `owner` would).
template <class F>
auto RunOwned(const Object& owner, F&& f) {
    detail::OwnerScope scope(TaskOwner::Of(owner).list);
    detail::SceneLock lock;
    return std::forward<F>(f)();
}

/// Calls `f` with no owner for the flows it starts: for managers whose work must outlive whoever
/// asked for it (a purchase, a save, a download).
template <class F>
auto RunDetached(F&& f) {
    detail::OwnerScope scope(nullptr);
    return std::forward<F>(f)();
}

} // namespace Engine
