// Small functions shared by the producers and listeners of tracking records: the level being
// played for tracking, the running level's name and fingerprint, item amounts and kind mappings.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/util/PuzzleType.h"
#include "core/track/RewardTrackEvents.h"
#include "core/track/ShopTrackEvents.h"

/// The analytics item kind; 0 to 14 match RewardType, and a booster's kind is its ItemType + 1.
enum class ItemKind : int32_t {
    None = -1,
    Cash = 0,
    Shuffle = 1,
    Hint = 2,
    Freeze = 3,
    AddTime = 4,
    Storm = 5,
    Undo = 6,
    UnlimitedLife = 7,
    DoubleWeekly = 8,
    UnlimitedHint = 9,
    UnlimitedUndo = 10,
    UnlimitedShuffle = 11,
    UnlimitedFreeze = 12,
    UnlimitedStorm = 13,
    UnlimitedAddtime = 14,
};

/// The kind's name as the trackers write it ("Cash", "UnlimitedLife"); null for a number outside the
/// enumeration.
const char* ItemKindName(ItemKind kind);

enum class LevelKind : int32_t { Regular = 0, DC = 1, None = 2 };

// The player's item kinds and the design tables' reward codes, listed with their values in
// data/records/ItemType.h and data/tables/InventoryItemType.h. The helper maps them by number, so it
// needs only the names here.
enum class ItemType : int;
enum class InventoryItemType : int;

/// Main thread only.
class TrackHelper {
public:
    /// The level controller as the helper reads it. The controller lives in a later folder and
    /// installs this when it is created; until then the playing level reads 0.
    struct RunningLevelSource {
        std::function<int()> PlayingLevel;
        /// The controller's fingerprint of the playing level.
        std::function<std::string()> Fingerprint;
    };
    /// The player record as the helper reads it, installed by the record's owner; until then
    /// every amount and the level read 0.
    struct PlayerSource {
        std::function<int()> Level;
        /// The stock of a booster (ItemType 0 to 5).
        std::function<int(ItemType)> ItemNum;
        /// Seconds of unlimited lives left, with fraction; 0 when none run.
        std::function<double()> UnlimitedLifeLeft;
        /// Whole seconds left of a timed item (ItemType 7 to 13); 0 when it has run out.
        std::function<int64_t(ItemType)> UnlimitedItemLeftSeconds;
    };
    static void SetRunningLevelSource(RunningLevelSource source);
    static void SetPlayerSource(PlayerSource source);

    /// Remembers the level controller's playing level and `kind` for tracking.
    static void StartLevel(LevelKind kind);
    /// Forgets the remembered level (the player quit it from the pause screen).
    static void QuitLevel();
    static LevelKind GetLevelKind();
    /// The remembered level, or the player's current level when none is remembered.
    static int GetPlayerLevel();

    static PuzzleType GetRunningPuzzleType();
    static bool IsRegularReplay();
    /// The level controller's playing level.
    static int GetRunningPuzzleLevel();
    /// "level_<n>" for a regular puzzle, else "unknown_level".
    static std::string GetRunningPuzzleLevelName();
    /// The lower-case hexadecimal MD5 of the playing level's decimal number.
    static std::string GetRunningPuzzleMd5();

    /// Copies each reward's count into the record's property of its kind, in list order: a later
    /// reward of a kind replaces the earlier count; kinds outside 0 to 14 are skipped. `rewards`
    /// is any list of rewards with the members `type` (a RewardType) and `count`.
    template <class RewardList>
    static void RewardDataList2TrackEvent(TrackEventWithHintBase& record, const RewardList& rewards) {
        for (const auto& reward : rewards) SetRewardCount(record, static_cast<int>(reward.type), reward.count);
    }

    /// The player's amount of a kind: stock for boosters, whole minutes left for timed items, 0
    /// for coins and anything else.
    static int GetItemNumByKind(ItemKind kind);
    /// The shop opener of a booster tapped without enough coins.
    static OpenShopUIFrom GetFromTypeFromHintType(ItemType type);
    /// The analytics kind of a battle-pass inventory item; None for anything without one.
    static ItemKind ItemType2ItemKind(InventoryItemType type);
    /// The screen name to report for a screen.
    static std::string ChangeUI2ScreenName(const std::string& name);
    static bool IsInGameScreen();

private:
    static void SetRewardCount(TrackEventWithHintBase& record, int rewardType, int count);
};
