// DailyRewardLogic: the daily bonus.
#include "home/DailyRewardLogic.h"

void DailyRewardLogic::Init() {
    InitData();
}
