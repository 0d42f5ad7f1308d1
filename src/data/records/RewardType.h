// The kinds of reward a grant can hold: coins, then every ItemType shifted by one.
#pragma once
#include "core/track/TrackHelper.h"
#include "data/records/ItemType.h"

/// A booster's or timed item's reward kind is its ItemType + 1; Cash is 0.
enum class RewardType : int {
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
    END = 15,
};

// The three mirrored enumerations: a reward kind is its ItemType + 1, and the analytics kind is the
// reward kind.
#define TESSALY_EACH_ITEM(X)                                                                                           \
    X(Shuffle) X(Hint) X(Freeze) X(AddTime) X(Storm) X(Undo) X(UnlimitedLife) X(DoubleWeekly) X(UnlimitedHint)        \
    X(UnlimitedUndo) X(UnlimitedShuffle) X(UnlimitedFreeze) X(UnlimitedStorm) X(UnlimitedAddtime)
#define TESSALY_ITEM_MIRRORED(name)                                                                                    \
    static_assert(static_cast<int>(RewardType::name) == static_cast<int>(ItemType::name) + 1);                         \
    static_assert(static_cast<int>(ItemKind::name) == static_cast<int>(RewardType::name));
TESSALY_EACH_ITEM(TESSALY_ITEM_MIRRORED)
#undef TESSALY_ITEM_MIRRORED
#undef TESSALY_EACH_ITEM
static_assert(static_cast<int>(ItemKind::Cash) == static_cast<int>(RewardType::Cash));
static_assert(static_cast<int>(RewardType::END) == static_cast<int>(ItemType::UnlimitedAddtime) + 2);
