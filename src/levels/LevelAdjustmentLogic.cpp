// LevelAdjustmentLogic: the difficulty manager.
#include "levels/LevelAdjustmentLogic.h"

#include "data/DataMng.h"

void LevelAdjustmentLogic::Init() {
    auto& bus = Orvane::EventManager::YarvEventManager::Instance();
    bus.RegisterEventMessage("LevelCompleted", Orvane::EventManager::YarvEventHandle(this, &LevelAdjustmentLogic::OnEvent));
    bus.RegisterEventMessage("LevelFailure", Orvane::EventManager::YarvEventHandle(this, &LevelAdjustmentLogic::OnEvent));
    bus.RegisterEventMessage("LevelQuit", Orvane::EventManager::YarvEventHandle(this, &LevelAdjustmentLogic::OnEvent));
    bus.RegisterEventMessage("UseItem", Orvane::EventManager::YarvEventHandle(this, &LevelAdjustmentLogic::OnEvent));
}

std::optional<LevelData> LevelAdjustmentLogic::ReadLevel(int lev) {
    if (LevelSource) return LevelSource(lev);
    auto data = LevelData::Load("normal", lev);
    LevelData::InitRandomIds(lev, data);
    return data;
}

std::optional<LevelData> LevelAdjustmentLogic::LoadLevel(int lev) {
    auto data = ReadLevel(lev);
    if (!data) return data;
    auto& record = *DataMng::Instance().LevelAdjustData;
    record.CurLevel = lev;
    record.CurLevelData = data;
    record.CurLevelRealDuration = static_cast<float>(data->duration);
    record.Save();
    return data;
}

std::optional<LevelData> LevelAdjustmentLogic::GetCurLevelData() { return LoadLevel(DataMng::Instance().PlayerData->Level); }
