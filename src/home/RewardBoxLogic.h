// The chests: rewards newly received (least form: what start-up needs of it).
#pragma once
#include <vector>

class RewardBoxLogic {
public:
    std::vector<int> newRewards;
    /// Clears the new rewards.
    void Init();
};
