// HomePromotion: the weak link from the home page to its promotion provider.
#include "home/IHomePromotion.h"

namespace {
std::weak_ptr<IHomePromotion> g_provider;
}

void HomePromotion::Attach(const std::shared_ptr<IHomePromotion>& provider) { g_provider = provider; }

void HomePromotion::Detach(const IHomePromotion* provider) {
    if (!provider || g_provider.lock().get() == provider) g_provider.reset();
}

std::shared_ptr<IHomePromotion> HomePromotion::Get() { return g_provider.lock(); }
