// Fixed chest contents and chest pictures from the design table "ChestType".
#pragma once
#include <vector>

#include "home/RewardData.h"

class ChestLogic {
public:
    /// Nothing to prepare.
    void Init();
    /// The contents of the chest row `chestId`, one reward per paired Type and Amount; empty without a row.
    std::vector<RewardData> GetRewards(int chestId) const;
    /// The picture kind of a chest: ImageType + 10 of its row (an id above 100 read modulo 100); 10 without a row.
    int GetChestTypeById(int chestId) const;
};
