// PKActivityLogic: the versus event.
#include "league/PKActivityLogic.h"

void PKActivityLogic::Init() {}

Engine::Task<bool> PKActivityLogic::GetActivityInfo() { co_return false; }
