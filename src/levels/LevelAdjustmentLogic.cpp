// Level events to the active scheme by grading phase, the level cache's entry point and the toy-count scaling.
#include "levels/LevelAdjustmentLogic.h"
#include "levels/ILevelSource.h"

#include <algorithm>
#include <cmath>

#include "core/event/YarvEventManager.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "levels/LA_NewTimeSchame.h"
#include "levels/LA_PerformanceSchame.h"
#include "levels/LA_TimeRecordSchame.h"
#include "levels/LevelEventParams.h"
#include "levels/ToyItems.h"
#include "shell/GameConfig.h"
#include "shell/YarvEventName.h"

using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

namespace {

using Config = GameConfig::LevelAdjustment;

int PlayerLevel() { return DataMng::Instance().PlayerData->Level; }

std::string BoolText(bool value) { return value ? "True" : "False"; }

} // namespace

// Each registered handle holds this object's address, so they have to leave the event manager
// before the object is gone.
LevelAdjustmentLogic::~LevelAdjustmentLogic() { UnregisterEvents(); }

// Events are registered before a scheme exists. A signal arriving in between only raises
// `handled`, because every handler returns when `currentSchame` is null.
void LevelAdjustmentLogic::Init() {
    RegisterEvents();
    InitData();
    LogConfig();
}

void LevelAdjustmentLogic::RegisterEvents() {
    // Dropping an earlier registration first lets this be called again without any event being
    // handled twice.
    UnregisterEvents();
    auto& bus = YarvEventManager::Instance();
    bus.RegisterEventMessage(YarvEventName::LevelCompleted, YarvEventHandle(this, &LevelAdjustmentLogic::OnLevelCompleted));
    bus.RegisterEventMessage(YarvEventName::LevelFailure, YarvEventHandle(this, &LevelAdjustmentLogic::OnLevelFailure));
    bus.RegisterEventMessage(YarvEventName::LevelQuit, YarvEventHandle(this, &LevelAdjustmentLogic::OnLevelQuit));
    bus.RegisterEventMessage(YarvEventName::UseItem, YarvEventHandle(this, &LevelAdjustmentLogic::OnUseItem));
    registered_ = true;
}

void LevelAdjustmentLogic::UnregisterEvents() {
    // HasInstance is asked first so that teardown does not reach for an event manager that is
    // already gone.
    if (!registered_ || !YarvEventManager::HasInstance()) return;
    auto& bus = YarvEventManager::Instance();
    bus.UnRegisterEventMessage(YarvEventName::LevelCompleted, YarvEventHandle(this, &LevelAdjustmentLogic::OnLevelCompleted));
    bus.UnRegisterEventMessage(YarvEventName::LevelFailure, YarvEventHandle(this, &LevelAdjustmentLogic::OnLevelFailure));
    bus.UnRegisterEventMessage(YarvEventName::LevelQuit, YarvEventHandle(this, &LevelAdjustmentLogic::OnLevelQuit));
    bus.UnRegisterEventMessage(YarvEventName::UseItem, YarvEventHandle(this, &LevelAdjustmentLogic::OnUseItem));
    registered_ = false;
}

// Replaces the scheme, destroying any earlier one. LoadLevel, EaseNum, GetAbilityGroup and
// UserAbilityInit use `currentSchame` without a null test, so this has to run before them.
void LevelAdjustmentLogic::InitData() {
    if (Config::IsPlanChangeTime()) currentSchame = std::make_unique<LA_TimeRecordSchame>();
    else currentSchame = std::make_unique<LA_PerformanceSchame>();
    currentSchame->Init();
}

void LevelAdjustmentLogic::LogConfig() {
    Engine::Debug::Log("IsPlanChangeTime : " + BoolText(Config::IsPlanChangeTime()));
    Engine::Debug::Log("IsEaseRateFast : " + BoolText(Config::IsEaseRateFast()));
    Engine::Debug::Log("PaidUserEaseRateMultiplier : " + std::to_string(Config::PaidUserEaseRateMultiplier()));
    Engine::Debug::Log("IsEaseForEveryFailure : " + BoolText(Config::IsEaseForEveryFailure()));
}

void LevelAdjustmentLogic::LogMsg(const std::string& msg) { Engine::Debug::Log("[关卡调节] " + msg); }

// Works in place on a level already read. The time is rounded up: 95 seconds at a multiplier of
// 1.5 give 142.5 and so 143. Goals and board are scaled apart, each with its own multiplier and
// minimum.
void LevelAdjustmentLogic::ApplyTestPlaySpeed(LevelData& level) {
    if (!Config::IsTestGamePlaySpeed()) return;
    level.duration = static_cast<int>(std::ceil(Config::LevelTimeMultiplier() * static_cast<float>(level.duration)));
    level.goals = ItemArrMultiple(level.goals, Config::GoalItemsMultiplier(), 3, 0);
    level.board = ItemArrMultiple(level.board, Config::BoardItemsMultiplier(), 9, 1);
}

std::optional<LevelData> LevelAdjustmentLogic::ReadLevel(int lev) {
    // An attached source replaces the file read and the drawing of random ids alike, so its levels
    // have to arrive with their ids resolved.
    if (auto* source = LevelSource::Get()) return source->Read(lev);
    auto data = LevelData::Load("normal", lev);
    // A failed load passes through unharmed: the overload taking an optional skips an empty one.
    LevelData::InitRandomIds(lev, data);
    return data;
}

std::optional<LevelData> LevelAdjustmentLogic::LoadLevel(int lev) { return currentSchame->LoadLevel(lev); }

std::optional<LevelData> LevelAdjustmentLogic::GetCurLevelData() { return LoadLevel(PlayerLevel()); }

int LevelAdjustmentLogic::EaseNum() { return currentSchame->GetEaseNum(); }

int LevelAdjustmentLogic::GetAbilityGroup() { return currentSchame->GetAbilityGroup(); }

// Levels up to MaxLevel describe themselves. For later ones a fresh LoopLevelLogic is set up on
// each call, so no loop state is kept here between calls.
int LevelAdjustmentLogic::GetRealLevelID(int lev) {
    if (lev > Config::MaxLevel) {
        LoopLevelLogic loop;
        loop.Init();
        return loop.getLevelIdInLoopLevel(lev);
    }
    return lev;
}

// The argument is ignored. The score comes from the level held in the record and is 0 when none is
// held.
int LevelAdjustmentLogic::GetCurLevelPrePerformanceScore(int /*level*/) {
    const auto& record = *DataMng::Instance().LevelAdjustData;
    int expStar = record.CurLevelData ? record.CurLevelData->expStar : 0;
    if (Config::IsExpStarMinus1()) return std::max(expStar - 1, 0);
    return expStar;
}

// The sums are cleared before the scheme grades, and the record is saved last so that one save
// covers the cleared sums and whatever the scheme changed in it. ConsumingTime is not touched
// here.
void LevelAdjustmentLogic::UserAbilityInit() {
    auto& record = *DataMng::Instance().LevelAdjustData;
    record.PerfomanceScoreSum = 0;
    record.PrePerfomanceScoreSum = 0;
    record.PerformanceCount = 0;
    record.UsedHintCount = 0;
    currentSchame->UserAbilityInit();
    record.Save();
}

// Computes a target total, then either adds triples or takes them away. Growth changes the
// caller's `arr` and returns a copy of it, while a reduction works on a copy and leaves `arr` as
// it was.
std::vector<LevelItem> LevelAdjustmentLogic::ItemArrMultiple(std::vector<LevelItem>& arr, float multiplier, int atLast,
                                                            int type) {
    int total = 0;
    for (const auto& item : arr) total += item.count;
    // A list at or under the minimum stays as it is even when the multiplier is above 1. With a
    // minimum of 0 or more this also keeps an empty list away from the random index below.
    if (total <= atLast) return arr;

    // `m` is what the scaled total has beyond a whole number of triples. A remainder under 1.5 is
    // dropped by the last three branches: 12 * 1.1 = 13.2 leaves 1.2, and ceil(12.2) = 13 becomes
    // 12. With 12 * 1.4 = 16.8 the remainder is 1.8, and floor(15.3) + 3 gives 18.
    float b = static_cast<float>(total) * multiplier;
    float m = std::fmod(b, 3.0f);
    int target;
    if (m >= 1.5f) target = static_cast<int>(std::floor(b - 1.5f)) + 3;
    else if (m >= 1.0f) target = static_cast<int>(std::ceil(b - 1.0f)) / 3 * 3;
    else if (m >= 0.5f) target = static_cast<int>(std::ceil(b - 0.5f)) / 3 * 3;
    else target = static_cast<int>(std::ceil(b)) / 3 * 3;

    if (total < target) {
        // Going from 12 to 18 takes two draws, which may hit the same entry. Adding 3 at a time
        // keeps each entry's remainder by three unchanged.
        for (int running = total; running < target; running += 3)
            arr[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(arr.size())))].count += 3;
        return arr;
    }

    auto special = [](const LevelItem& item) { return ToyItems::IsSpecialItem(item.id); };
    std::vector<LevelItem> list = arr;
    int running = total;
    if (type == 1) {
        int specials = 0;
        for (const auto& item : list)
            if (special(item)) specials += item.count;
        // Special toys are never taken, so the total cannot be brought below their sum. With a
        // target of 24, a minimum of 9 and 6 specials the floor is 24.
        int floor = std::max({atLast, target, specials});
        while (running > floor) {
            // Sorting again before each cut makes every triple come from the entry that is largest
            // at that moment, which evens out the board. The returned list therefore no longer has
            // the level's own order.
            std::stable_sort(list.begin(), list.end(), [](const LevelItem& a, const LevelItem& b) { return a.count > b.count; });
            auto it = std::find_if(list.begin(), list.end(), [&](const LevelItem& item) { return !special(item) && item.count > 0; });
            // Only special toys are left; without this exit the loop would never end.
            if (it == list.end()) break;
            int taken = std::min(3, it->count);
            it->count -= taken;
            running -= taken;
            // Erasing invalidates `it`, which is harmless because the next pass looks it up
            // afresh.
            if (it->count == 0) list.erase(it);
        }
    } else {
        // Goals keep room for `atLast` in every entry. Goals of 9 and 6 at 0.5 have a target of 9
        // and a floor of max(9, 2 * 3) = 9; one pass takes a triple from each and ends with 6 and
        // 3.
        int floor = std::max(target, static_cast<int>(list.size()) * atLast);
        while (running > floor) {
            bool reduced = false;
            for (auto& item : list) {
                if (item.count <= atLast || special(item)) continue;
                int taken = std::min(3, item.count);
                item.count -= taken;
                running -= taken;
                reduced = true;
                // The floor can be reached in the middle of a pass, so entries further down may
                // lose one triple less.
                if (running <= floor) break;
            }
            // Nothing left that may lose a triple (special toys, small entries): stop here.
            if (!reduced) break;
        }
    }
    return list;
}

void LevelAdjustmentLogic::LogTimeRecord() {
    if (!Config::IsPlanChangeTime()) {
        LogMsg("当前是表现分方案");
        return;
    }
    // The switch is read anew here, whereas the scheme was chosen in InitData, so the type is
    // checked as well.
    if (!dynamic_cast<LA_NewTimeSchame*>(currentSchame.get())) return;
    const auto& record = *DataMng::Instance().LevelAdjustData;
    if (record.SelfTimeSchameCostRecord)
        for (const auto& [level, when] : *record.SelfTimeSchameCostRecord)
            LogMsg("Lev." + std::to_string(level) + " : " + when.ToIso8601());
    if (record.SelfTimeSchameCostTimes)
        for (const auto& [level, seconds] : *record.SelfTimeSchameCostTimes)
            LogMsg("Lev." + std::to_string(level) + " : " + std::to_string(seconds) + "s");
}

// The phase follows the level in the player record, not the event's `completedLevel`. Level 1 is
// ignored, the levels before the grading level add up play time, the grading level sets the grade,
// and later ones go to the scheme. A time scheme hears every win from level 2 on.
void LevelAdjustmentLogic::OnLevelCompleted(BaseEventParams* params) {
    ++handled;
    auto* e = dynamic_cast<LevelCompletedEventParams*>(params);
    if (!e || !currentSchame) return;
    int level = PlayerLevel();
    bool timeScheme = dynamic_cast<LA_NewTimeSchame*>(currentSchame.get()) != nullptr;
    if (level < 2) return;
    if (level < Config::PlayerCapabilityDeterminationLevel) {
        DataMng::Instance().LevelAdjustData->ConsumingTime += e->ConsumingTime;
        if (timeScheme) currentSchame->OnLevelCompleted(*e);
    } else if (level == Config::PlayerCapabilityDeterminationLevel) {
        // Grading comes first, so a time scheme handles this win with the new grade already set.
        UserAbilityInit();
        if (timeScheme) currentSchame->OnLevelCompleted(*e);
    } else {
        currentSchame->OnLevelCompleted(*e);
    }
}

// Failures up to and including the grading level never reach the scheme, so they cannot ease a
// level before the player has a grade.
void LevelAdjustmentLogic::OnLevelFailure(BaseEventParams* params) {
    ++handled;
    auto* e = dynamic_cast<LevelFailureEventParams*>(params);
    if (!e || !currentSchame || PlayerLevel() <= Config::PlayerCapabilityDeterminationLevel) return;
    currentSchame->OnLevelFailure(*e);
}

void LevelAdjustmentLogic::OnLevelQuit(BaseEventParams* params) {
    ++handled;
    // A quit carries the failure payload; any other type is counted in `handled` and then dropped.
    auto* e = dynamic_cast<LevelFailureEventParams*>(params);
    if (!e || !currentSchame || PlayerLevel() <= Config::PlayerCapabilityDeterminationLevel) return;
    currentSchame->OnLevelQuit(*e);
}

void LevelAdjustmentLogic::OnUseItem(BaseEventParams* params) {
    ++handled;
    if (!currentSchame || PlayerLevel() <= Config::PlayerCapabilityDeterminationLevel) return;
    // The payload is passed on without a type check, so the scheme has to work out for itself what
    // it received.
    currentSchame->OnUseItem(params);
}
