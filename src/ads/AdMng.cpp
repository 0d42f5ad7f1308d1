// AdMng: the facade's initialisation.
#include "ads/AdMng.h"

#include "engine/Debug.h"

AdMng& AdMng::Instance() {
    static AdMng instance;
    return instance;
}

void AdMng::Init(std::string id, Orvane::Ad::ISConfig, Orvane::Ad::AdMobConfig adMobConfig) {
    playerId = std::move(id);
    hybrid = !adMobConfig.BannerUnitIds.empty();
    isInited = true;
    Engine::Debug::Log(std::string("AdMng Init ") + (hybrid ? "hybrid" : "mediation only"));
}
