// RankLogic: the star league.
#include "league/RankLogic.h"

void RankLogic::Init() {}

void RankLogic::RankAddGameScoreLocal(int /*score*/) {}

Engine::Task<void> RankLogic::C2SActivityUpdateScore() { co_return; }
