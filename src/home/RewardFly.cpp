// The coin flights and queued presentations of granted rewards.
#include "home/RewardFly.h"

#include "board/HintLogic.h"
#include <utility>

#include "engine/Transform.h"
#include "home/RewardIconItem.h"
#include "ui/UIHelp.h"

// Presents rewards in order: each coin reward flies to the coin bar and is awaited before the next
// entry, while other kinds join HintLogic's list. Entry i starts from from[i], or from the
// fallback when that is missing or gone. The arguments are taken by value because the coroutine
// outlives the call.
Engine::Task<void> FlyOrQueueRewards(std::vector<RewardData> rewards, std::vector<Engine::Ref<Engine::Transform>> from,
                                     Engine::Ref<Engine::Transform> fallback) {
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (rewards[i].type == RewardType::Cash) {
            Engine::Transform* start = i < from.size() && from[i] ? from[i].get() : fallback.get();
            co_await UIHelp::FlyCash(rewards[i].count, false, CashBarType::WithPlusButton, start, 8);
        } else {
            HintLogic::Instance().addToGetItemList(rewards[i].type, rewards[i].count);
        }
    }
}

Engine::Task<void> FlyOrQueueItems(const std::vector<Engine::Ref<RewardIconItem>>& items,
                                   Engine::Ref<Engine::Transform> fallback) {
    std::vector<RewardData> rewards;
    std::vector<Engine::Ref<Engine::Transform>> from;
    for (const auto& item : items) {
        // Skipping a dead item drops it from both lists, so reward i still matches start i.
        if (!item) continue;
        rewards.push_back({item->type, item->count});
        from.emplace_back(item->transform());
    }
    // Not a coroutine itself: `items` is fully read before the task is returned.
    return FlyOrQueueRewards(std::move(rewards), std::move(from), std::move(fallback));
}
