// MainUILogic: the home screen state: the star and level chests, and the displayed coins.
#include "home/MainUILogic.h"

#include "data/records/DataMng.h"
#include "home/FlyCashUI.h"

void MainUILogic::Init() {
    const auto& player = *DataMng::Instance().PlayerData;
    starChestCurStar = starChestTargetStar = player.StarCount;
    levelChestCurLevel = levelChestTargetLevel = player.Level - 1;
}

void MainUILogic::ShowPlayerCash() { FlyCashUI::CurDisplayCash = DataMng::Instance().PlayerData->Cash; }
