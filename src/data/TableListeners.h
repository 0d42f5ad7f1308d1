// An ordered list of listeners added and removed one at a time by the token that Add returns.
#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class TableListeners {
public:
    using Listener = std::function<void(Args...)>;

    /// Appends `listener`; the same function added twice is called twice. Returns its token.
    int Add(Listener listener) {
        entries_.push_back({++lastToken_, std::move(listener)});
        return lastToken_;
    }
    /// Removes the listener of `token`; false when it is not listed.
    bool Remove(int token) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [token](const Entry& e) { return e.token == token; });
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

    /// Empties the list and hands back what it held, so listeners may re-register while called.
    std::vector<Listener> Take() {
        std::vector<Listener> taken;
        taken.reserve(entries_.size());
        for (auto& e : entries_) taken.push_back(std::move(e.listener));
        entries_.clear();
        return taken;
    }

private:
    struct Entry {
        int token;
        Listener listener;
    };
    std::vector<Entry> entries_;
    int lastToken_ = 0;
};
