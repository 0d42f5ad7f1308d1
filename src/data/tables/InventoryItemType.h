// The reward codes written in design-table cells; a code above 100 names the chest of id code - 100.
#pragma once

enum class InventoryItemType : int {
    None = 0,
    Cash = 1,
    UnlimitedLife = 2,
    DoubleWeekly = 3,
    Hint = 10,
    Undo = 11,
    Shuffle = 12,
    Freeze = 13,
    Storm = 20,
    AddTime = 21,
    UnlimitedHint = 30,
    UnlimitedUndo = 31,
    UnlimitedShuffle = 32,
    UnlimitedFreeze = 33,
    UnlimitedStorm = 40,
    UnlimitedAddtime = 41,
    PassPrivilege = 100,
};
