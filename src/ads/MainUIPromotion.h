// MainUIPromotion: the home page's promotion slot filled by the cross-promotion service.
#pragma once
#include "home/IHomePromotion.h"

class MainUIPromotion : public IHomePromotion {
public:
    bool LoadMainUIAd(Engine::GameObject* slot) override;
};
