// Event<Args...>: a list of listeners that widgets and animations invoke (clicks, value changes, completions).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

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

    /// Adds a listener; the id removes it again.
    ListenerId AddListener(Listener fn) {
        ListenerId id = ++next_;
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(fn), true}));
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
    size_t listenerCount() const { return entries_.size(); }

    /// Calls the listeners in the order they were added. A listener removed by an earlier one during
    /// the same call is skipped; one added during the call runs from the next call on.
    void Invoke(Args... args) const {
        auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (e->live) e->fn(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId next_ = 0;
};

} // namespace Engine
