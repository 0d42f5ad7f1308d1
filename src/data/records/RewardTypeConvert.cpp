// The three conversion tables, kept as one list of pairs.
#include "data/records/RewardTypeConvert.h"

#include <array>
#include <utility>

namespace {

using I = InventoryItemType;
using R = RewardType;

// Both directions search this one list, so they cannot disagree. Each kind appears once on its
// side, which makes the first match the only one.
constexpr std::array<std::pair<R, I>, 15> Pairs{{
    {R::Cash, I::Cash},
    {R::Shuffle, I::Shuffle},
    {R::Hint, I::Hint},
    {R::Freeze, I::Freeze},
    {R::AddTime, I::AddTime},
    {R::Storm, I::Storm},
    {R::Undo, I::Undo},
    {R::UnlimitedLife, I::UnlimitedLife},
    {R::DoubleWeekly, I::DoubleWeekly},
    {R::UnlimitedHint, I::UnlimitedHint},
    {R::UnlimitedUndo, I::UnlimitedUndo},
    {R::UnlimitedShuffle, I::UnlimitedShuffle},
    {R::UnlimitedFreeze, I::UnlimitedFreeze},
    {R::UnlimitedStorm, I::UnlimitedStorm},
    {R::UnlimitedAddtime, I::UnlimitedAddtime},
}};

} // namespace

RewardType RewardTypeConvert::InventoryItemTypeToRewardType(InventoryItemType type) {
    for (auto [reward, inventory] : Pairs)
        if (inventory == type) return reward;
    // END doubles as the "no match" result, which InventoryItemTypeToItemType relies on below.
    return R::END;
}

InventoryItemType RewardTypeConvert::RewardTypeToInventoryItemType(RewardType type) {
    for (auto [reward, inventory] : Pairs)
        if (reward == type) return inventory;
    return I::None;
}

ItemType RewardTypeConvert::InventoryItemTypeToItemType(InventoryItemType type) {
    RewardType reward = InventoryItemTypeToRewardType(type);
    // Cash must be caught before the subtraction, as 0 - 1 would give -1; END is not a real kind
    // either.
    if (reward == R::Cash || reward == R::END) return ItemType::Hint;
    // Storm is reward kind 5 and becomes 4, its ItemType, as the assertions in RewardType.h
    // guarantee.
    return static_cast<ItemType>(static_cast<int>(reward) - 1);
}
