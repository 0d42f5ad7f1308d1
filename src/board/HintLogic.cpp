// Booster unlock levels from the configuration; prices from the remote single prices.
#include "board/HintLogic.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "shell/GameConfig.h"

namespace {

/// The remote single price of a basic booster; 0 for other types.
int SinglePrice(ItemType type) {
    switch (type) {
        case ItemType::Shuffle: return GameConfig::ShuffleCash();
        case ItemType::Hint: return GameConfig::HintCash();
        case ItemType::Freeze: return GameConfig::FreezeCash();
        case ItemType::AddTime: return GameConfig::AddTimeSingleCash();
        case ItemType::Storm: return GameConfig::StormSingleCash();
        case ItemType::Undo: return GameConfig::UndoCash();
        default: return 0;
    }
}

} // namespace

int HintLogic::getUnlockLevel(int type) {
    if (type < 0 || static_cast<size_t>(type) >= GameConfig::HintUnlockLevelList.size())
        throw std::out_of_range("HintLogic: booster type " + std::to_string(type) + " has no unlock level");
    return GameConfig::HintUnlockLevelList[static_cast<size_t>(type)];
}

int HintLogic::GetHintPrice(int type, int count) { return GetOriginalPrice(type, count); }

int HintLogic::GetOriginalPrice(int type, int count) {
    auto kind = static_cast<ItemType>(type);
    switch (kind) {
        case ItemType::Shuffle:
        case ItemType::Hint:
        case ItemType::Freeze:
        case ItemType::AddTime:
        case ItemType::Storm:
        case ItemType::Undo: return SinglePrice(kind);
        case ItemType::UnlimitedHint: return GetUnlimitedItemPrice(SinglePrice(ItemType::Hint), count);
        case ItemType::UnlimitedUndo: return GetUnlimitedItemPrice(SinglePrice(ItemType::Undo), count);
        case ItemType::UnlimitedShuffle: return GetUnlimitedItemPrice(SinglePrice(ItemType::Shuffle), count);
        case ItemType::UnlimitedFreeze: return GetUnlimitedItemPrice(SinglePrice(ItemType::Freeze), count);
        case ItemType::UnlimitedStorm: return GetUnlimitedItemPrice(SinglePrice(ItemType::Storm), count);
        case ItemType::UnlimitedAddtime: return GetUnlimitedItemPrice(SinglePrice(ItemType::AddTime), count);
        default: return 0;
    }
}

int HintLogic::GetUnlimitedItemPrice(int cash, int minutes) {
    if (minutes <= 0) return 0;
    // Halves round to even (the default rounding mode).
    if (minutes <= 30) return static_cast<int>(std::nearbyint(static_cast<float>(cash) * 0.5f));
    if (minutes <= 360) return cash;
    return static_cast<int>(std::nearbyint(static_cast<float>(minutes) / 360.0f * static_cast<float>(cash)));
}
