// GActivityManagerLogic: per-type set-up with retry, and the battle pass's season grid.
#include "pass/GActivityManagerLogic.h"

#include <exception>
#include <string>

#include "core/util/Util.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "pass/GoldenPassLogic.h"
#include "pass/SeasonTime.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "ui/UIHelp.h"

using Orvane::DateTime;

namespace {

// Sets up activities by type and places the battle pass on a repeating grid of seasons.
// InitActivityInfo starts a task for each type not yet set up; one map records requests under way,
// the other those that succeeded, so a failed type can be tried again by a later call. The pass
// branch ends in computeGoldenPassInfo, which combines the saved PassData with the grid and hands
// the result to GoldenPassLogic. nextGoldenPassTime goes straight to that computation to move on
// after a season.
constexpr GActivityType AllTypes[] = {GActivityType::Default, GActivityType::GoldenPass, GActivityType::PKActivity};

} // namespace

void GActivityManagerLogic::Init() {
    RegisterEvents();
    InitData();
}

void GActivityManagerLogic::InitData() {
    activityNetworkDic.clear();
    activityInitedDic.clear();
    InitActivityInfo();
}

void GActivityManagerLogic::InitActivityInfo() {
    // The tasks are not awaited, so their outcome shows in the maps and not to this caller.
    for (GActivityType type : AllTypes)
        if (!checkActivityInfoInited(type)) initActivityInfo(type).Forget();
}

Engine::Task<bool> GActivityManagerLogic::initActivityInfo(GActivityType activityType) {
    Engine::Debug::Log("<color=green>GActivityManagerLogic-->initActivityInfo</color> " +
                       std::string(GActivityTypeName(activityType)));
    const bool online = Util::IsInternetReachable();
    // GoldenPass goes on offline because it is computed from local records and tables; the other
    // types need a connection.
    if (!(online || activityType == GActivityType::GoldenPass) || checkActivityInfoNetwork(activityType))
        co_return false;
    // Marked before the first co_await, so a call arriving during the suspension finds the request
    // under way. Both exits below set it back to false.
    activityNetworkDic[activityType] = true;
    bool result = false;
    std::string failure;
    try {
        switch (activityType) {
        case GActivityType::PKActivity:
            // Once the versus object is gone, lock gives null and result stays false, which leaves
            // the type open for a retry.
            if (online)
                if (auto versus = versusActivityInfo.lock()) result = co_await versus->GetActivityInfo();
            break;
        case GActivityType::GoldenPass: result = co_await C2CGoldenPassInfo(); break;
        case GActivityType::Default: break;
        }
    } catch (const std::exception& e) {
        // An empty message gets a text, because the emptiness of `failure` decides below whether
        // an error happened.
        failure = e.what();
        if (failure.empty()) failure = "unknown error";
    }
    if (!failure.empty()) {
        Engine::Debug::LogError("GActivityManagerLogic-->initActivityInfo " +
                                std::string(GActivityTypeName(activityType)) + " failed: " + failure);
        UIHelp::Prompt(NetworkPromptText, NetworkPromptTitle, nullptr, "OK");
        activityNetworkDic[activityType] = false;
        co_return false;
    }
    if (result) activityInitedDic[activityType] = true;
    activityNetworkDic[activityType] = false;
    co_return result;
}

bool GActivityManagerLogic::getActivityActiveByType(GActivityType activityType) {
    GActivityStatus status = GActivityStatus::None;
    // Without the pass logic or its activity the status stays None, which counts as inactive
    // below.
    if (auto& pass = LogicMng::Instance().GoldenPassLogic; pass && pass->activity) status = pass->activity->status;
    Engine::Debug::Log("<color=green>getActivityActiveByType--> </color> " + std::string(GActivityTypeName(activityType)) +
                       " " + std::string(GActivityTypeName(GActivityType::GoldenPass)) + " " +
                       std::string(GActivityStatusName(status)));
    if (activityType != GActivityType::GoldenPass) return false;
    return status == GActivityStatus::Ready || status == GActivityStatus::Go || status == GActivityStatus::Result;
}

Engine::Task<bool> GActivityManagerLogic::C2CGoldenPassInfo() { co_return computeGoldenPassInfo(); }

bool GActivityManagerLogic::computeGoldenPassInfo() {
    auto& pass = LogicMng::Instance().GoldenPassLogic;
    if (!pass) return false;
    PassData& data = *DataMng::Instance().PassData;
    // A closed pass still goes on for a player whose record says inPass.
    if (!GameConfig::GoldenPass::IsOpen() && !data.inPass) return false;
    if (DataMng::Instance().PlayerData->Level < GameConfig::GoldenPass::UnlockLevel) return false;

    const int rows = GoldenPassLogic::weeklyToyRows();
    // rows is the divisor of the season number below, so zero must not get that far.
    if (rows <= 0) {
        Engine::Debug::LogError("GActivityManagerLogic: the GoldenPassItem table has no rows; no pass season");
        return false;
    }
    pass->boundRecord(rows);

    DateTime origin = SeasonTime::Origin(GameConfig::GoldenPass::FirstActivityStartTime());
    // The getter's range keeps the length positive: a remote 0 or below reads as a week.
    const int64_t length = GameConfig::GoldenPass::ActivityKeepSeconds();
    DateTime now = SeasonTime::Now();
    DateTime start = data.StartTime, end = data.EndTime;
    int times = data.NextTimes, number = data.ActivityNumber;
    // A saved window that has not ended is passed on unchanged, and no new one is taken before the
    // grid's origin.
    if (now > end && now > origin) {
        SeasonWindow window = SeasonTime::WindowAt(now, origin, length);
        // Season numbers wrap with the table: with 4 rows, index 2 gives 3 and index 3 gives 0.
        number = static_cast<int>((window.index + 1) % rows);
        start = window.start;
        end = window.end;
        // A negative NextTimes means the count starts at 1; otherwise it goes up by one, 3
        // becoming 4.
        times = data.NextTimes < 0 ? 1 : data.NextTimes + 1;
    }
    pass->initActivityInfoData(start, end, times, number);
    return true;
}

void GActivityManagerLogic::nextGoldenPassTime() {
    PassData& data = *DataMng::Instance().PassData;
    // Cleared before the computation, which reads it: with the pass closed and inPass false, no
    // further season is set up.
    data.inPass = false;
    data.Save();
    // Nobody waits for it; an error it ends with is logged and dropped.
    C2CGoldenPassInfo().Forget();
}
