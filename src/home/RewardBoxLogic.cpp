// RewardBoxLogic: the chests: rewards newly received.
#include "home/RewardBoxLogic.h"

void RewardBoxLogic::Init() {
    newRewards.clear();
}
