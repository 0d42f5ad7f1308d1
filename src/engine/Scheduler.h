// Frame-stepped waits: the suspended flows (tasks and routines) and what each one waits for.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

class Object;

/// Who a flow belongs to: when the owner is destroyed the flow is cancelled instead of resumed.
struct TaskOwner {
    std::weak_ptr<const void> token;
    bool owned = false;
    bool Alive() const { return !owned || !token.expired(); }
    static TaskOwner Of(const Object& object);
};

namespace detail {

/// The owner that new flows take; set while an owned flow runs.
TaskOwner& CurrentOwner();

struct OwnerScope {
    explicit OwnerScope(const TaskOwner& owner) : saved(CurrentOwner()) { CurrentOwner() = owner; }
    ~OwnerScope() { CurrentOwner() = saved; }
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;
    TaskOwner saved;
};

/// A suspended coroutine that the engine resumes or cancels. Every live one is listed, so that a
/// reset can free the frames of flows that would otherwise wait for ever.
struct Resumable {
    Resumable();
    virtual ~Resumable();
    Resumable(const Resumable&) = delete;
    Resumable& operator=(const Resumable&) = delete;

    virtual void Resume() = 0;
    /// Ends the flow without resuming it and tells whoever waits for it.
    virtual void Cancel() = 0;
    /// Frees the frame and nothing else (engine reset).
    virtual void DestroyFrame() = 0;

    TaskOwner owner;
    Resumable* prev = nullptr;
    Resumable* next = nullptr;
};

/// Resumes `r` under its owner, or cancels it when the owner is gone.
void ResumeChecked(Resumable* r);
/// Frees every suspended flow (engine reset).
void DestroyAllSuspended();
size_t LiveFlowCount();

} // namespace detail

enum class WaitKind : uint8_t { NextFrame, Seconds, RealSeconds, Until, EndOfFrame };

struct WaitSpec {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    std::function<bool()> predicate;
};

class Scheduler {
public:
    static void Add(const WaitSpec& spec, detail::Resumable* who);
    static void Remove(detail::Resumable* who);
    /// Checks the frame waits (after the updates of a frame).
    static void TickUpdate();
    /// Checks the end-of-frame waits.
    static void TickEndOfFrame();
    static size_t PendingCount();
    /// Drops every wait without resuming anything.
    static void Clear();
};

} // namespace Engine
