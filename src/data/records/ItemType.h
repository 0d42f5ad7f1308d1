// The booster and timed-item kinds that index the player's stock, use counts and unlimited timers.
#pragma once

/// Stored as its number. 0 to 5 are the boosters in stock, 6 unlimited lives (a time, not a
/// stock), 7 to 13 the unlimited boosters and the double-weekly bonus (end times).
enum class ItemType : int {
    Shuffle = 0,
    Hint = 1,
    Freeze = 2,
    AddTime = 3,
    Storm = 4,
    Undo = 5,
    UnlimitedLife = 6,
    DoubleWeekly = 7,
    UnlimitedHint = 8,
    UnlimitedUndo = 9,
    UnlimitedShuffle = 10,
    UnlimitedFreeze = 11,
    UnlimitedStorm = 12,
    UnlimitedAddtime = 13,
};
