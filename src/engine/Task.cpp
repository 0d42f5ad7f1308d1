/*
 * Settles a task's shared state: its end wakes the one awaiting flow, then runs the callbacks. A
 * fault still unobserved when the state is destroyed is logged there.
 */
#include "engine/Task.h"

#include "engine/Debug.h"

namespace Engine {
namespace detail {

StateBase::~StateBase() {
    if (status == Status::Faulted && !observed && error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Unobserved task exception: ") + e.what());
        } catch (...) {
            Debug::LogError("Unobserved task exception");
        }
    }
}

void StateBase::Finish() {
    // The waiter is cleared before it resumes, as its frame may be freed while it runs.
    if (Resumable* w = std::exchange(waiter, nullptr)) ResumeChecked(w);
    auto cbs = std::move(callbacks);
    callbacks.clear();
    for (auto& cb : cbs) {
        try {
            cb();
        } catch (...) {
            LogException("a task's completion callback", nullptr);
        }
    }
}

void StateBase::OnDone(std::function<void()> callback) {
    if (done()) callback();
    else callbacks.push_back(std::move(callback));
}

void StateBase::SetWaiter(Resumable* who) {
    if (waiter && waiter != who) throw std::logic_error("a Task is awaited by two flows at once");
    waiter = who;
}

void StateBase::Rethrow() {
    // Set before either throw, so a fault handed to an awaiter is not logged again by the
    // destructor.
    observed = true;
    if (status == Status::Faulted) std::rethrow_exception(error);
    if (status == Status::Canceled) throw TaskCanceled();
}

} // namespace detail

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            // Keeps the first failure in list order, not in time, and still waits for the
            // remaining tasks. A cancellation counts too.
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

} // namespace Engine
