// The booster and perk kinds of the player's inventory, stored as their numbers.
#pragma once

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
