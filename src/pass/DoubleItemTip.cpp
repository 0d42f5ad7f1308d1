// GoldenPassMaxLife and DoubleItemTip.
#include "pass/DoubleItemTip.h"

#include <string>

#include "pass/GActivityManagerLogic.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"

// Fills small nodes of the pass screens: the maximum-lives text, rewritten on each enable, and the
// tip's activity nodes.
void GoldenPassMaxLife::OnEnable() {
    if (lifeText) lifeText->setText(std::to_string(GameConfig::GoldenPass::LifeMax()));
}

void DoubleItemTip::initActivityNode() {
    auto& scheduler = LogicMng::Instance().GActivityManagerLogic;
    for (size_t i = 0; i < activityItemArray.size(); ++i) {
        Engine::GameObject* node = activityItemArray[i].get();
        if (!node) continue;
        // The array index is the GActivityType value, so node 1 stands for GoldenPass; without the
        // scheduler the nodes are hidden.
        node->SetActive(scheduler && scheduler->getActivityActiveByType(static_cast<GActivityType>(i)));
    }
}

void DoubleItemTip::hidePopTip() {
    if (popTip) popTip->hidePopTip();
}
