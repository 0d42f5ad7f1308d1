// A reward record: a kind of reward and its count.
#pragma once
#include <cstdint>

/// The reward kinds, numbered as the analytics item kinds.
enum class RewardType : int32_t {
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

class RewardData {
public:
    RewardType type = RewardType::Cash;
    int count = 0;
};
