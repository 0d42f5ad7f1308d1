// WinContinuityLogic: the win streak.
#include "levels/WinContinuityLogic.h"

void WinContinuityLogic::Init() {
    auto& bus = Orvane::EventManager::YarvEventManager::Instance();
    bus.RegisterEventMessage("LevelCompleted", Orvane::EventManager::YarvEventHandle(this, &WinContinuityLogic::OnEvent));
    bus.RegisterEventMessage("LevelFailure", Orvane::EventManager::YarvEventHandle(this, &WinContinuityLogic::OnEvent));
    bus.RegisterEventMessage("LevelQuit", Orvane::EventManager::YarvEventHandle(this, &WinContinuityLogic::OnEvent));
    bus.RegisterEventMessage("ApplicationQuit", Orvane::EventManager::YarvEventHandle(this, &WinContinuityLogic::OnEvent));
    bus.RegisterEventMessage("EnterBackground", Orvane::EventManager::YarvEventHandle(this, &WinContinuityLogic::OnEvent));
    bus.RegisterEventMessage("EnterForeground", Orvane::EventManager::YarvEventHandle(this, &WinContinuityLogic::OnEvent));
}
