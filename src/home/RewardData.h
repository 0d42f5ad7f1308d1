// A reward record: a kind of reward and its count.
#pragma once
#include "data/records/RewardType.h"

class RewardData {
public:
    RewardType type = RewardType::Cash;
    int count = 0;
};
