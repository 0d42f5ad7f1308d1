// The SDK listeners a back-end object added, removed again when it goes (unless the SDK went first).
#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Event.h"

namespace Orvane::Ad {

class SdkSubscriptions {
public:
    SdkSubscriptions() = default;
    SdkSubscriptions(const SdkSubscriptions&) = delete;
    SdkSubscriptions& operator=(const SdkSubscriptions&) = delete;
    ~SdkSubscriptions() { Clear(); }

    /// Adds `fn` to `event`, which lives as long as `owner` (the SDK's or the ad's life token).
    template <class... A, class F>
    void Add(const std::shared_ptr<int>& owner, Engine::Event<A...>& event, F&& fn) {
        Engine::ListenerId id = event.AddListener(std::forward<F>(fn), nullptr);
        std::weak_ptr<int> alive = owner;
        removers_.push_back([&event, id, alive] {
            if (!alive.expired()) event.RemoveListener(id);
        });
    }
    void Clear() {
        for (auto& remove : removers_) remove();
        removers_.clear();
    }

private:
    std::vector<std::function<void()>> removers_;
};

} // namespace Orvane::Ad
