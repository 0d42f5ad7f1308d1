#include "engine/Scheduler.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Engine {

TaskOwner TaskOwner::Of(const Object& object) { return {&object.flowOwner()}; }

namespace detail {
namespace {
Resumable* g_head = nullptr;
size_t g_live = 0;
} // namespace

void LogException(const char* what, const Object* object) {
    std::string where = std::string("Exception in ") + what;
    if (auto* c = dynamic_cast<const Component*>(object); c && c->name().empty() && c->gameObject())
        object = c->gameObject(); // components go by their object's name
    if (object) where += " of " + (object->name().empty() ? std::string("an unnamed object") : object->name());
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(where + ": " + e.what());
    } catch (...) {
        Debug::LogError(where);
    }
}

Resumable::Resumable() : Resumable(Unowned{}) { Link(CurrentOwner()); }

Resumable::Resumable(Unowned) {
    next = g_head;
    if (g_head) g_head->prev = this;
    g_head = this;
    ++g_live;
}

Resumable::~Resumable() {
    if (waitSlot) Scheduler::Remove(this);
    Unlink();
    if (prev) prev->next = next;
    else g_head = next;
    if (next) next->prev = prev;
    --g_live;
}

void Resumable::Link(FlowOwner* owner) {
    owner_ = owner;
    if (!owner) return;
    ownerNext_ = owner->head;
    if (owner->head) owner->head->ownerPrev_ = this;
    owner->head = this;
}

void Resumable::Unlink() {
    if (!owner_) return;
    if (ownerPrev_) ownerPrev_->ownerNext_ = ownerNext_;
    else owner_->head = ownerNext_;
    if (ownerNext_) ownerNext_->ownerPrev_ = ownerPrev_;
    owner_ = nullptr;
    ownerPrev_ = ownerNext_ = nullptr;
}

void Resumable::SetOwner(FlowOwner* owner) {
    if (owner == owner_) return;
    Unlink();
    Link(owner);
}

void Resumable::Cancel() {
    if (!suspended) {
        cancelPending = true;
        return;
    }
    CancelNow();
}

bool Resumable::Suspending() {
    suspended = true;
    if (Alive()) return true;
    CancelNow();
    return false;
}

void CancelOwnedFlows(FlowOwner& owner) {
    owner.dying = true;
    while (Resumable* r = owner.head) {
        r->Unlink();
        // Unlinked first: the flow no longer names the owner, whose memory may go once this returns.
        r->cancelPending = true;
        if (r->suspended) r->CancelNow();
    }
}

void ResumeChecked(Resumable* r) {
    if (!r->Alive()) {
        r->Cancel();
        return;
    }
    OwnerScope scope(r->owner());
    SceneLock lock;
    r->suspended = false;
    r->Resume();
}

void DestroyAllSuspended() {
    // A flow running now (the one that asked for the reset, say) keeps its frame and ends at its next wait.
    std::vector<Resumable*> all;
    for (Resumable* r = g_head; r; r = r->next) all.push_back(r);
    for (Resumable* r : all) r->cancelPending = true;
    for (;;) {
        Resumable* r = g_head;
        while (r && !r->suspended) r = r->next;
        if (!r) break;
        r->DestroyFrame();
    }
}

size_t LiveFlowCount() { return g_live; }

} // namespace detail

namespace {

// A wait names its flow through a slot; a removed flow frees its slot (the generation changes), so
// entries left behind in the lists are recognised as stale without ever reading the freed flow.
struct Slot {
    detail::Resumable* who = nullptr;
    uint32_t gen = 0;
    bool timed = false;
};
std::vector<Slot> g_slots(1);
std::vector<uint32_t> g_free;
size_t g_pending = 0;

struct Entry {
    uint64_t seq;
    int64_t frame;
    uint32_t slot;
    uint32_t gen;
    double until;
};
struct Polled {
    Entry entry;
    std::function<bool()> predicate;
};
bool DueBefore(const Entry& a, const Entry& b) { return a.until != b.until ? a.until < b.until : a.seq < b.seq; }

// Timed waits in due order. Most are made as now plus a delay, so they arrive in order and go on
// the back; the front is what falls due next.
class TimedQueue {
public:
    void push(const Entry& e) {
        if (list_.empty() || !DueBefore(e, list_.back())) list_.push_back(e);
        else list_.insert(std::upper_bound(list_.begin(), list_.end(), e, DueBefore), e);
    }
    /// A new wait (its sequence number the highest yet), built in place: copying an entry just
    /// written field by field stalls on reading it back whole.
    void pushNew(uint64_t seq, int64_t frame, uint32_t slot, uint32_t gen, double until) {
        if (list_.empty() || !(until < list_.back().until)) list_.emplace_back(seq, frame, slot, gen, until);
        else push(Entry{seq, frame, slot, gen, until});
    }
    bool empty() const { return list_.empty(); }
    const Entry& top() const { return list_.front(); }
    void pop() { list_.pop_front(); }
    size_t size() const { return list_.size(); }

private:
    std::deque<Entry> list_;
};
using TimedHeap = TimedQueue;

uint64_t g_seq = 0;
std::vector<Entry> g_nextFrame;
std::vector<Polled> g_until;
std::vector<Entry> g_endOfFrame;
TimedHeap g_scaled;
TimedHeap g_unscaled;
size_t g_staleTimed = 0;

detail::Resumable* Live(const Entry& e) {
    const Slot& s = g_slots[e.slot];
    return s.gen == e.gen ? s.who : nullptr;
}

void FreeSlot(uint32_t slot) {
    Slot& s = g_slots[slot];
    if (s.who) s.who->waitSlot = 0;
    s.who = nullptr;
    ++s.gen;
    g_free.push_back(slot);
    --g_pending;
}

/// Takes the flow of a live entry off its slot.
detail::Resumable* Take(const Entry& e) {
    detail::Resumable* who = Live(e);
    if (who) FreeSlot(e.slot);
    return who;
}

void Rebuild(TimedHeap& heap) {
    std::vector<Entry> keep;
    while (!heap.empty()) {
        if (Live(heap.top())) keep.push_back(heap.top());
        heap.pop();
    }
    for (auto& e : keep) heap.push(e);
}

/// Moves the due entries of `heap` into `out`; entries of this frame stay for the next one.
void TakeDue(TimedHeap& heap, double now, int64_t frame, std::vector<Entry>& out) {
    std::vector<Entry> tooNew;
    while (!heap.empty() && heap.top().until <= now) {
        Entry e = heap.top();
        heap.pop();
        if (!Live(e)) {
            if (g_staleTimed) --g_staleTimed;
            continue;
        }
        if (e.frame >= frame) tooNew.push_back(e);
        else out.push_back(e);
    }
    for (auto& e : tooNew) heap.push(e);
}

void Resume(detail::Resumable* who) {
    if (!who->Alive()) who->Cancel();
    else detail::ResumeChecked(who);
}

} // namespace

void Scheduler::Add(WaitSpec spec, detail::Resumable* who) {
    if (who->waitSlot) Remove(who);
    uint32_t slot;
    if (!g_free.empty()) {
        slot = g_free.back();
        g_free.pop_back();
    } else {
        slot = static_cast<uint32_t>(g_slots.size());
        g_slots.emplace_back();
    }
    g_slots[slot].who = who;
    g_slots[slot].timed = spec.kind == WaitKind::Seconds || spec.kind == WaitKind::RealSeconds;
    who->waitSlot = slot;
    ++g_pending;
    const uint64_t seq = ++g_seq;
    const int64_t frame = Time::frameCount();
    const uint32_t gen = g_slots[slot].gen;
    switch (spec.kind) {
    case WaitKind::NextFrame: g_nextFrame.emplace_back(seq, frame, slot, gen, 0.0); break;
    case WaitKind::EndOfFrame: g_endOfFrame.emplace_back(seq, frame, slot, gen, 0.0); break;
    case WaitKind::Until: g_until.push_back({Entry{seq, frame, slot, gen, 0.0}, std::move(spec.predicate)}); break;
    case WaitKind::Seconds: g_scaled.pushNew(seq, frame, slot, gen, Time::time() + spec.seconds); break;
    case WaitKind::RealSeconds: g_unscaled.pushNew(seq, frame, slot, gen, Time::unscaledTime() + spec.seconds); break;
    }
}

void Scheduler::Remove(detail::Resumable* who) {
    if (!who->waitSlot) return;
    if (g_slots[who->waitSlot].timed) ++g_staleTimed;
    FreeSlot(who->waitSlot);
    // Cancelled long waits would otherwise pile up in the heaps until they fall due.
    if (g_staleTimed > 64 && 2 * g_staleTimed > g_scaled.size() + g_unscaled.size()) {
        Rebuild(g_scaled);
        Rebuild(g_unscaled);
        g_staleTimed = 0;
    }
}

// The frame's due flows, kept from frame to frame so that a frame allocates nothing for them; the
// frame loop never runs TickUpdate inside itself.
static std::vector<Entry> g_due;

void Scheduler::TickUpdate() {
    const int64_t frame = Time::frameCount();
    std::vector<Entry>& due = g_due;
    due.clear();
    TakeDue(g_scaled, Time::time(), frame, due);
    TakeDue(g_unscaled, Time::unscaledTime(), frame, due);
    auto bySeq = [](const Entry& a, const Entry& b) { return a.seq < b.seq; };
    if (!std::is_sorted(due.begin(), due.end(), bySeq)) std::sort(due.begin(), due.end(), bySeq);

    // Flows resume in the order they began to wait, whatever they wait for; waits made while this
    // runs are checked from the next frame on.
    std::vector<Entry> frames;
    frames.swap(g_nextFrame);
    std::vector<Polled> polled;
    polled.swap(g_until);
    std::vector<Entry> keepFrames;
    std::vector<Polled> keepPolled;
    size_t f = 0, p = 0, d = 0;
    while (f < frames.size() || p < polled.size() || d < due.size()) {
        uint64_t fs = f < frames.size() ? frames[f].seq : UINT64_MAX;
        uint64_t ps = p < polled.size() ? polled[p].entry.seq : UINT64_MAX;
        uint64_t ds = d < due.size() ? due[d].seq : UINT64_MAX;
        if (ds < fs && ds < ps) {
            if (auto* who = Take(due[d])) Resume(who);
            ++d;
        } else if (fs < ps) {
            const Entry& e = frames[f++];
            if (!Live(e)) continue;
            if (e.frame >= frame) {
                keepFrames.push_back(e);
                continue;
            }
            Resume(Take(e));
        } else {
            Polled& w = polled[p++];
            detail::Resumable* who = Live(w.entry);
            if (!who) continue;
            if (w.entry.frame >= frame) {
                keepPolled.push_back(std::move(w));
                continue;
            }
            if (!who->Alive()) {
                Take(w.entry);
                who->Cancel();
                continue;
            }
            bool ready = false;
            {
                detail::OwnerScope scope(who->owner());
                detail::SceneLock lock;
                try {
                    ready = w.predicate && w.predicate();
                } catch (...) {
                    detail::LogException("a WaitUntil predicate",
                                         who->owner() ? who->owner()->object : nullptr);
                    who->waitError = std::current_exception();
                    ready = true;
                }
            }
            // The predicate may have ended its own flow (destroying the owner, for instance).
            who = Live(w.entry);
            if (!who) continue;
            if (ready) Resume(Take(w.entry));
            else keepPolled.push_back(std::move(w));
        }
    }
    // Keep both lists in the order the waits began: what was kept, then what was added meanwhile.
    keepFrames.insert(keepFrames.end(), g_nextFrame.begin(), g_nextFrame.end());
    g_nextFrame.swap(keepFrames);
    for (auto& w : g_until) keepPolled.push_back(std::move(w));
    g_until.swap(keepPolled);
}

void Scheduler::TickEndOfFrame() {
    // End-of-frame waits made during this frame's updates complete this frame; those made while
    // the end-of-frame waits run complete at the next frame's end.
    std::vector<Entry> list;
    list.swap(g_endOfFrame);
    for (const Entry& e : list)
        if (auto* who = Take(e)) Resume(who);
}

size_t Scheduler::PendingCount() { return g_pending; }

void Scheduler::Clear() {
    for (uint32_t i = 1; i < g_slots.size(); ++i)
        if (g_slots[i].who) FreeSlot(i);
    g_nextFrame.clear();
    g_until.clear();
    g_endOfFrame.clear();
    g_scaled = {};
    g_unscaled = {};
    g_staleTimed = 0;
}

} // namespace Engine
