// LevelAdjustmentLogic: the difficulty manager.
#include "levels/LevelAdjustmentLogic.h"

void LevelAdjustmentLogic::Init() {
    auto& bus = Orvane::EventManager::YarvEventManager::Instance();
    bus.RegisterEventMessage("LevelCompleted", Orvane::EventManager::YarvEventHandle(this, &LevelAdjustmentLogic::OnEvent));
    bus.RegisterEventMessage("LevelFailure", Orvane::EventManager::YarvEventHandle(this, &LevelAdjustmentLogic::OnEvent));
    bus.RegisterEventMessage("LevelQuit", Orvane::EventManager::YarvEventHandle(this, &LevelAdjustmentLogic::OnEvent));
    bus.RegisterEventMessage("UseItem", Orvane::EventManager::YarvEventHandle(this, &LevelAdjustmentLogic::OnEvent));
}
