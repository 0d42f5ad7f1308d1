// MainUILogic: the home screen state: the star and level chests.
#include "home/MainUILogic.h"

#include "data/records/DataMng.h"

void MainUILogic::Init() {
    const auto& player = *DataMng::Instance().PlayerData;
    starChestCurStar = starChestTargetStar = player.StarCount;
    levelChestCurLevel = levelChestTargetLevel = player.Level - 1;
}
