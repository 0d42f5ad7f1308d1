// The correspondences between reward kinds, design-table kinds and booster kinds.
#pragma once
#include "data/records/ItemType.h"
#include "data/records/RewardType.h"
#include "data/tables/InventoryItemType.h"

class RewardTypeConvert {
public:
    /// END for None, PassPrivilege and every number without a reward kind.
    static RewardType InventoryItemTypeToRewardType(InventoryItemType type);
    /// None for END and every value outside 0 to 14.
    static InventoryItemType RewardTypeToInventoryItemType(RewardType type);
    /// Hint for None, Cash, PassPrivilege and every number without a booster kind.
    static ItemType InventoryItemTypeToItemType(InventoryItemType type);
};
