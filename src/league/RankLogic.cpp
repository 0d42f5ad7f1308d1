// RankLogic: the star league.
#include "league/RankLogic.h"

#include "data/records/DataMng.h"

void RankLogic::Init() {}

void RankLogic::RankAddGameScoreLocal(int /*score*/) {}

Engine::Task<void> RankLogic::C2SActivityUpdateScore() { co_return; }

bool RankLogic::CheckPlayedRank() const {
    return DataMng::Instance().PlayerData->Level >= 16 && CurrentStatus == RankActivityStatus::Go;
}
