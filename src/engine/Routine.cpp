/*
 * Starts, ends and cancels routines. The coroutine frame and the Coroutine handles share one
 * RoutineState, which outlives the frame and holds the done flag and the completion callbacks. A
 * routine ends through FinalAwaiter or CancelNow, both of which free the frame and then call End,
 * or through DestroyFrame, which drops the callbacks.
 */
#include "engine/Routine.h"

#include "engine/Debug.h"
#include "engine/Object.h"

namespace Engine {
namespace detail {

void RoutineState::End() {
    if (done) return;
    // The state is marked and the list moved out before the first call, so a callback that adds
    // another through OnDone has it run at once instead of changing the list being walked.
    done = true;
    handle = {};
    auto cbs = std::move(onDone);
    onDone.clear();
    for (auto& cb : cbs) {
        try {
            cb();
        } catch (...) {
            LogException("a routine's completion callback", nullptr);
        }
    }
}

Routine RoutinePromise::get_return_object() {
    state->handle = handle();
    return Routine(state);
}

void RoutinePromise::FinalAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
    // The state is copied out first because destroying the frame also destroys the promise and its
    // reference. Callbacks then run with the routine's locals already gone.
    std::shared_ptr<RoutineState> st = h.promise().state;
    h.destroy();
    st->End();
}

void RoutinePromise::unhandled_exception() {
    // The exception stops here; the routine then reaches its final suspend and ends as a normal
    // one does, callbacks included.
    LogException("a routine", owner() ? owner()->object : nullptr);
}

void RoutinePromise::RoutineWait::await_suspend(std::coroutine_handle<RoutinePromise> h) {
    // Both are copied to locals because Suspending may cancel the routine and free this awaiter.
    std::weak_ptr<RoutineState> self = h.promise().state;
    Coroutine awaited = other;
    if (!h.promise().Suspending()) return; // cancelled: the frame (and this awaiter) is gone
    awaited.OnDone([self] {
        // The waiting routine may have been stopped meanwhile; then there is nothing to resume.
        auto s = self.lock();
        if (s && !s->done && s->handle) ResumeChecked(&s->handle.promise());
    });
}

void RoutinePromise::CancelNow() {
    std::shared_ptr<RoutineState> st = state;
    st->stopped = true;
    // Taken off the scheduler before the frame is freed, so no stale pointer is stepped later.
    Scheduler::Remove(this);
    handle().destroy();
    st->End();
}

void RoutinePromise::DestroyFrame() {
    std::shared_ptr<RoutineState> st = state;
    Scheduler::Remove(this);
    handle().destroy();
    st->done = true;
    st->handle = {};
    st->onDone.clear();
}

} // namespace detail

bool Coroutine::IsDone() const { return !state_ || state_->done; }

void Coroutine::Stop() const {
    if (!state_ || state_->done || !state_->handle) return;
    state_->handle.promise().Cancel();
}

void Coroutine::OnDone(std::function<void()> callback) const {
    if (!state_ || state_->done) callback();
    else state_->onDone.push_back(std::move(callback));
}

Task<void> Coroutine::Wait() const {
    TaskCompletionSource<void> tcs;
    OnDone([tcs]() mutable { tcs.TrySetResult(); });
    co_await tcs.task();
}

Coroutine StartCoroutine(Routine routine, const Object* owner) {
    auto h = routine.Release();
    if (!h) return {};
    auto& promise = h.promise();
    promise.SetOwner(owner ? &owner->flowOwner() : detail::CurrentOwner());
    // Made before the first step: the routine may run to its end there and free its frame, after
    // which the promise must not be touched.
    Coroutine handle(promise.state);
    detail::ResumeChecked(&promise);
    return handle;
}

void StopCoroutine(const Coroutine& coroutine) { coroutine.Stop(); }

} // namespace Engine
