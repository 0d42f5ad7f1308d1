// The reward model: a kind and an amount, the record of one granted chest, and the chest kinds.
#pragma once
#include <vector>

#include "data/records/RewardType.h"

/// Chest and reward-container kinds; a design-table chest's picture kind is 10 + its ImageType.
enum class ChestType : int {
    Common = 0,
    Chapter = 1,
    Star = 2,
    Box0 = 3,
    Box1 = 4,
    Box2 = 5,
    Chest0 = 10,
    Chest1 = 11,
    PKRankBox1 = 112,
    PKRankBox2 = 113,
    PKRankBox3 = 114,
    PKRankBox4 = 115,
    BankBox = 120,
};

class RewardData {
public:
    RewardType type = RewardType::Cash;
    /// Coins, uses or minutes, by kind.
    int count = 0;

    /// Grants this reward to the player's record and saves it once; a kind outside 0 to 14 grants
    /// and saves nothing. Refreshes no coin display; `isDiplayCashUpdate` is passed to the coin add.
    void Add2Player(bool isDiplayCashUpdate) const;
};

class RewardBoxData {
public:
    ChestType type = ChestType::Common;
    std::vector<RewardData> rewardList;
};
