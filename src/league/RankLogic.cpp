// RankLogic: the star league.
#include "league/RankLogic.h"

void RankLogic::Init() {}
