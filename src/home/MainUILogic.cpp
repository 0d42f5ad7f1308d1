// MainUILogic: the chest values start from the saved record; the displayed coins.
#include "home/MainUILogic.h"

#include "data/records/DataMng.h"
#include "home/FlyCashUI.h"
#include "home/MainUI.h"

void MainUILogic::Init() {
    const auto& player = *DataMng::Instance().PlayerData;
    starChestCurStars = starChestTargetStars = player.StarCount;
    levChestCurLevel = levChestTargetLevel = player.Level - 1;
}

void MainUILogic::ShowPlayerCash() { FlyCashUI::CurDisplayCash = DataMng::Instance().PlayerData->Cash; }
