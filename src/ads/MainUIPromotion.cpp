// MainUIPromotion: dresses the slot as a promotion widget and asks the service for a pick.
#include "ads/MainUIPromotion.h"

#include "ads/BlockAdWidget.h"
#include "ads/CrossPromotion.h"
#include "engine/GameObject.h"

bool MainUIPromotion::LoadMainUIAd(Engine::GameObject* slot) {
    if (!slot) return true;
    return CrossPromotion::Instance().LoadMainUIAd(BlockAdWidget::AttachTo(slot));
}
