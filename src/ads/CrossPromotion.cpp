// CrossPromotion: configuration and the server query.
#include "ads/CrossPromotion.h"

CrossPromotion& CrossPromotion::Instance() {
    static CrossPromotion instance;
    return instance;
}

void CrossPromotion::Init(Orvane::CrossPromotionConfig c) { config = std::move(c); }

Engine::Task<void> CrossPromotion::UpdateServerInfo() {
    ++serverInfoRequests;
    co_return;
}
