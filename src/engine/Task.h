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
#include <string>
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

template <class T>
struct TryAwaiter;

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
    /// The failure's what(), when it was known without a throw (empty otherwise).
    std::string message;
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
        Register(h);
    }
    /// Makes the flow of `h` the task's waiter; false when it was cancelled instead (the frame, and
    /// this awaiter, are gone then).
    template <class P>
    bool Register(std::coroutine_handle<P> h) {
        static_assert(std::is_base_of_v<Resumable, P>, "a Task can only be awaited inside a Task");
        Resumable* who = &h.promise();
        if (state->waiter && state->waiter != who) throw std::logic_error("a Task is awaited by two flows at once");
        auto keep = state;
        if (!who->Suspending()) return false;
        registered = who;
        keep->SetWaiter(who);
        return true;
    }
    T await_resume() {
        registered = nullptr;
        state->Rethrow();
        if constexpr (!std::is_void_v<T>) return std::move(*state->value);
    }
};

/// PassFailure's awaiter: a value is given as by co_await; a failure or cancellation ends the
/// awaiting flow the same way without resuming it.
template <class T>
struct PassAwaiter : TaskAwaiter<T> {
    using TaskAwaiter<T>::TaskAwaiter;
    bool await_ready() const noexcept { return this->state->status == StateBase::Status::Succeeded; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        if (this->state->done()) {
            this->state->observed = true;
            std::shared_ptr<State<T>> from = this->state;
            if (h.promise().Suspending()) h.promise().EndLike(*from); // the frame (and this awaiter) is gone
            return;
        }
        // Marked only once the wait is registered: a refused or cancelled wait leaves no mark.
        if (this->Register(h)) h.promise().passing = this->state.get();
    }
};

/// Fail's awaiter: ends the flow with the error.
struct FailAwaiter {
    std::exception_ptr error;
    std::string message;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        std::exception_ptr e = std::move(error);
        std::string m = std::move(message);
        if (h.promise().Suspending()) h.promise().EndWith(std::move(e), std::move(m));
    }
    void await_resume() noexcept {}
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
        } catch (const std::exception& e) {
            state->error = std::current_exception();
            state->message = e.what();
            state->status = StateBase::Status::Faulted;
        } catch (...) {
            state->error = std::current_exception();
            state->status = StateBase::Status::Faulted;
        }
    }

    /// Set while the flow awaits through PassFailure: a task that fails ends this flow instead of
    /// resuming it.
    StateBase* passing = nullptr;

    /// Ends the suspended flow as failed (`error` null: cancelled) without resuming it: its frame is
    /// freed and whoever awaits it is told.
    void EndWith(std::exception_ptr error, std::string message) {
        std::shared_ptr<State<T>> st = state;
        handle().destroy();
        if (error) {
            st->error = std::move(error);
            st->message = std::move(message);
            st->status = StateBase::Status::Faulted;
        } else {
            st->status = StateBase::Status::Canceled;
        }
        st->Finish();
    }
    /// EndWith the outcome of a task that failed or was cancelled.
    void EndLike(const StateBase& other) {
        EndWith(other.status == StateBase::Status::Faulted ? other.error : nullptr, other.message);
    }

    std::coroutine_handle<Derived> handle() {
        return std::coroutine_handle<Derived>::from_promise(static_cast<Derived&>(*this));
    }
    void Resume() override {
        if (StateBase* from = std::exchange(passing, nullptr); from && from->status != StateBase::Status::Succeeded) {
            from->observed = true;
            EndLike(*from);
            return;
        }
        handle().resume();
    }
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

/// How an awaited task ended, as Try gives it: its value, or its failure (or cancellation) without a
/// throw.
template <class T>
class Outcome {
public:
    explicit operator bool() const { return succeeded_; }
    bool Canceled() const { return !succeeded_ && !error_; }
    /// The value of a task that succeeded.
    T& operator*() requires(!std::is_void_v<T>) { return *value_; }
    /// The failure (null when it succeeded or was cancelled).
    const std::exception_ptr& Error() const { return error_; }
    /// What the failure says ("" when it succeeded).
    std::string What() const {
        if (succeeded_) return "";
        if (!error_) return TaskCanceled().what();
        if (!message_.empty()) return message_;
        try {
            std::rethrow_exception(error_);
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
            return "unknown exception";
        }
    }

private:
    template <class U>
    friend struct detail::TryAwaiter;
    struct Empty {};
    bool succeeded_ = false;
    std::optional<std::conditional_t<std::is_void_v<T>, Empty, T>> value_;
    std::exception_ptr error_;
    std::string message_;
};

namespace detail {
template <class T>
struct TryAwaiter : TaskAwaiter<T> {
    using TaskAwaiter<T>::TaskAwaiter;
    Outcome<T> await_resume() {
        this->registered = nullptr;
        StateBase& s = *this->state;
        s.observed = true;
        Outcome<T> out;
        out.succeeded_ = s.status == StateBase::Status::Succeeded;
        if constexpr (!std::is_void_v<T>)
            if (out.succeeded_) out.value_ = std::move(*this->state->value);
        if (s.status == StateBase::Status::Faulted) {
            out.error_ = s.error;
            out.message_ = s.message;
        }
        return out;
    }
};
} // namespace detail

/// Awaits `task` without a throw: its value or its failure, as an Outcome.
template <class T>
detail::TryAwaiter<T> Try(const Task<T>& task) {
    if (!task.valid()) throw std::logic_error("awaiting an empty Task");
    return detail::TryAwaiter<T>(task.state());
}

/// Awaits `task` and gives its value; when it fails or is cancelled, the awaiting flow ends the same
/// way at once (its frame freed, never resumed), without the throw a plain co_await makes. For awaits
/// whose failure the awaiting flow would only pass on.
template <class T>
detail::PassAwaiter<T> PassFailure(const Task<T>& task) {
    if (!task.valid()) throw std::logic_error("awaiting an empty Task");
    return detail::PassAwaiter<T>(task.state());
}

/// `co_await Fail(error)` ends the running flow with `error`, as throwing it out of the body would, but
/// without unwinding: the frame is freed and whoever awaits the flow gets `error`.
template <class E>
detail::FailAwaiter Fail(E error) {
    std::string message = error.what();
    return {std::make_exception_ptr(std::move(error)), std::move(message)};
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
            result->message = s->message;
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
