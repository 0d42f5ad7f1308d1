// The level statistics of the running attempt and the saved play counts.
#include "data/records/LevelStatLogic.h"

#include <limits>
#include <string_view>

#include "core/track/LevelTrackEvents.h"
#include "core/track/TrackEventMng.h"
#include "core/track/TrackEventType.h"
#include "core/track/TrackHelper.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"

using Orvane::Track::TrackEvent;
using Orvane::Track::TrackEventListener;
using Orvane::Track::TrackEventMng;

// Has to run before the first level start is tracked, because the attempt that the other handlers
// count into is created by OnLevelStart.
void LevelStatLogic::Init() { RegisterEvents(); }

void LevelStatLogic::RegisterEvents() {
    auto& bus = TrackEventMng::Instance();
    // Binds a handler to this object, which therefore has to outlive its subscriptions.
    auto add = [&](std::string_view type, void (LevelStatLogic::*handler)(const TrackEvent&)) {
        bus.AddEventListener(type, TrackEventListener(this, handler), TrackEventMng::Priority::High);
    };
    add(TrackEventType::LevelStart, &LevelStatLogic::OnLevelStart);
    add(TrackEventType::Shuffle, &LevelStatLogic::OnShuffle);
    add(TrackEventType::Hint, &LevelStatLogic::OnHint);
    add(TrackEventType::Freeze, &LevelStatLogic::OnFreeze);
    add(TrackEventType::Undo, &LevelStatLogic::OnUndo);
    add(TrackEventType::AddTime, &LevelStatLogic::OnAddTime);
    add(TrackEventType::Storm, &LevelStatLogic::OnStorm);
    add(TrackEventType::OutOfCellContinue, &LevelStatLogic::OnOutOfCellContinue);
    add(TrackEventType::TimeoutContinue, &LevelStatLogic::OnTimeoutContinue);
}

// The member pointer names the field to write, so the setters below share this one null check.
void LevelStatLogic::Set(int LevelStatInfo::*field, int value) {
    if (curLevelStatInfo) (*curLevelStatInfo).*field = value;
}

void LevelStatLogic::SetTrackInfoStartTime(int time) { Set(&LevelStatInfo::DurationRequire, time); }
void LevelStatLogic::SetTrackInfoTargetNumRequire(int count) { Set(&LevelStatInfo::TargetNumRequire, count); }
void LevelStatLogic::SetTrackInfoBoardNumRequire(int count) { Set(&LevelStatInfo::BoardNumRequire, count); }
void LevelStatLogic::SetTrackInfoStartFailCount(int failCount) { Set(&LevelStatInfo::FailCount, failCount); }
void LevelStatLogic::SetTrackInfoToyCount(int toyCount) { Set(&LevelStatInfo::ElementNumRequire, toyCount); }
void LevelStatLogic::SetTrackInfoFinishTime(int time) { Set(&LevelStatInfo::DurationConsume, time); }
void LevelStatLogic::SetTrackInfoStarCount(int starCount) { Set(&LevelStatInfo::StarNum, starCount); }
// Reset does not clear the two left counts, so a value cloned from the level's stored copy stays
// until these setters overwrite it.
void LevelStatLogic::SetTrackInfoLeftTargetNum(int count) { Set(&LevelStatInfo::TargetNumLeft, count); }
void LevelStatLogic::SetTrackInfoLeftBoardNum(int count) { Set(&LevelStatInfo::BoardNumLeft, count); }

void LevelStatLogic::UpdateCurLevelTimeAndSave() {
    if (!curLevelStatInfo) return;
    auto& data = *DataMng::Instance().LevelStatData;
    // The map receives a copy, so later counting does not reach it until this method runs again.
    // The copy also holds the counters that are not written to storage, for as long as the record
    // stays in memory.
    data.Level2StatInfo[curLevel] = *curLevelStatInfo->Clone();
    data.Save();
}

// May be called before the first level start; the attempt's text is then empty and the level is
// InvalidLevel.
void LevelStatLogic::PrintInfo(const std::string& info) {
    std::string text = curLevelStatInfo ? curLevelStatInfo->ToString() : "";
    Engine::Debug::Log("LevelStatLogic:" + info + " curLevel:" + std::to_string(curLevel) + " curLevelStatInfo:(" +
                       text + ")");
}

void LevelStatLogic::OnLevelStart(const TrackEvent& record) {
    (void)record;
    // Set before anything else, as it is the key for both the lookup and the save below.
    curLevel = TrackHelper::GetRunningPuzzleLevel();
    const auto& stored = DataMng::Instance().LevelStatData->Level2StatInfo;
    // A level stored with PlayNum 3 continues as 4 with its attempt counters at zero; a level
    // without an entry starts at 1.
    if (auto it = stored.find(curLevel); it != stored.end()) {
        curLevelStatInfo = it->second.Clone();
        // The stored copy can still carry counters from an earlier attempt in this run.
        curLevelStatInfo->Reset();
    } else {
        curLevelStatInfo = std::make_unique<LevelStatInfo>();
    }
    // Stays at the largest int instead of overflowing, which would be undefined behaviour.
    if (curLevelStatInfo->PlayNum < std::numeric_limits<int>::max()) curLevelStatInfo->PlayNum += 1;
    // Saving at the start makes an attempt count as played even if it is never finished.
    UpdateCurLevelTimeAndSave();
    PrintInfo("OnLevelStart");
}

// Each tracked use adds exactly one; the booster handlers below do not look at the record's
// contents.
void LevelStatLogic::CountUse(int LevelStatInfo::*counter) {
    if (curLevelStatInfo) (*curLevelStatInfo).*counter += 1;
}

void LevelStatLogic::OnShuffle(const TrackEvent&) { CountUse(&LevelStatInfo::ShuffleNum); }
void LevelStatLogic::OnHint(const TrackEvent&) { CountUse(&LevelStatInfo::HintNum); }
void LevelStatLogic::OnFreeze(const TrackEvent&) { CountUse(&LevelStatInfo::FreezeNum); }
void LevelStatLogic::OnUndo(const TrackEvent&) { CountUse(&LevelStatInfo::UndoNum); }
void LevelStatLogic::OnAddTime(const TrackEvent&) { CountUse(&LevelStatInfo::AddTimeNum); }
void LevelStatLogic::OnStorm(const TrackEvent&) { CountUse(&LevelStatInfo::StormNum); }

void LevelStatLogic::OnOutOfCellContinue(const TrackEvent& record) {
    // The price is a field of the concrete record type, so a record of another type is logged and
    // leaves the counters unchanged.
    auto* continued = dynamic_cast<const OutOfCellContinueTrackEvent*>(&record);
    if (!continued) {
        Engine::Debug::LogError("OnOutOfCellContinue Error Type:" + record.Type());
        return;
    }
    if (!curLevelStatInfo) return;
    curLevelStatInfo->OutOfCellNum += 1;
    // Costs are summed because continues can differ in price: one of 100 and one of 150 leave
    // OutOfCellNum at 2 and the cost at 250. CashConsumeAmount adds this sum as it is.
    curLevelStatInfo->OutOfCellCostCash += continued->CostCash;
}

// Works like OnOutOfCellContinue but keeps its own count and coin sum, so the two kinds of
// continue can be told apart.
void LevelStatLogic::OnTimeoutContinue(const TrackEvent& record) {
    auto* continued = dynamic_cast<const TimeoutContinueTrackEvent*>(&record);
    if (!continued) {
        Engine::Debug::LogError("OnTimeoutContinue Error Type:" + record.Type());
        return;
    }
    if (!curLevelStatInfo) return;
    curLevelStatInfo->TimeoutNum += 1;
    curLevelStatInfo->TimeoutCostCash += continued->CostCash;
}
