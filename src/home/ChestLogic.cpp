// ChestLogic: chest contents and pictures.
#include "home/ChestLogic.h"

#include <algorithm>

#include "data/records/RewardTypeConvert.h"
#include "data/tables/ChestTypeTable.h"
#include "data/tables/GameTable.h"

// Both lookups read the table anew on each call and keep no state, so no call has to come first. A
// missing table or row gives an empty list or the base picture kind, not an error.
void ChestLogic::Init() {}

std::vector<RewardData> ChestLogic::GetRewards(int chestId) const {
    std::vector<RewardData> rewards;
    auto table = GameTable::GetTable<ChestTypeTable>();
    if (!table || !table->HaveElement(chestId)) return rewards;
    auto row = table->GetElement(chestId);
    const size_t n = std::min(row->Type.size(), row->Amount.size());
    for (size_t i = 0; i < n; ++i)
        rewards.push_back(
            {RewardTypeConvert::InventoryItemTypeToRewardType(static_cast<InventoryItemType>(row->Type[i])), row->Amount[i]});
    return rewards;
}

int ChestLogic::GetChestTypeById(int chestId) const {
    // Only this lookup folds ids: 203 reads row 3, while 100 itself stays 100.
    if (chestId > 100) chestId %= 100;
    auto table = GameTable::GetTable<ChestTypeTable>();
    if (!table || !table->HaveElement(chestId)) return static_cast<int>(ChestType::Chest0);
    return table->GetElement(chestId)->ImageType + static_cast<int>(ChestType::Chest0);
}
