// The chests: rewards newly received, and the icon sprites of reward kinds that other screens borrow.
#pragma once
#include <memory>
#include <vector>

#include "data/records/RewardType.h"
#include "data/tables/InventoryItemType.h"

namespace Engine {
class Sprite;
}

class RewardBoxLogic {
public:
    std::vector<int> newRewards;
    /// Clears the new rewards.
    void Init();

    /// The coin sprite for Cash, the booster icon of ItemType type - 1 for 1 to 14, else null.
    static std::shared_ptr<Engine::Sprite> getIconSprite(RewardType type);
    /// The pass's own sprites for UnlimitedLife and Cash, else the icon of the mapped reward kind.
    static std::shared_ptr<Engine::Sprite> getIconSprite(InventoryItemType type);
};
