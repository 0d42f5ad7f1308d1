// The tracking helper: the remembered level, level names and fingerprints, kind mappings.
#include "core/track/TrackHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/storage/SecurityUtil.h"
#include "engine/Singleton.h"

namespace {

// Reset with every singleton, so that each test (and the in-process restart) starts clean; the
// owners of the sources install them again when they are created anew.
struct TrackHelperState : Engine::Singleton<TrackHelperState> {
    // Zero doubles as "nothing remembered": GetPlayerLevel then asks the player source instead.
    int playerLevel = 0;
    LevelKind levelKind = LevelKind::None;
    TrackHelper::RunningLevelSource runningLevel;
    TrackHelper::PlayerSource player;
};

TrackHelperState& State() { return TrackHelperState::Instance(); }

// Whole minutes, rounded down: 59 seconds give 0 and 119 give 1. The limit is applied while the
// value is still 64-bit, so a huge amount becomes the largest int instead of wrapping in the cast.
int MinutesOf(int64_t seconds) {
    if (seconds <= 0) return 0;
    return static_cast<int>(std::min<int64_t>(seconds / 60, std::numeric_limits<int>::max()));
}

} // namespace

// Replaces both callbacks together. A member left empty in the new source puts its reader back on
// its fallback.
void TrackHelper::SetRunningLevelSource(RunningLevelSource source) { State().runningLevel = std::move(source); }

void TrackHelper::SetPlayerSource(PlayerSource source) { State().player = std::move(source); }

// Takes a snapshot, so the source must already report the new level when this is called; a later
// change of the playing level is not followed. Without a source the level stored is 0, which
// counts as none remembered, although the kind is still set.
void TrackHelper::StartLevel(LevelKind kind) {
    State().playerLevel = GetRunningPuzzleLevel();
    State().levelKind = kind;
}

void TrackHelper::QuitLevel() {
    State().playerLevel = 0;
    State().levelKind = LevelKind::None;
}

LevelKind TrackHelper::GetLevelKind() { return State().levelKind; }

int TrackHelper::GetPlayerLevel() {
    // The remembered level wins over the live one: with 12 remembered, a player record already at
    // 13 still reports 12 until QuitLevel.
    if (State().playerLevel != 0) return State().playerLevel;
    const auto& level = State().player.Level;
    return level ? level() : 0;
}

PuzzleType TrackHelper::GetRunningPuzzleType() { return PuzzleType::Regular; }

bool TrackHelper::IsRegularReplay() { return false; }

int TrackHelper::GetRunningPuzzleLevel() {
    // Each callback is tested before it is called, because calling an empty std::function throws.
    const auto& playing = State().runningLevel.PlayingLevel;
    return playing ? playing() : 0;
}

std::string TrackHelper::GetRunningPuzzleLevelName() {
    if (GetRunningPuzzleType() != PuzzleType::Regular) return "unknown_level";
    // A playing level of 37 gives "level_37"; with no source installed the name is "level_0".
    return "level_" + std::to_string(GetRunningPuzzleLevel());
}

std::string TrackHelper::GetRunningPuzzleMd5() {
    const auto& fingerprint = State().runningLevel.Fingerprint;
    // The installed fingerprint takes precedence. The fallback hashes the decimal text of the
    // level, so level 12 hashes the two characters "12", not a binary integer.
    if (fingerprint) return fingerprint();
    return SecurityUtil::CalcMD5(std::to_string(GetRunningPuzzleLevel()));
}

// Picks the target field first and writes once at the end. The write assigns and does not add, so
// type 2 with count 3 sets HintNum to 3 whatever it held before.
void TrackHelper::SetRewardCount(TrackEventWithHintBase& record, int rewardType, int count) {
    int32_t* property = nullptr;
    switch (rewardType) {
    case 0: property = &record.RewardCash; break;
    case 1: property = &record.ShuffleNum; break;
    case 2: property = &record.HintNum; break;
    case 3: property = &record.FreezeNum; break;
    case 4: property = &record.AddTimeNum; break;
    case 5: property = &record.StormNum; break;
    case 6: property = &record.UndoNum; break;
    case 7: property = &record.LifeTime; break;
    case 8: property = &record.DoubleWeeklyTime; break;
    // The timed rewards run Hint, Undo, Shuffle, Freeze, Storm, AddTime, a different order from
    // the boosters at 1 to 6, so one group's field cannot be derived from the other's by an
    // offset.
    case 9: property = &record.HintTime; break;
    case 10: property = &record.UndoTime; break;
    case 11: property = &record.ShuffleTime; break;
    case 12: property = &record.FreezeTime; break;
    case 13: property = &record.StormTime; break;
    case 14: property = &record.AddTimeTime; break;
    // Leaves before the write below, where the pointer would still be null.
    default: return;
    }
    *property = count;
}

int TrackHelper::GetItemNumByKind(ItemKind kind) {
    const PlayerSource& player = State().player;
    const int value = static_cast<int>(kind);
    // The range test relies on the boosters being numbered without gaps from Shuffle to Undo.
    // Subtracting 1 turns the kind into its ItemType: Shuffle 1 becomes 0, Undo 6 becomes 5.
    if (kind >= ItemKind::Shuffle && kind <= ItemKind::Undo)
        return player.ItemNum ? player.ItemNum(static_cast<ItemType>(value - 1)) : 0;
    if (kind == ItemKind::UnlimitedLife) {
        double left = player.UnlimitedLifeLeft ? player.UnlimitedLifeLeft() : 0.0;
        // A broken or absurd end time must not turn into undefined conversions.
        if (!(left > 0)) return 0;
        // The cap of 1e18 fits in int64_t, whose maximum is about 9.2e18, so even infinity
        // converts to a defined value, which MinutesOf then limits to the int range. As an
        // ordinary case, 125.9 seconds become 125 and then 2 minutes.
        return MinutesOf(static_cast<int64_t>(std::fmin(left, 1e18)));
    }
    // Kinds 8 to 14 become ItemType 7 to 13 by the same subtraction. UnlimitedLife, kind 7, has
    // been answered above from its own callback.
    if (kind >= ItemKind::DoubleWeekly && kind <= ItemKind::UnlimitedAddtime) {
        if (!player.UnlimitedItemLeftSeconds) return 0;
        return MinutesOf(player.UnlimitedItemLeftSeconds(static_cast<ItemType>(value - 1)));
    }
    return 0;
}

OpenShopUIFrom TrackHelper::GetFromTypeFromHintType(ItemType type) {
    // The enum is only declared with its underlying type in the header, without enumerators, so
    // the cases compare plain numbers.
    switch (static_cast<int>(type)) {
    case 0: return OpenShopUIFrom::ShuffleWithoutCash; // Shuffle
    case 1: return OpenShopUIFrom::HintWithoutCash;    // Hint
    case 2: return OpenShopUIFrom::FreezeWithoutCash;  // Freeze
    case 3: return OpenShopUIFrom::AddTimeWithoutCash; // AddTime
    case 4: return OpenShopUIFrom::StormWithoutCash;   // Storm
    case 5: return OpenShopUIFrom::UndoWithoutCash;    // Undo
    default: return OpenShopUIFrom::HintWithoutCash;
    }
}

ItemKind TrackHelper::ItemType2ItemKind(InventoryItemType type) {
    // By the reward codes' numbers: Cash 1, UnlimitedLife 2, DoubleWeekly 3, Hint 10, ...
    switch (static_cast<int>(type)) {
    case 1: return ItemKind::Cash;
    case 2: return ItemKind::UnlimitedLife;
    case 3: return ItemKind::DoubleWeekly;
    case 10: return ItemKind::Hint;
    case 11: return ItemKind::Undo;
    case 12: return ItemKind::Shuffle;
    case 13: return ItemKind::Freeze;
    case 20: return ItemKind::Storm;
    case 21: return ItemKind::AddTime;
    case 30: return ItemKind::UnlimitedHint;
    case 31: return ItemKind::UnlimitedUndo;
    case 32: return ItemKind::UnlimitedShuffle;
    case 33: return ItemKind::UnlimitedFreeze;
    case 40: return ItemKind::UnlimitedStorm;
    case 41: return ItemKind::UnlimitedAddtime;
    // Codes in the gaps, such as 14 to 19, end here too.
    default: return ItemKind::None;
    }
}

std::string TrackHelper::ChangeUI2ScreenName(const std::string& name) { return name; }

bool TrackHelper::IsInGameScreen() { return false; }

// The switch has no default, so compilers that check enum switches can point out a newly added
// kind without a name. The results are string literals: they live as long as the program and must
// not be freed.
const char* ItemKindName(ItemKind kind) {
    switch (kind) {
    case ItemKind::None: return "None";
    case ItemKind::Cash: return "Cash";
    case ItemKind::Shuffle: return "Shuffle";
    case ItemKind::Hint: return "Hint";
    case ItemKind::Freeze: return "Freeze";
    case ItemKind::AddTime: return "AddTime";
    case ItemKind::Storm: return "Storm";
    case ItemKind::Undo: return "Undo";
    case ItemKind::UnlimitedLife: return "UnlimitedLife";
    case ItemKind::DoubleWeekly: return "DoubleWeekly";
    case ItemKind::UnlimitedHint: return "UnlimitedHint";
    case ItemKind::UnlimitedUndo: return "UnlimitedUndo";
    case ItemKind::UnlimitedShuffle: return "UnlimitedShuffle";
    case ItemKind::UnlimitedFreeze: return "UnlimitedFreeze";
    case ItemKind::UnlimitedStorm: return "UnlimitedStorm";
    case ItemKind::UnlimitedAddtime: return "UnlimitedAddtime";
    }
    return nullptr;
}
