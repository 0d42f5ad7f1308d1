// RewardBoxLogic: the chests: rewards newly received, and the icons of reward kinds.
#include "home/RewardBoxLogic.h"

#include <string>

#include "board/HintLogic.h"
#include "core/util/YarvResManager.h"
#include "data/records/RewardTypeConvert.h"
#include "engine/Debug.h"

namespace {

const char* ItemTypeName(ItemType type) {
    switch (type) {
    case ItemType::Shuffle: return "Shuffle";
    case ItemType::Hint: return "Hint";
    case ItemType::Freeze: return "Freeze";
    case ItemType::AddTime: return "AddTime";
    case ItemType::Storm: return "Storm";
    case ItemType::Undo: return "Undo";
    case ItemType::UnlimitedLife: return "UnlimitedLife";
    case ItemType::DoubleWeekly: return "DoubleWeekly";
    case ItemType::UnlimitedHint: return "UnlimitedHint";
    case ItemType::UnlimitedUndo: return "UnlimitedUndo";
    case ItemType::UnlimitedShuffle: return "UnlimitedShuffle";
    case ItemType::UnlimitedFreeze: return "UnlimitedFreeze";
    case ItemType::UnlimitedStorm: return "UnlimitedStorm";
    case ItemType::UnlimitedAddtime: return "UnlimitedAddtime";
    }
    return "?";
}

} // namespace

void RewardBoxLogic::Init() {
    newRewards.clear();
}

std::shared_ptr<Engine::Sprite> RewardBoxLogic::getIconSprite(RewardType type) {
    int t = static_cast<int>(type);
    if (type == RewardType::Cash) return YarvResManager::Instance().LoadSprite("common3d/icon_coin320");
    if (t < 1 || t > static_cast<int>(RewardType::UnlimitedAddtime)) return nullptr;
    auto item = static_cast<ItemType>(t - 1);
    auto sprite = HintLogic::GetElementIconSprite(static_cast<int>(item));
    if (!sprite) Engine::Debug::LogError(std::string("getIconSprite failed! ") + ItemTypeName(item));
    return sprite;
}

std::shared_ptr<Engine::Sprite> RewardBoxLogic::getIconSprite(InventoryItemType type) {
    if (type == InventoryItemType::UnlimitedLife)
        return YarvResManager::Instance().LoadSprite("common3d/icon_ribbon_unlimitedlife");
    if (type == InventoryItemType::Cash) return YarvResManager::Instance().LoadSprite("goldenpass/reward_coins");
    return getIconSprite(RewardTypeConvert::InventoryItemTypeToRewardType(type));
}
