// Win-streak rules over the player record, driven by the level events.
#include "levels/WinContinuityLogic.h"

#include "core/event/YarvEventManager.h"
#include "data/records/DataMng.h"
#include "levels/LevelEventParams.h"
#include "shell/GameConfig.h"
#include "shell/YarvEventName.h"

using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

namespace {

using Config = GameConfig::WinContinuity;

// Keeps a win streak in the player record: once unlocked, a win raises it up to MaxWinLevel and a
// loss or quit drops it to 0. Init subscribes the handlers to the event bus and the destructor
// takes them off again. A change after the unlock is also held in changedEventParams until
// EatChangedEvent clears it or a newer change overwrites it. Reward counts are looked up from the
// saved level on each call, and are 0 for a level outside 1 to MaxWinLevel.
int RewardAt(const std::array<int, 3>& rewards, int level) {
    if (level < 1 || level > Config::MaxWinLevel) return 0;
    return rewards[static_cast<size_t>(level - 1)];
}

} // namespace

WinContinuityLogic::~WinContinuityLogic() { UnregisterEvents(); }

void WinContinuityLogic::Init() { RegisterEvents(); }

void WinContinuityLogic::RegisterEvents() {
    // A second start sequence must not make the streak count a win twice.
    UnregisterEvents();
    auto& bus = YarvEventManager::Instance();
    bus.RegisterEventMessage(YarvEventName::LevelCompleted, YarvEventHandle(this, &WinContinuityLogic::OnGameWin));
    bus.RegisterEventMessage(YarvEventName::LevelFailure, YarvEventHandle(this, &WinContinuityLogic::OnGameLose));
    bus.RegisterEventMessage(YarvEventName::LevelQuit, YarvEventHandle(this, &WinContinuityLogic::OnGameLose));
    registered_ = true;
}

void WinContinuityLogic::UnregisterEvents() {
    // HasInstance comes first so that a teardown after the bus is gone does not call Instance; the
    // flag turns a repeated call into a no-op.
    if (!registered_ || !YarvEventManager::HasInstance()) return;
    auto& bus = YarvEventManager::Instance();
    // These pairs mirror RegisterEvents: an event added there needs its removal here, or the bus
    // keeps a handle to a destroyed object.
    bus.UnRegisterEventMessage(YarvEventName::LevelCompleted, YarvEventHandle(this, &WinContinuityLogic::OnGameWin));
    bus.UnRegisterEventMessage(YarvEventName::LevelFailure, YarvEventHandle(this, &WinContinuityLogic::OnGameLose));
    bus.UnRegisterEventMessage(YarvEventName::LevelQuit, YarvEventHandle(this, &WinContinuityLogic::OnGameLose));
    registered_ = false;
}

bool WinContinuityLogic::IsUnlock() const { return DataMng::Instance().PlayerData->Level >= Config::UnlockLevel; }

int WinContinuityLogic::CurWinContinuityLevel() { return DataMng::Instance().PlayerData->WinContinuityLevel; }

int WinContinuityLogic::GetCurWCLevel_LightningRewardCount() const {
    return RewardAt(Config::LightningRewards, GetCurWinContinuityLevel());
}

int WinContinuityLogic::GetCurWCLevel_ClockRewardCount() const {
    return RewardAt(Config::ClockRewards, GetCurWinContinuityLevel());
}

bool WinContinuityLogic::IsNeedPopUp() const {
    const auto& player = *DataMng::Instance().PlayerData;
    // Due at exactly the unlock level and until SetPoped saves the flag; a player already past
    // that level does not get the screen.
    return player.Level == Config::UnlockLevel && !player.WinContinuityPopUp;
}

void WinContinuityLogic::SetPoped() {
    auto& player = *DataMng::Instance().PlayerData;
    player.WinContinuityPopUp = true;
    player.Save();
}

const WinContinuityChangedEventParams* WinContinuityLogic::GetChangedEventParams() const {
    // The pointer leads into the optional itself, so it must not be kept across EatChangedEvent.
    return changedEventParams ? &*changedEventParams : nullptr;
}

void WinContinuityLogic::EatChangedEvent() { changedEventParams.reset(); }

void WinContinuityLogic::SetChangedEventParams(const WinContinuityChangedEventParams& e) { changedEventParams = e; }

void WinContinuityLogic::OnGameWin(BaseEventParams* params) {
    ++handled;
    auto& player = *DataMng::Instance().PlayerData;
    int level = player.WinContinuityLevel;
    if (!IsUnlock()) {
        // The level just won: the payload's, else the player's level, which advances only after the event.
        auto* completed = dynamic_cast<LevelCompletedEventParams*>(params);
        int won = completed ? completed->completedLevel : player.Level;
        // With an unlock level of 25, winning level 24 already starts the streak at 1. No pending
        // change is recorded on this path.
        if (won == Config::UnlockLevel - 1) player.WinContinuityLevel = 1;
    } else if (level < Config::MaxWinLevel) {
        // A win at MaxWinLevel skips this branch and leaves streak and pending change as they are.
        WinContinuityChangedEventParams change;
        change.from = level;
        change.to = level + 1;
        SetChangedEventParams(change);
        player.WinContinuityLevel = level + 1;
    }
    player.Save();
}

void WinContinuityLogic::OnGameLose(BaseEventParams*) {
    ++handled;
    auto& player = *DataMng::Instance().PlayerData;
    int level = player.WinContinuityLevel;
    // At streak 0 there is nothing to lose, so neither a change nor a save is made.
    if (!IsUnlock() || level < 1) return;
    // Replaces a win not yet consumed: a pending 1 to 2 becomes 2 to 0.
    WinContinuityChangedEventParams change;
    change.from = level;
    change.to = 0;
    SetChangedEventParams(change);
    player.WinContinuityLevel = 0;
    player.Save();
}
