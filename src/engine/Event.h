// Event<Args...>: a list of listeners that widgets and animations invoke (clicks, value changes, completions).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace Engine {

using ListenerId = uint64_t;

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    /// A copied component starts with no listeners: the originals capture the original's objects.
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }
    /// Moving hands the listeners over and leaves the source empty.
    Event(Event&& o) noexcept : entries_(std::move(o.entries_)), next_(o.next_) { o.entries_.clear(); }
    Event& operator=(Event&& o) noexcept {
        if (this != &o) {
            entries_ = std::move(o.entries_);
            next_ = o.next_;
            o.entries_.clear();
        }
        return *this;
    }

    /// Adds a listener; the id removes it again. The listener belongs to the component whose callback
    /// adds it (see Task.h on owners) and is dropped once that component is destroyed, so a screen
    /// that forgets to remove its listeners is never called after its death.
    ListenerId AddListener(Listener fn) {
        detail::FlowOwner* current = detail::CurrentOwner();
        return AddListener(std::move(fn), current ? current->object : nullptr);
    }
    /// The same with an explicit owner (null: none, the listener stays until removed).
    ListenerId AddListener(Listener fn, const Object* owner) {
        ListenerId id = ++next_;
        auto entry = std::make_shared<Entry>(Entry{id, std::move(fn), true, {}, owner != nullptr});
        if (owner) entry->token = owner->LifeToken();
        entries_.push_back(std::move(entry));
        return id;
    }
    bool RemoveListener(ListenerId id) {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i]->id == id) {
                entries_[i]->live = false;
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        return false;
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e->live = false;
        entries_.clear();
    }
    size_t listenerCount() const {
        size_t n = 0;
        for (const auto& e : entries_) n += e->Alive();
        return n;
    }

    /// Calls the listeners in the order they were added. A listener removed by an earlier one during
    /// the same call is skipped; one added during the call runs from the next call on.
    void Invoke(Args... args) const {
        std::erase_if(entries_, [](const auto& e) { return !e->Alive(); });
        auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (e->Alive()) e->fn(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        bool live;
        std::weak_ptr<const void> token;
        bool tracked;
        bool Alive() const { return live && (!tracked || !token.expired()); }
    };
    mutable std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId next_ = 0;
};

} // namespace Engine
