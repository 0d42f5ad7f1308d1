// The daily bonus (least form: what start-up needs of it).
#pragma once
#include <vector>

class DailyRewardLogic {
public:
    std::vector<int> todayRewards;
    /// Prepares its state.
    void Init();
    void InitData() { todayRewards.clear(); }
};
