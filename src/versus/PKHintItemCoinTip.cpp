// PKHintItemCoinTip: removes itself at the end of its animation.
#include "versus/PKHintItemCoinTip.h"

#include "engine/GameObject.h"

void PKHintItemCoinTip::OnCoinNotEnoughTipAnimComplete() {
    Engine::GameObject* go = gameObject();
    if (go && !go->IsDestroyed()) Engine::Destroy(go);
}

void PKHintItemCoinTip::OnAnimationEvent(const Engine::AnimationEvent& e) {
    if (e.functionName == "OnCoinNotEnoughTipAnimComplete") OnCoinNotEnoughTipAnimComplete();
}
