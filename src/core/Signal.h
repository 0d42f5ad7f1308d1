// Signal: a list of handlers that can be added and removed by id and are called in order.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace Orvane {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    /// Returns an id for Remove.
    int Add(Handler handler) {
        handlers_.push_back({next_, std::move(handler)});
        return next_++;
    }
    void Remove(int id) { std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; }); }
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }

    /// Calls the handlers present at the call, in the order they were added; a handler removed by
    /// an earlier one in the same call is skipped.
    void Invoke(Args... args) {
        std::vector<int> ids;
        ids.reserve(handlers_.size());
        for (const auto& e : handlers_) ids.push_back(e.id);
        for (int id : ids) {
            Handler h;
            for (const auto& e : handlers_)
                if (e.id == id) h = e.handler;
            if (h) h(args...);
        }
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int next_ = 1;
};

} // namespace Orvane
