// The kinds of reward a grant can hold: coins, then every ItemType shifted by one.
#pragma once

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
