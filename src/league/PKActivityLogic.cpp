// PKActivityLogic: the versus event.
#include "league/PKActivityLogic.h"

#include "engine/Debug.h"

void PKActivityLogic::Init() {}

Engine::Task<bool> PKActivityLogic::GetActivityInfo() { co_return false; }

void PKActivityLogic::UpdateGameScore(bool /*win*/, PKRankUIOpenParams& /*params*/) {}

void PKActivityLogic::LogMsg(const std::string& text) { Engine::Debug::Log(text); }
