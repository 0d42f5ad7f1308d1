// RewardBoxLogic: the level and star chests, and the icons of reward kinds.
#include "home/RewardBoxLogic.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/storage/StorageHelp.h"
#include "core/track/RewardTrackEvents.h"
#include "core/track/TrackHelper.h"
#include "core/util/YarvResManager.h"
#include "data/records/DataMng.h"
#include "data/records/RewardTypeConvert.h"
#include "data/tables/ChestRewardTable.h"
#include "data/tables/GameTable.h"
#include "data/tables/StarChestTable.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "board/HintLogic.h"
#include "home/OpenBoxUI.h"
#include "shell/GameConfig.h"
#include "ui/UIHelp.h"
#include "ui/UIOpenEventParams.h"

using Orvane::Data::StorageHelp;

namespace {

// Draws weighted chest prizes from the design tables, grants them, and finds the icons for reward
// kinds. giveRewardBox is the main path: it draws a prize, commits prize and progress in one
// batch, then sends the analytics record and queues the box for the opening screen. Progress lives
// in the player's ChapterGotLevel and StarRewardGotLevel. The queue is only for show: its rewards
// are already granted, so losing it in a restart costs the player nothing.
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
    NewRewardList.clear();
    InitData();
}

// Level 25 gives 25 - 4 - 1 = 20, and Level 21 gives 21 - 0 - 1 = 20. Level 20 gives 20 - 9 - 1 =
// 10, so a player standing exactly on a multiple of ten starts from the one before.
void RewardBoxLogic::InitData() {
    PlayerData& player = *DataMng::Instance().PlayerData;
    // Only the unset value: a 0 with Level 11 is a first chest not yet opened.
    if (player.ChapterGotLevel < 0) player.ChapterGotLevel = player.Level - ((player.Level - 1) % 10) - 1;
    player.Save();
}

// The pointer is borrowed from whichever table is in use, so use it at once and do not keep it.
// Callers must handle null.
ChestRewardTable* RewardBoxLogic::Rows() const {
    if (ChestRewardRows) return ChestRewardRows.get();
    return GameTable::GetTable<ChestRewardTable>().get();
}

StarChestTable* RewardBoxLogic::StarRows() const {
    if (StarChestRows) return StarChestRows.get();
    return GameTable::GetTable<StarChestTable>().get();
}

int RewardBoxLogic::StarChestLimit() const {
    StarChestTable* table = StarRows();
    if (!table) return 0;
    const auto& rows = table->GetAllElement();
    if (rows.empty()) return 0;
    // Past the last row its limit repeats: with 5 rows, a StarRewardGotLevel of 7 reads index 4.
    // The empty check must come first, because clamp needs its upper bound to be no lower than 0.
    const int at = std::clamp(DataMng::Instance().PlayerData->StarRewardGotLevel, 0, static_cast<int>(rows.size()) - 1);
    return rows[static_cast<size_t>(at)]->ProgressLimit;
}

// The plan number is not the group number: plan 1 reads group 2 and plan 2 reads group 1. A plan
// not listed here falls back to group 3.
int RewardBoxLogic::GetGroup() {
    switch (GameConfig::TimeItemPlan()) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 4;
    default: return 3;
    }
}

RewardBoxData RewardBoxLogic::RowToRewardBox(const ChestRewardElement& row, ChestType kind) {
    RewardBoxData box;
    box.type = kind;
    // Only coins pass through the player's multiplier; the other columns are granted as the table
    // states them.
    if (row.CashNum > 0.0f)
        box.rewardList.push_back(
            {RewardType::Cash, DataMng::Instance().PlayerData->GetMulitplierCoinsByTimeoutFirstCash(row.CashNum)});
    // Uses and times share the one count field, and the reward type tells them apart. A row with
    // HintNum 2 and HintTime 15 gives {Hint, 2} and then {UnlimitedHint, 15}. Reordering the
    // entries reorders the rewards in the box.
    const std::pair<int, RewardType> columns[] = {
        {row.ShuffleNum, RewardType::Shuffle},         {row.HintNum, RewardType::Hint},
        {row.FreezeNum, RewardType::Freeze},           {row.AddtimeNum, RewardType::AddTime},
        {row.StormNum, RewardType::Storm},             {row.UndoNum, RewardType::Undo},
        {row.HintTime, RewardType::UnlimitedHint},     {row.ShuffleTime, RewardType::UnlimitedShuffle},
        {row.FreezeTime, RewardType::UnlimitedFreeze}, {row.UndoTime, RewardType::UnlimitedUndo},
        {row.AddtimeTime, RewardType::UnlimitedAddtime}, {row.StormTime, RewardType::UnlimitedStorm},
    };
    for (const auto& [count, type] : columns)
        if (count > 0) box.rewardList.push_back({type, count});
    return box;
}

std::optional<RewardBoxData> RewardBoxLogic::getRandomRewardByChestType(ChestType kind) {
    ChestRewardTable* table = Rows();
    if (!table) return std::nullopt;
    const PlayerData& player = *DataMng::Instance().PlayerData;
    const int group = GetGroup();
    const bool payer = player.IsBought();
    std::vector<const ChestRewardElement*> candidates;
    for (const auto& row : table->GetAllElement()) {
        // A row with ChestType 0 serves every kind of chest.
        if (row->ChestType != 0 && row->ChestType != static_cast<int>(kind)) continue;
        // The level test is strict: a row with MinLevel 10 first counts at level 11.
        if (row->ItemGroup != group || !(row->MinLevel < player.Level)) continue;
        // Paying players draw only from rows marked 1, while other players draw from all rows,
        // marked or not.
        if (payer && row->IsPaidUserIn != 1) continue;
        candidates.push_back(row.get());
    }
    if (candidates.empty()) {
        Engine::Debug::LogError("RewardBoxLogic: no chest prize for kind " + std::to_string(static_cast<int>(kind)) +
                                ", group " + std::to_string(group));
        return std::nullopt;
    }
    // Summed in 64 bits so that large weights cannot overflow; the bound is cut to the int range
    // afterwards.
    long long total = 0;
    for (const auto* row : candidates) total += std::max(row->Weight, 0);
    int r = 0;
    if (total > 0) {
        const int bound = static_cast<int>(std::min<long long>(total, 0x7fffffff));
        r = RandomRange ? RandomRange(bound) : Engine::Random::Range(0, bound);
        // RandomRange can be replaced, so a result outside the range is pulled back in before the
        // walk.
        r = std::clamp(r, 0, bound - 1);
    }
    // The first row wins at r = 0 to W1, a later one at the next Wk values (>=, not >).
    const ChestRewardElement* drawn = candidates.front();
    // With weights 3, 5 and 2, r runs from 0 to 9: 0 to 3 picks the first row, 4 to 8 the second
    // and 9 the third. For r = 9 the walk subtracts 3, then 5, and stops at 1, which the last
    // weight covers.
    for (const auto* row : candidates) {
        if (row->Weight >= r) {
            drawn = row;
            break;
        }
        r -= row->Weight;
    }
    return RowToRewardBox(*drawn, kind);
}

void RewardBoxLogic::setRewardDataToPlayer(const RewardBoxData& box) {
    // Each Add2Player saves by itself; the batch gathers those saves into one. giveRewardBox calls
    // this inside its own batch, so the two must nest.
    StorageHelp::SaveBatch together;
    StorageHelp::Touch(*DataMng::Instance().PlayerData);
    for (const RewardData& reward : box.rewardList) reward.Add2Player(false);
}

void RewardBoxLogic::giveRewardBox(ChestType kind) {
    // Only these two kinds have progress to move forward; for another kind nothing is drawn or
    // granted.
    if (kind != ChestType::Chapter && kind != ChestType::Star) return;
    auto prize = getRandomRewardByChestType(kind);
    if (!prize) return;
    PlayerData& player = *DataMng::Instance().PlayerData;
    // Taken before the progress moves: a ChapterGotLevel of 0 is claim 1, and 20 is claim 3.
    const int claimCount = player.ChapterGotLevel / 10 + 1;
    // Also read early, because raising StarRewardGotLevel below can select the next row. The same
    // limit is charged and tracked.
    const int starLimit = StarChestLimit();
    try {
        // The prize and the chest's progress reach the disk together or not at all.
        StorageHelp::SaveBatch together;
        StorageHelp::Touch(player);
        setRewardDataToPlayer(*prize);
        if (kind == ChestType::Star) {
            player.delStar(starLimit);
            player.StarRewardGotLevel += 1;
        } else {
            // Moves on by one fixed step rather than to the current level, so a player with
            // several chests due opens them one by one.
            player.ChapterGotLevel += GameConfig::rewardForEveryLevels;
        }
        player.Save();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("RewardBoxLogic: the chest was not opened: ") + e.what());
        // Leaving here skips both the analytics record and the queue, so a failed grant is neither
        // reported nor shown.
        return;
    }
    if (kind == ChestType::Chapter) {
        LevelChestRewardTrackEvent record;
        record.ClaimCount = claimCount;
        TrackHelper::RewardDataList2TrackEvent(record, prize->rewardList);
        record.Trigger();
    } else {
        StarChestRewardTrackEvent record;
        record.StarLimit = starLimit;
        TrackHelper::RewardDataList2TrackEvent(record, prize->rewardList);
        record.Trigger();
    }
    // Must stay last, since the move empties the prize that the records above read.
    PushNewRewardBoxData(std::move(*prize));
}

void RewardBoxLogic::PushNewRewardBoxData(RewardBoxData box) { NewRewardList.push_back(std::move(box)); }

std::optional<RewardBoxData> RewardBoxLogic::PopNewRewardBoxData() {
    if (NewRewardList.empty()) return std::nullopt;
    // Moved out first, because pop_back destroys the element.
    RewardBoxData box = std::move(NewRewardList.back());
    NewRewardList.pop_back();
    return box;
}

void RewardBoxLogic::CheckAndOpenUINewBoxReward(std::function<void()> afterClose) {
    // Only looks at the queue; the box stays in it until PopNewRewardBoxData is called.
    if (NewRewardList.empty()) return;
    UIOpenEventParams params("OpenBoxUI");
    auto* screen = dynamic_cast<OpenBoxUI*>(UIHelp::Open(params));
    // When no OpenBoxUI results, afterClose is not run, so callers must not rely on it for work
    // that has to happen.
    if (!screen || !afterClose) return;
    Engine::Ref<OpenBoxUI> ref(screen);
    screen->closeAction = [ref, afterClose = std::move(afterClose)] {
        // Clearing the action destroys this lambda: the callback is copied out first.
        auto run = afterClose;
        // Cleared before the callback runs, so the callback cannot be triggered twice and may open
        // another box itself.
        if (ref) ref->closeAction = nullptr;
        run();
    };
}

std::shared_ptr<Engine::Sprite> RewardBoxLogic::getIconSprite(RewardType type) {
    int t = static_cast<int>(type);
    if (type == RewardType::Cash) return YarvResManager::Instance().LoadSprite("common3d/icon_coin320");
    // Apart from coins, reward kinds sit one above their item types: reward kind 1 is item type 0.
    // Values outside the range return no icon and log nothing.
    if (t < 1 || t > static_cast<int>(RewardType::UnlimitedAddtime)) return nullptr;
    auto item = static_cast<ItemType>(t - 1);
    auto sprite = HintLogic::GetElementIconSprite(static_cast<int>(item));
    if (!sprite) Engine::Debug::LogError(std::string("getIconSprite failed! ") + ItemTypeName(item));
    return sprite;
}

std::shared_ptr<Engine::Sprite> RewardBoxLogic::getIconSprite(InventoryItemType type) {
    // These two are answered before the conversion, so Cash here gets a different picture from the
    // one in the RewardType overload.
    if (type == InventoryItemType::UnlimitedLife)
        return YarvResManager::Instance().LoadSprite("common3d/icon_ribbon_unlimitedlife");
    if (type == InventoryItemType::Cash) return YarvResManager::Instance().LoadSprite("goldenpass/reward_coins");
    return getIconSprite(RewardTypeConvert::InventoryItemTypeToRewardType(type));
}
