// GoldenPassLogic: the battle pass.
#include "pass/GoldenPassLogic.h"

void GoldenPassLogic::Init() {}

InventoryItemType GoldenPassLogic::RewardTypeToInventoryItemType(RewardType type) {
    using I = InventoryItemType;
    switch (type) {
    case RewardType::Cash: return I::Cash;
    case RewardType::Shuffle: return I::Shuffle;
    case RewardType::Hint: return I::Hint;
    case RewardType::Freeze: return I::Freeze;
    case RewardType::AddTime: return I::AddTime;
    case RewardType::Storm: return I::Storm;
    case RewardType::Undo: return I::Undo;
    case RewardType::UnlimitedLife: return I::UnlimitedLife;
    case RewardType::DoubleWeekly: return I::DoubleWeekly;
    case RewardType::UnlimitedHint: return I::UnlimitedHint;
    case RewardType::UnlimitedUndo: return I::UnlimitedUndo;
    case RewardType::UnlimitedShuffle: return I::UnlimitedShuffle;
    case RewardType::UnlimitedFreeze: return I::UnlimitedFreeze;
    case RewardType::UnlimitedStorm: return I::UnlimitedStorm;
    case RewardType::UnlimitedAddtime: return I::UnlimitedAddtime;
    case RewardType::END: break;
    }
    return I::None;
}
