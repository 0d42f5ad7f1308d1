// The battle pass (least form: what start-up and the tooltip need of it).
#pragma once
#include "data/tables/InventoryItemType.h"
#include "home/RewardData.h"

class GoldenPassLogic {
public:
    /// Nothing to prepare yet.
    void Init();
    /// The inventory kind whose icon shows a reward kind; None for an unknown kind.
    static InventoryItemType RewardTypeToInventoryItemType(RewardType type);
};
