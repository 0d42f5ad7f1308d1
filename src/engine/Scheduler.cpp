#include "engine/Scheduler.h"

#include <algorithm>
#include <vector>

#include "engine/Object.h"
#include "engine/Time.h"

namespace Engine {

TaskOwner TaskOwner::Of(const Object& object) { return {object.LifeToken(), true}; }

namespace detail {
namespace {
Resumable* g_head = nullptr;
size_t g_live = 0;
} // namespace

TaskOwner& CurrentOwner() {
    thread_local TaskOwner owner;
    return owner;
}

Resumable::Resumable() : owner(CurrentOwner()) {
    next = g_head;
    if (g_head) g_head->prev = this;
    g_head = this;
    ++g_live;
}

Resumable::~Resumable() {
    if (prev) prev->next = next;
    else g_head = next;
    if (next) next->prev = prev;
    --g_live;
}

void ResumeChecked(Resumable* r) {
    if (!r->owner.Alive()) {
        r->Cancel();
        return;
    }
    OwnerScope scope(r->owner);
    r->Resume();
}

void DestroyAllSuspended() {
    while (g_head) g_head->DestroyFrame();
}

size_t LiveFlowCount() { return g_live; }

} // namespace detail

namespace {
struct Wait {
    WaitKind kind;
    double until;
    int64_t frame;
    std::function<bool()> predicate;
    detail::Resumable* who;
};
std::vector<Wait> g_frameWaits;
std::vector<Wait> g_endWaits;

bool Ready(const Wait& w) {
    switch (w.kind) {
    case WaitKind::NextFrame: return true;
    case WaitKind::Seconds: return Time::time() >= w.until;
    case WaitKind::RealSeconds: return Time::unscaledTime() >= w.until;
    case WaitKind::Until: return w.predicate && w.predicate();
    case WaitKind::EndOfFrame: return true;
    }
    return true;
}

// Removal during a tick must also reach the list being walked.
std::vector<Wait>* g_ticking = nullptr;

void Tick(std::vector<Wait>& list, bool onlyOlderFrames) {
    if (list.empty()) return;
    std::vector<Wait> current;
    current.swap(list);
    std::vector<Wait>* outer = g_ticking;
    g_ticking = &current;
    int64_t frame = Time::frameCount();
    for (size_t i = 0; i < current.size(); ++i) {
        Wait& w = current[i];
        if (!w.who) continue; // removed while ticking
        if (onlyOlderFrames && w.frame >= frame) {
            list.push_back(std::move(w));
            continue;
        }
        if (!w.who->owner.Alive()) {
            auto* who = w.who;
            w.who = nullptr;
            who->Cancel();
            continue;
        }
        bool ready;
        {
            detail::OwnerScope scope(w.who->owner);
            ready = Ready(w);
        }
        if (!ready) {
            list.push_back(std::move(w));
            continue;
        }
        auto* who = w.who;
        w.who = nullptr;
        detail::ResumeChecked(who);
    }
    g_ticking = outer;
}
} // namespace

void Scheduler::Add(const WaitSpec& spec, detail::Resumable* who) {
    Wait w{spec.kind, 0, Time::frameCount(), spec.predicate, who};
    if (spec.kind == WaitKind::Seconds) w.until = Time::time() + spec.seconds;
    if (spec.kind == WaitKind::RealSeconds) w.until = Time::unscaledTime() + spec.seconds;
    (spec.kind == WaitKind::EndOfFrame ? g_endWaits : g_frameWaits).push_back(std::move(w));
}

void Scheduler::Remove(detail::Resumable* who) {
    auto drop = [who](std::vector<Wait>& list) {
        for (auto& w : list)
            if (w.who == who) w.who = nullptr;
        std::erase_if(list, [](const Wait& w) { return w.who == nullptr; });
    };
    drop(g_frameWaits);
    drop(g_endWaits);
    if (g_ticking)
        for (auto& w : *g_ticking)
            if (w.who == who) w.who = nullptr;
}

void Scheduler::TickUpdate() { Tick(g_frameWaits, true); }

void Scheduler::TickEndOfFrame() {
    // End-of-frame waits made during this frame's updates complete this frame; those made while
    // the end-of-frame waits run complete at the next frame's end.
    Tick(g_endWaits, false);
}

size_t Scheduler::PendingCount() { return g_frameWaits.size() + g_endWaits.size(); }

void Scheduler::Clear() {
    g_frameWaits.clear();
    g_endWaits.clear();
}

} // namespace Engine
