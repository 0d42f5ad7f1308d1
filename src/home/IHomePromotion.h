// What the home page asks of the cross-promotion service for its promotion slot. One provider is
// attached at a time; without one the slot stays hidden.
#pragma once
#include <memory>

namespace Engine {
class GameObject;
}

class IHomePromotion {
public:
    virtual ~IHomePromotion() = default;
    /// Fills the page's promotion slot (the slot object of the home page's template, which the
    /// provider dresses on first use). False when the service is not ready yet: the page tries again
    /// once the tracking record "CrossPromotionUpdateServerInfoFinished" is raised. True otherwise,
    /// whether or not a promotion was found.
    virtual bool LoadMainUIAd(Engine::GameObject* slot) = 0;
};

/// The home page's link to its provider, held weakly.
class HomePromotion {
public:
    static void Attach(const std::shared_ptr<IHomePromotion>& provider);
    /// Clears the link when it is `provider` (any provider when null).
    static void Detach(const IHomePromotion* provider = nullptr);
    static std::shared_ptr<IHomePromotion> Get();
};
