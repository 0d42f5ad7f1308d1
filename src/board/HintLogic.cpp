// Booster unlock levels, prices, spending and passes over the player record; labels from the "Item" table.
#include "board/HintLogic.h"
#include "board/IHintDuel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/track/LevelTrackEvents.h"
#include "core/track/TrackHelper.h"
#include "core/track/VersusTrackEvents.h"
#include "core/util/YarvResManager.h"
#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "shell/GameConfig.h"
#include "core/util/QuietRestrict.h"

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

// Relies on Undo having the highest value of the basic boosters.
bool IsBooster(int type) { return type >= 0 && type <= static_cast<int>(ItemType::Undo); }

/// Position in the per-attempt pass states; -1 for a type without a pass.
int UnlimitedSlot(int type) {
    // A booster and its pass share one position. These positions must agree with the pass type
    // minus UnlimitedHint, because OnGameStart fills the array by that offset.
    switch (static_cast<ItemType>(type)) {
        case ItemType::Hint:
        case ItemType::UnlimitedHint: return 0;
        case ItemType::Undo:
        case ItemType::UnlimitedUndo: return 1;
        case ItemType::Shuffle:
        case ItemType::UnlimitedShuffle: return 2;
        case ItemType::Freeze:
        case ItemType::UnlimitedFreeze: return 3;
        case ItemType::Storm:
        case ItemType::UnlimitedStorm: return 4;
        case ItemType::AddTime:
        case ItemType::UnlimitedAddtime: return 5;
        default: return -1;
    }
}

// What one use took: cost stays 0 and paid false for stock or a free use; useCount already
// includes this use.
struct Spent {
    int cost = 0;
    bool paid = false;
    int useCount = 0;
};

/// Takes one booster from stock (or frees it) or its price in coins; nothing when the coins fall short.
std::optional<Spent> Spend(int type) {
    auto& player = *DataMng::Instance().PlayerData;
    auto kind = static_cast<ItemType>(type);
    Spent spent;
    // Stock goes first, then the free first use, and coins only when neither applies.
    if (player.getItemNum(kind) < 1 && !HintLogic::IsFreeFirstUse(type)) {
        int price = HintLogic::GetHintPrice(type, 0);
        // The use is counted in the callback handed to the payment, so a refused payment leaves
        // the count alone.
        if (!player.Spend(price, [&] { player.addItemUsedCount(kind); })) return std::nullopt;
        spent.cost = price;
        spent.paid = true;
    } else {
        // Lives to the end of this branch and so spans both changes to the record.
        Orvane::Data::StorageHelp::SaveBatch together;
        player.delItemNum(kind, 1);
        player.addItemUsedCount(kind);
    }
    spent.useCount = player.getItemUsedCount(kind);
    return spent;
}

// Works for any record type with CostCash, IsUseCash and Trigger, which lets UseItem share it
// among the booster records.
template <class Record>
void TriggerUse(const Spent& spent) {
    Record record;
    record.CostCash = spent.cost;
    record.IsUseCash = spent.paid;
    record.Trigger();
}

} // namespace

int HintLogic::getUnlockLevel(int type) {
    // The list in GameConfig sets the valid range. Callers such as isUnLock and IsFreeFirstUse let
    // the exception through.
    if (type < 0 || static_cast<size_t>(type) >= GameConfig::HintUnlockLevelList.size())
        throw std::out_of_range("HintLogic: booster type " + std::to_string(type) + " has no unlock level");
    return GameConfig::HintUnlockLevelList[static_cast<size_t>(type)];
}

bool HintLogic::isUnLock(int type) { return DataMng::Instance().PlayerData->Level >= getUnlockLevel(type); }

int HintLogic::getItemUsedCount(int type) {
    return DataMng::Instance().PlayerData->getItemUsedCount(static_cast<ItemType>(type));
}

// The current price is the original one; a discount would go here, and spending, CanUseItem and
// the button's price text would all follow it.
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
        // For a pass, count means minutes and the price derives from the matching booster's single
        // price.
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
    // Up to 30 minutes cost half the single price: 25 gives 12.5 and so 12, while 35 gives 17.5
    // and so 18.
    if (minutes <= 0) return 0;
    // Halves round to even (the default rounding mode).
    if (minutes <= 30) return static_cast<int>(std::nearbyint(static_cast<float>(cash) * 0.5f));
    // From 31 to 360 minutes the price is flat at one single price; beyond that it grows in
    // proportion, so 720 minutes at 100 cost 200.
    if (minutes <= 360) return cash;
    // Saturates rather than overflowing for a long span at a high price.
    double price = std::nearbyint(static_cast<double>(static_cast<float>(minutes) / 360.0f * static_cast<float>(cash)));
    // Clamping has to come before the cast, since converting a double outside the int range is
    // undefined.
    return static_cast<int>(std::clamp(price, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

int HintLogic::GetHintBuyPopPrice(int type) {
    switch (static_cast<ItemType>(type)) {
        case ItemType::Shuffle: return GameConfig::TripleShuffleCash();
        case ItemType::Hint: return GameConfig::TripleHintCash();
        case ItemType::Freeze: return GameConfig::TripleFreezeCash();
        case ItemType::AddTime: return GameConfig::AddTimeCash();
        case ItemType::Storm: return GameConfig::StormCash();
        case ItemType::Undo: return GameConfig::TripleUndoCash();
        default: return 0;
    }
}

// Needs the exact unlock level: a player who passes it without using the booster loses the free
// use.
bool HintLogic::IsFreeFirstUse(int type) {
    const auto& player = *DataMng::Instance().PlayerData;
    return player.Level == getUnlockLevel(type) && player.getItemUsedCount(static_cast<ItemType>(type)) == 0;
}

// Tests the same three sources as Spend but takes nothing. Unlimited passes are not considered
// here; ItemCanUseUnlimited answers for them.
bool HintLogic::CanUseItem(int type) {
    const auto& player = *DataMng::Instance().PlayerData;
    if (player.getItemNum(static_cast<ItemType>(type)) > 0 || IsFreeFirstUse(type)) return true;
    return player.Cash >= GetHintPrice(type, 0);
}

bool HintLogic::UseItem(int type) {
    // Read before spending, so a type without an unlock level throws while stock and coins are
    // still untouched.
    int unlockLevel = getUnlockLevel(type);
    auto spent = Spend(type);
    if (!spent) return false;
    // useCount includes the use just made, so a player's first use of a booster sends no record
    // and the second is the first one tracked.
    if (spent->useCount > 1 && DataMng::Instance().PlayerData->Level >= unlockLevel) {
        switch (static_cast<ItemType>(type)) {
            case ItemType::Shuffle: TriggerUse<ShuffleTrackEvent>(*spent); break;
            case ItemType::Hint: TriggerUse<HintTrackEvent>(*spent); break;
            case ItemType::Freeze: TriggerUse<FreezeTrackEvent>(*spent); break;
            case ItemType::AddTime: TriggerUse<AddTimeTrackEvent>(*spent); break;
            case ItemType::Storm: TriggerUse<StormTrackEvent>(*spent); break;
            case ItemType::Undo: TriggerUse<UndoTrackEvent>(*spent); break;
            default: break;
        }
    }
    return true;
}

// Spends just as UseItem does, but one record type covers all boosters and carries the booster
// type and the duel's level.
bool HintLogic::PKUseItem(int type) {
    int unlockLevel = getUnlockLevel(type);
    auto spent = Spend(type);
    if (!spent) return false;
    if (spent->useCount > 1 && DataMng::Instance().PlayerData->Level >= unlockLevel) {
        PKUseItemTrackEvent record;
        record.IsUseCash = spent->paid;
        record.CostCash = spent->cost;
        record.itemType = static_cast<ItemType>(type);
        record.PlayingLev = HintDuel::Get() ? HintDuel::Get()->PlayingLevel() : 0;
        record.Trigger();
    }
    // Outside the tracking test, so the duel also hears of a first use, but never of one that
    // could not be paid.
    if (auto* duel = HintDuel::Get()) duel->OnUseItem(static_cast<ItemType>(type));
    return true;
}

// Takes a snapshot: a pass with under one second left gets -1, otherwise 0. Nothing here reads the
// time again, so a pass that ends during the attempt stays usable and one gained during it waits
// for the next start.
void HintLogic::OnGameStart() {
    const auto& player = *DataMng::Instance().PlayerData;
    std::array<int, 6> states{};
    for (int type = static_cast<int>(ItemType::UnlimitedHint); type <= static_cast<int>(ItemType::UnlimitedAddtime); ++type)
        states[static_cast<size_t>(type - static_cast<int>(ItemType::UnlimitedHint))] =
            player.GetUnlimitedItemLeftSeconds(static_cast<ItemType>(type)) < 1 ? -1 : 0;
    // Replacing the whole array also clears the used marks of the previous attempt.
    unlimitedItemsCanUse = states;
}

// Accepts the booster type or its pass type. Only state 0 passes, so the answer is false before
// the first attempt, for a pass that was not running and after its use.
bool HintLogic::ItemCanUseUnlimited(int type) const {
    int slot = UnlimitedSlot(type);
    return slot >= 0 && unlimitedItemsCanUse && (*unlimitedItemsCanUse)[static_cast<size_t>(slot)] == 0;
}

// Writes 1 whatever the state was, so a caller that cares must ask ItemCanUseUnlimited first.
void HintLogic::UseUnlimitedItem(int type) {
    int slot = UnlimitedSlot(type);
    if (slot >= 0 && unlimitedItemsCanUse) (*unlimitedItemsCanUse)[static_cast<size_t>(slot)] = 1;
}

int HintLogic::GetUnlimitedItemUseStatus(int type) const {
    // Unlike the two methods above, this takes pass types only; a basic booster gives a negative
    // slot and so -1.
    int slot = type - static_cast<int>(ItemType::UnlimitedHint);
    if (slot < 0 || slot >= 6 || !unlimitedItemsCanUse) return -1;
    return (*unlimitedItemsCanUse)[static_cast<size_t>(slot)];
}

bool HintLogic::CheckCanExchangeItem(int type) { return DataMng::Instance().PlayerData->Cash >= GetHintBuyPopPrice(type); }

bool HintLogic::ExchangeItem(int type) {
    auto& player = *DataMng::Instance().PlayerData;
    int price = GetHintBuyPopPrice(type);
    // The pack is added in the payment's callback, so without enough coins nothing is added and no
    // record is sent.
    if (!player.Spend(price, [&] { player.addItemNum(static_cast<ItemType>(type), MULTIPLE_COUNT); })) return false;
    ExchangeItemTrackEvent record;
    record.CostCash = price;
    record.BuyNum = MULTIPLE_COUNT;
    // Record kinds sit one above the booster types, so type 0 is sent as 1; for other types the
    // field keeps its default.
    if (IsBooster(type)) record.ItemKind = static_cast<::ItemKind>(type + 1);
    record.Trigger();
    return true;
}

std::shared_ptr<const ItemElement> HintLogic::GetTableElement(int type) {
    return GameTable::GetTable<ItemTable>()->GetElement(type);
}

std::shared_ptr<Engine::Sprite> HintLogic::GetElementIconSprite(int type) {
    auto row = GetTableElement(type);
    if (!row) return nullptr;
    return YarvResManager::Instance().LoadSprite("common3d/" + row->Icon);
}

std::string HintLogic::GetElementIconCountStr(int count, int type) {
    // For these types count is in minutes; for the rest it is a number of items.
    bool timed = type == static_cast<int>(ItemType::UnlimitedLife) || type >= static_cast<int>(ItemType::DoubleWeekly);
    // gcc 12 takes this join for an overlapping copy (-Wrestrict); it is none.
    QUIET_RESTRICT_BEGIN
    if (!timed) return "+" + std::to_string(count);
    QUIET_RESTRICT_END
    if (count < 60) return std::to_string(count) + "m";
    char buf[32];
    // Without a format, to_chars writes the shortest text that reads back as the same float: 90
    // minutes give "1.5h" and 120 give "2h", with no trailing zeros.
    auto end = std::to_chars(buf, buf + sizeof buf, static_cast<float>(count) / 60.0f).ptr;
    return std::string(buf, end) + "h";
}

// Merges by type, and a merged entry keeps its place: 2 and later 3 of one type leave a single
// entry of 5. Counts below 1 and the two timed rewards named here are never queued.
void HintLogic::addToGetItemList(RewardType type, int count) {
    if (count < 1 || type == RewardType::UnlimitedLife || type == RewardType::DoubleWeekly) return;
    for (auto& entry : getItemCountList) {
        if (entry.type == type) {
            entry.count += count;
            return;
        }
    }
    getItemCountList.push_back({type, count});
}

std::optional<ItemGetData> HintLogic::popFromGetItemList() {
    if (getItemCountList.empty()) return std::nullopt;
    // Copied before the erase, which shifts the other entries down and would leave a reference
    // naming the wrong one.
    ItemGetData first = getItemCountList.front();
    getItemCountList.erase(getItemCountList.begin());
    return first;
}
