// The ads facade (least form: initialised with the player id and the store's ad configuration).
#pragma once
#include <string>

#include "platform/AdMobConfig.h"
#include "platform/ISConfig.h"

class AdMng {
public:
    static AdMng& Instance();
    void Init(std::string playerId, Orvane::Ad::ISConfig isConfig, Orvane::Ad::AdMobConfig adMobConfig);

    bool isInited = false;
    std::string playerId;
    /// Banners come from the banner network when it has unit ids, else from the mediation SDK.
    bool hybrid = false;
};
