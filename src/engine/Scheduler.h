// Frame-stepped waits: the suspended flows (tasks and routines), who owns them and what each one waits for.
#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace Engine {

class Object;

namespace detail {

struct Resumable;

/// The flows an object owns. They are cancelled when the object is destroyed, while it still exists,
/// so that no flow ever resumes (or unwinds) against a freed owner.
struct FlowOwner {
    const Object* object = nullptr;
    Resumable* head = nullptr;
    bool dying = false;
};

/// Cancels every flow of `owner` and marks it dying: flows started from now on under it die at their
/// first wait.
void CancelOwnedFlows(FlowOwner& owner);

/// The owner that new flows take: the component whose callback runs, or the owner of the running flow.
inline thread_local FlowOwner* g_currentOwner = nullptr;
inline FlowOwner*& CurrentOwner() { return g_currentOwner; }

struct OwnerScope {
    explicit OwnerScope(FlowOwner* owner) : saved(CurrentOwner()) { CurrentOwner() = owner; }
    ~OwnerScope() { CurrentOwner() = saved; }
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;
    FlowOwner* saved;
};

/// Held while engine code runs a callback or resumes a flow. While it is held the scene defers its
/// structural changes (destroys, resets) to the end of the frame instead of freeing what is in use.
inline int g_sceneLock = 0;
struct SceneLock {
    SceneLock() { ++g_sceneLock; }
    ~SceneLock() { --g_sceneLock; }
    SceneLock(const SceneLock&) = delete;
    SceneLock& operator=(const SceneLock&) = delete;
    static bool Held() { return g_sceneLock > 0; }
};

/// Logs the exception in flight, naming what threw and the object it belongs to (may be null).
void LogException(const char* what, const Object* object);

/// A suspended coroutine that the engine resumes or cancels. Every live one is listed, so that a
/// reset can free the frames of flows that would otherwise wait for ever.
struct Resumable {
    struct Unowned {};
    Resumable();
    /// A flow that takes its owner later (a routine, when it is started).
    explicit Resumable(Unowned);
    virtual ~Resumable();
    Resumable(const Resumable&) = delete;
    Resumable& operator=(const Resumable&) = delete;

    virtual void Resume() = 0;
    /// Ends the flow without resuming it and tells whoever waits for it. A flow that is running now
    /// (it stopped itself, or its owner went while it ran) is only marked and ends at its next wait.
    void Cancel();
    /// Frees the frame and nothing else (engine reset).
    virtual void DestroyFrame() = 0;

    /// Moves the flow to another owner (null: none).
    void SetOwner(FlowOwner* owner);
    FlowOwner* owner() const { return owner_; }
    bool Alive() const { return !cancelPending && (!owner_ || !owner_->dying); }

    /// Called by the engine's awaiters as the flow suspends; false when it was cancelled instead (the
    /// frame is gone then and the awaiter must not touch it).
    bool Suspending();
    void Resumed() { suspended = false; }

    bool suspended = false;
    bool cancelPending = false;
    /// Set when what the flow waited for failed (a throwing predicate): thrown at the wait.
    std::exception_ptr waitError;
    uint32_t waitSlot = 0;
    Resumable* prev = nullptr;
    Resumable* next = nullptr;

protected:
    /// Ends the suspended flow: frees its frame and completes it as cancelled.
    virtual void CancelNow() = 0;

private:
    void Link(FlowOwner* owner);
    void Unlink();
    friend void CancelOwnedFlows(FlowOwner&);
    FlowOwner* owner_ = nullptr;
    Resumable* ownerPrev_ = nullptr;
    Resumable* ownerNext_ = nullptr;
};

/// Resumes `r` under its owner, or cancels it when the owner is gone.
void ResumeChecked(Resumable* r);
/// Frees every suspended flow (engine reset).
void DestroyAllSuspended();
size_t LiveFlowCount();

} // namespace detail

/// Who a flow belongs to.
struct TaskOwner {
    detail::FlowOwner* list = nullptr;
    static TaskOwner Of(const Object& object);
};

enum class WaitKind : uint8_t { NextFrame, Seconds, RealSeconds, Until, EndOfFrame };

struct WaitSpec {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    std::function<bool()> predicate;
};

class Scheduler {
public:
    static void Add(WaitSpec spec, detail::Resumable* who);
    static void Remove(detail::Resumable* who);
    /// Checks the frame waits (after the updates of a frame). Timed waits are kept by due time, so a
    /// frame touches only the flows that are due, those waiting for a frame and the predicates.
    static void TickUpdate();
    /// Checks the end-of-frame waits.
    static void TickEndOfFrame();
    static size_t PendingCount();
    /// Drops every wait without resuming anything.
    static void Clear();
};

} // namespace Engine
