// StarChestWidget: the star-chest bar.
#include "home/StarChestWidget.h"

#include <string>

#include "core/flow/AsyncHelp.h"
#include "data/records/DataMng.h"
#include "home/RewardBoxLogic.h"
#include "shell/LogicMng.h"

namespace {

// Supplies the star price behind both progress values, with 0 when the reward box logic is absent.
// Zero or more stars against a price of 0 then read as a full bar.
int Limit() {
    auto logic = LogicMng::Instance().RewardBoxLogic;
    return logic ? logic->StarChestLimit() : 0;
}

} // namespace

float StarChestWidget::RatioOf(int stars) const {
    const int limit = Limit();
    // Tested before the division, so zero stars with a limit of 0 give 1.
    if (stars >= limit) return 1;
    return static_cast<float>(stars) / static_cast<float>(limit);
}

float StarChestWidget::CurrentProgress() const {
    const int limit = Limit();
    const int stars = DataMng::Instance().PlayerData->StarCount;
    // Without a price the chest counts as due.
    if (limit <= 0) return 1;
    // Not capped, unlike RatioOf: 30 stars of 20 give 1.5.
    return static_cast<float>(stars) / static_cast<float>(limit);
}

Engine::Task<void> StarChestWidget::PlayCollect(int from, int to) {
    if (collectCount) collectCount->setText("+" + std::to_string(to - from));
    if (collectAnim) co_await AsyncHelp::PlayAnim(collectAnim.get(), "collect", true);
}
