// RankLogic: the star league.
#include "league/RankLogic.h"

#include "data/DataMng.h"

void RankLogic::Init() {}

bool RankLogic::CheckPlayedRank() const {
    return DataMng::Instance().PlayerData->Level >= 16 && CurrentStatus == RankActivityStatus::Go;
}
