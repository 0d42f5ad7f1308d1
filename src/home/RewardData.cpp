// The grant rule: one reward becomes one change of the player's record and one save.
#include "home/RewardData.h"

#include "data/records/DataMng.h"

void RewardData::Add2Player(bool isDiplayCashUpdate) const {
    PlayerData& player = *DataMng::Instance().PlayerData;
    int kind = static_cast<int>(type);
    if (type == RewardType::Cash) {
        player.addCash(count, isDiplayCashUpdate);
    } else if (kind >= static_cast<int>(RewardType::Shuffle) && kind <= static_cast<int>(RewardType::Undo)) {
        player.addItemNum(static_cast<ItemType>(kind - 1), count);
    } else if (type == RewardType::UnlimitedLife) {
        // Trusted clock; refills lives below the cap.
        player.addUnlimitedLifeTime(count);
    } else if (kind >= static_cast<int>(RewardType::DoubleWeekly) &&
               kind <= static_cast<int>(RewardType::UnlimitedAddtime)) {
        // Device clock.
        player.AddUnlimitedItemTime(static_cast<ItemType>(kind - 1), count);
    }
}
