// Handing out granted rewards on screen: coins fly to the coin bar, the rest wait for presentation.
#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/Task.h"
#include "home/RewardData.h"

namespace Engine {
class Transform;
}

class RewardIconItem;

/// Flies each cash reward from `from[i]` (else `fallback`, which may be null) and queues the others
/// for presentation; nothing is granted. Takes copies, so the callers' lists may change meanwhile.
Engine::Task<void> FlyOrQueueRewards(std::vector<RewardData> rewards, std::vector<Engine::Ref<Engine::Transform>> from,
                                     Engine::Ref<Engine::Transform> fallback);

/// The same for the rewards the items show, each flying from its item.
Engine::Task<void> FlyOrQueueItems(const std::vector<Engine::Ref<RewardIconItem>>& items,
                                   Engine::Ref<Engine::Transform> fallback);
