// MainUILogic: the chest values start from the saved record.
#include "home/MainUILogic.h"

#include "data/records/DataMng.h"
#include "home/MainUI.h"

void MainUILogic::Init() {
    const auto& player = *DataMng::Instance().PlayerData;
    starChestCurStars = starChestTargetStars = player.StarCount;
    levChestCurLevel = levChestTargetLevel = player.Level - 1;
}
