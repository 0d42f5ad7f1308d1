// Cross-promotion (least form: keeps its configuration; the server query answers nothing yet).
#pragma once
#include <optional>

#include "engine/Task.h"
#include "platform/CrossPromotionConfig.h"

class CrossPromotion {
public:
    static CrossPromotion& Instance();
    void Init(Orvane::CrossPromotionConfig config);
    /// Asks the cross-promotion server for its information; not awaited by start-up.
    Engine::Task<void> UpdateServerInfo();

    std::optional<Orvane::CrossPromotionConfig> config;
    int serverInfoRequests = 0;
};
