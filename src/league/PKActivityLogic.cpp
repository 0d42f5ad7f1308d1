// PKActivityLogic: the versus event.
#include "league/PKActivityLogic.h"

#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "ads/AdLogic.h"
#include "core/net/GameNetwork.h"
#include "core/storage/StorageHelp.h"
#include "core/time/DateTimeUtil.h"
#include "core/track/AdTrackEvents.h"
#include "core/track/RewardTrackEvents.h"
#include "core/track/TrackHelper.h"
#include "core/track/VersusTrackEvents.h"
#include "core/util/Util.h"
#include "data/records/AvatarLogic.h"
#include "data/records/DataMng.h"
#include "data/records/RewardTypeConvert.h"
#include "data/tables/GameTable.h"
#include "data/tables/PKRankRewardTable.h"
#include "data/tables/PKReviveCostTable.h"
#include "engine/Debug.h"
#include "home/ChestLogic.h"
#include "league/RankLogic.h"
#include "pass/GActivityManagerLogic.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "ui/BaseUI.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "versus/OfflinePKLogic.h"
#include "versus/PKGameCtrl.h"
#include "versus/PKLevelReader.h"

namespace {

using Status = GActivityStatus;
using PK = GameConfig::PK;

/// A Go countdown that ran out while the window still holds restarts with this, so the
/// time-over comes again one second later, past the window's end.
constexpr float kMinCountdown = 0.001f;

std::string PlayerId() { return DataMng::Instance().PlayerData->Id(); }

// Gives an empty name when there is no UIManager, so comparisons with a screen's name simply fail.
// A match therefore proves that the manager exists, and OnActivityStatusChanged relies on that
// when it uses Instance without a test.
std::string TopUIName() {
    return Orvane::UI::UIManager::Instance ? Orvane::UI::UIManager::Instance->GetTopUIName() : std::string();
}

std::string Text(const Orvane::DateTime& t) { return t.ToString("yyyy-MM-dd HH:mm:ss"); }

/// Runs an upload or join without waiting; a failure counts as a failed upload and is dropped.
Engine::Task<void> Unobserved(Engine::Task<bool> task) {
    try {
        co_await task;
    } catch (const std::exception&) {
    }
}

} // namespace

PKActivityLogic::PKActivityLogic() = default;

// The coroutines take a weak_ptr to alive before they wait and test it afterwards. It expires with
// this object, which tells a late reply not to touch any member.
PKActivityLogic::~PKActivityLogic() {
    *alive = false;
    // The duel controller outlives a restart of the logic; it must not keep this one.
    if (PKGameCtrl::HasInstance() && PKGameCtrl::Instance().versusEvent == this) PKGameCtrl::Instance().versusEvent = nullptr;
}

PKActivityData& PKActivityLogic::GetActivityData() const { return *DataMng::Instance().PKActivityData; }

void PKActivityLogic::LogMsg(const std::string& text) {
    Engine::Debug::Log("<color=green>[PKActivityLogic] " + text + "</color>");
}

void PKActivityLogic::ErrMsg(const std::string& text) const {
    Engine::Debug::LogError("<color=green>[PKActivityLogic] " + text + "</color>");
}

// ---- season and status ----

void PKActivityLogic::Init() { InitData(); }

void PKActivityLogic::InitData() {
    InitActivity();
    InitRank();
    // Called for its side effect: a used free chance whose recovery time has passed is handed back
    // at start. The answer itself is not needed here.
    CanUseFreeEntryChance();
    CheckHasQuit();
}

// The activity starts at None, which means the windows have not been judged yet. From then on two
// callbacks drive it: a countdown that runs out calls updateStatus, and a status change calls
// OnActivityStatusChanged.
void PKActivityLogic::InitActivity() {
    activity = std::make_unique<GActivity>(GActivityType::PKActivity, Status::None);
    activity->timeOverAction = [this] { updateStatus(); };
    activity->addListener(GActivityListener(this, &PKActivityLogic::OnActivityStatusChanged));
}

// A locked player gets false without a request. A season whose result is still waiting needs no
// new windows, so the stored ones are evaluated with two nulls; fetching first could replace the
// season the result belongs to.
Engine::Task<bool> PKActivityLogic::GetActivityInfo() {
    if (!isUnlock(-1)) co_return false;
    if (updateStatusResult()) {
        initActivityInfo(nullptr, nullptr);
        co_return true;
    }
    co_return co_await C2SGetActivityInfo();
}

// False covers a failed request, an empty reply and a logic destroyed during the wait. In these
// cases the stored windows and the status stay as they were.
Engine::Task<bool> PKActivityLogic::C2SGetActivityInfo() {
    std::weak_ptr<bool> guard = alive;
    try {
        std::optional<BothActivitiesInfo> info = co_await GameNetwork::Instance().getBothPKActivitiesInfo();
        if (guard.expired() || !info) co_return false;
        initActivityInfo(&info->currentActivity, &info->nextActivity);
        co_return true;
    } catch (const std::exception&) {
        co_return false;
    }
}

std::string PKActivityLogic::CheckWindow(const ActivityInfo& info) { return RankLogic::CheckWindow(info); }

// Stores the fetched windows if they are acceptable, then evaluates the status either way. Null
// arguments, a closed event or a refused pair all lead to the same evaluation on the windows
// already in the data.
void PKActivityLogic::initActivityInfo(const ActivityInfo* current, const ActivityInfo* next) {
    PKActivityData& data = GetActivityData();
    const Orvane::DateTime now = DateTimeUtil::Now();
    if (current && next && PK::IsOpen()) {
        // Windows are outside input: a pair with a window that fails the checks is not stored.
        std::string why = CheckWindow(*current);
        // Each check runs only while no reason has been found, so the log names the first one.
        // Nothing is written before all three pass: the current and next seasons are stored as a
        // pair or not at all.
        if (why.empty()) why = CheckWindow(*next);
        if (why.empty()) why = RankLogic::CheckNotBehind(current->times, data.Times);
        if (why.empty()) {
            data.Times = current->times;
            data.BeginTime = DateTimeUtil::GetLocalDateTime(current->beginTime);
            data.EndTime = DateTimeUtil::GetLocalDateTime(current->endTime);
            data.NextTimes = next->times;
            data.NextBeginTime = DateTimeUtil::GetLocalDateTime(next->beginTime);
            data.NextEndTime = DateTimeUtil::GetLocalDateTime(next->endTime);
            data.Save();
            LogMsg("initActivityInfo network");
        } else {
            Engine::Debug::LogWarning("Versus: the season windows are ignored: " + why);
        }
    }
    LogMsg("initActivityInfo " + std::to_string(data.Times) + " " + Text(data.BeginTime) + " " + Text(data.EndTime) +
           " -> " + Text(now));
    LogMsg("initActivityInfo " + std::to_string(data.NextTimes) + " " + Text(data.NextBeginTime) + " " +
           Text(data.NextEndTime) + " -> " + Text(now));
    LogMsg("initActivityStatus start = " + std::string(GActivityStatusName(Status())));
    initActivityStatus();
    LogMsg("initActivityStatus end = " + std::string(GActivityStatusName(Status())));
}

void PKActivityLogic::initActivityStatus() {
    if (Status() == Status::None)
        initStatus();
    else
        updateStatus();
}

float PKActivityLogic::SecondsUntil(const Orvane::DateTime& t) const {
    return static_cast<float>((t - DateTimeUtil::Now()).TotalSeconds());
}

void PKActivityLogic::SetStatus(GActivityStatus status, float countdown) {
    if (activity) activity->updateStatus(status, countdown);
}

// Chooses the first status after a start, and does nothing once one is set. For a season from
// 10:00 to 12:00 without a waiting result, 09:59 gives NotReady with 60 seconds, 12:00 sharp is
// still Go, and any later time is Over. The result is tested first because it is due from 12:00
// sharp and would otherwise lose to Go.
void PKActivityLogic::initStatus() {
    if (!activity || activity->status != Status::None) return;
    PKActivityData& data = GetActivityData();
    const Orvane::DateTime now = DateTimeUtil::Now();
    if (updateStatusResult()) {
        SetStatus(Status::Result, -1);
    } else if (data.BeginTime <= now && now <= data.EndTime) {
        SetStatus(Status::Go, SecondsUntil(data.EndTime));
    } else if (now < data.BeginTime) {
        SetStatus(Status::NotReady, SecondsUntil(data.BeginTime));
    } else {
        // Must be set before NextActivityTime, which returns at once without it.
        toNext = true;
        SetStatus(Status::Over, -1);
        NextActivityTime();
    }
}

// Tells whether an ended season still owes the player a result: joined, not collected, and with
// rows to show. It is not a plain query, since it can also close the season and save.
bool PKActivityLogic::updateStatusResult() {
    PKActivityData& data = GetActivityData();
    if (DateTimeUtil::Now() < data.EndTime || !data.HasJoinedRank || data.gotReward) return false;
    if (!data.RankList.empty()) return true;
    // Joined but without any rows there is nothing to show or grant. The season is closed here, so
    // the next call answers false at the first test and the status can move on to Over.
    data.gotReward = true;
    data.HasJoinedRank = false;
    data.Save();
    return false;
}

// Decides from the input alone, without reading the clock or the data, so the same input gives the
// same step. Returning L keeps the countdown as it stands; a true toNext allows the roll-over to
// the next season.
PKStatusStep PKActivityLogic::NextStatus(const PKStatusInput& in) {
    const auto secs = [&](const Orvane::DateTime& t) { return static_cast<float>((t - in.now).TotalSeconds()); };
    const bool inside = in.begin <= in.now && in.now <= in.end;
    const float L = in.leftTime;
    switch (in.status) {
    case Status::NotReady:
        // The window alone is not enough: while the event is closed, NotReady stays NotReady even
        // inside it.
        if (inside && in.open) return {Status::Go, secs(in.end), false};
        if (inside) return {Status::NotReady, L, false};
        if (in.now > in.end && in.open) return {Status::Over, -1, true};
        return {Status::NotReady, L, false};
    case Status::Go:
        // The result goes before Over, otherwise a joined player would be rolled over without
        // seeing it. It can be due at the very second of the end, and then toNext is still false;
        // one second later it is true.
        if (in.result) return {Status::Result, -1, in.now > in.end};
        if (in.now > in.end) return {Status::Over, -1, true};
        return {Status::Go, L, false};
    case Status::Result:
        // Once collected, Result is left at once: to Go if the stored window is already running
        // and the event is open, otherwise to Over, from where the roll-over starts.
        if (in.gotReward && inside && in.open) return {Status::Go, secs(in.end), false};
        if (in.gotReward) return {Status::Over, -1, true};
        return {Status::Result, L, false};
    // The order of the tests matters, as the current window is settled before the next one is
    // considered. Say the season ended at 12:00 and the next runs from 14:00 to 18:00. At 13:00
    // the step is NotReady with 3600 seconds; at 14:00 sharp or 15:00 it is Over with toNext,
    // which makes updateStatus fetch or promote that season; after 18:00 it stays Over without
    // toNext.
    case Status::Over:
        if (in.result) return {Status::Result, -1, false};
        if (inside && in.open) return {Status::Go, secs(in.end), true};
        if (inside) return {Status::NotReady, -1, true};
        if (in.now < in.begin) return {Status::NotReady, secs(in.begin), true};
        if (in.nextBegin <= in.now && in.now <= in.nextEnd) return {Status::Over, -1, true};
        if (in.end < in.now && in.now <= in.nextBegin) return {Status::NotReady, secs(in.nextBegin), true};
        return {Status::Over, L, false};
    case Status::None:
    case Status::Ready:
    case Status::Finish: break;
    }
    return {in.status, L, false};
}

// Gathers the clock, the stored windows and the switch into one PKStatusInput, lets NextStatus
// choose, and applies the step. None is sent to initStatus instead, because NextStatus has no rule
// that leaves it.
void PKActivityLogic::updateStatus() {
    if (!activity) return;
    if (activity->status == Status::None) {
        initStatus();
        return;
    }
    PKActivityData& data = GetActivityData();
    PKStatusInput in;
    in.status = activity->status;
    in.now = DateTimeUtil::Now();
    in.begin = data.BeginTime;
    in.end = data.EndTime;
    in.nextBegin = data.NextBeginTime;
    in.nextEnd = data.NextEndTime;
    in.gotReward = data.gotReward;
    in.open = PK::IsOpen();
    in.result = updateStatusResult();
    in.leftTime = activity->leftTime;
    PKStatusStep step = NextStatus(in);
    // Raised here but not lowered: NextActivityTimeRoutine does that when it starts. A later step
    // without toNext therefore does not cancel a roll-over that is still waiting for its Over.
    if (step.toNext) toNext = true;
    // Go always counts down to its window's end; a countdown that ran out at the very end is
    // restarted so the end is seen once it has passed.
    if (step.status == Status::Go && step.countdown < 0) step.countdown = std::max(SecondsUntil(data.EndTime), kMinCountdown);
    SetStatus(step.status, step.countdown);
    LogMsg("PK updateStatus cStatus " + std::string(GActivityStatusName(Status())) + " " +
           std::string(GActivityStatusName(step.status)) + " " + std::to_string(step.countdown));
    // Only Over starts the roll-over. A toNext that came with NotReady, Go or Result stays pending
    // until the status gets here.
    if (step.status == Status::Over) NextActivityTime();
}

void PKActivityLogic::NextActivityTime() { NextActivityTimeRoutine().Forget(); }

// Moves to the next season in one of three ways. A stored next season that has not ended is
// promoted directly; without one, the windows are asked for again; and while the event is closed
// the status falls back to NotReady. Each way ends in updateStatus, so the new status is judged
// like any other.
Engine::Task<void> PKActivityLogic::NextActivityTimeRoutine() {
    if (!toNext) co_return;
    // Lowered before any work, since the updateStatus calls below can reach Over and enter this
    // routine again. PopStart goes with it, so that the new season's lobby may open by itself once
    // more.
    toNext = false;
    PopStart = false;
    std::weak_ptr<bool> guard = alive;
    try {
        PKActivityData& data = GetActivityData();
        const bool open = PK::IsOpen();
        // The next season need not have begun: it is promoted early and waits in NotReady until
        // its begin. A NextTimes of 0 counts as no known season.
        if (DateTimeUtil::Now() < data.NextEndTime && data.NextTimes > 0) {
            if (open) {
                data.resetData();
                data.ToNextRankData();
                updateStatus();
                co_return;
            }
        } else if (open) {
            data.resetData();
            // A second passes before the request, so an Over that keeps coming back does not turn
            // into a rapid run of requests. The logic can be destroyed during this wait or the
            // fetch after it, hence a guard test after both.
            co_await Engine::WaitForSeconds(1);
            if (guard.expired()) co_return;
            if (auto scheduler = LogicMng::Live(&LogicMng::GActivityManagerLogic))
                co_await scheduler->initActivityInfo(GActivityType::PKActivity);
            else
                co_await GetActivityInfo();
            if (guard.expired()) co_return;
            updateStatus();
            co_return;
        }
        // Closed: NotReady without a listener call or a new countdown, then evaluated.
        if (activity) activity->status = Status::NotReady;
        updateStatus();
    } catch (const std::exception& e) {
        if (!guard.expired()) ErrMsg(std::string("the roll-over failed: ") + e.what());
    }
}

void PKActivityLogic::OnActivityStatusChanged() {
    // Read once, before anything is closed: a lobby shut just below still counts as a place from
    // which the result may open.
    const std::string top = TopUIName();
    if (Status() != Status::Go) {
        if (top == "PKActivityUI") {
            auto* screen = Orvane::UI::UIManager::Instance->GetUIByName("PKActivityUI");
            // A lobby that implements IPKLobby closes itself, because a running match has to be
            // cancelled with it; closing it by name is the fallback.
            if (auto* lobby = dynamic_cast<IPKLobby*>(screen))
                lobby->CancleMatchAndCloseUI();
            else
                UIHelp::Close("PKActivityUI");
        } else if (top == "PKTryAgainMsgBoxUI") {
            UIHelp::Close("PKTryAgainMsgBoxUI");
        }
    }
    if (Status() == Status::Result && (top == "MainUI" || top == "PKActivityUI")) ShowResult();
}

void PKActivityLogic::ShowResult() {
    if (isResult()) ShowRankUI(nullptr, nullptr);
}

// The lobby opens by itself at most once per season: Show sets PopStart and the roll-over clears
// it.
bool PKActivityLogic::IsNeedToShow() const {
    return Util::IsInternetReachable() && isGo() && IsUnlockEntry(-1) && !PopStart;
}

void PKActivityLogic::Show() {
    PopStart = true;
    ShowActivityUI(nullptr);
}

bool PKActivityLogic::IsNeedResultToShow() const {
    const PKActivityData& data = GetActivityData();
    return isResult() && !data.gotReward && data.HasJoinedRank;
}

// openAction runs just before the lobby or the offline prompt opens. It is not called when the
// season is not in Go or the lobby is already on top, so a caller must not depend on it for
// clean-up.
void PKActivityLogic::ShowActivityUI(std::function<void()> openAction) {
    if (!isGo()) return;
    if (Util::IsInternetReachable()) {
        if (TopUIName() == "PKActivityUI") return;
        if (openAction) openAction();
        UIHelp::Open("PKActivityUI");
        return;
    }
    if (openAction) openAction();
    UIHelp::Prompt(NetworkPromptText, NetworkPromptTitle, nullptr, "OK");
}

int PKActivityLogic::getActivityLeftTime() const {
    if (!activity) return 0;
    // The default rounding mode rounds halves to even.
    return static_cast<int>(std::lrint(activity->leftTime));
}

// ---- entry, fee, score and streak ----

bool PKActivityLogic::isUnlock(int level) const {
    if (level == -1) level = DataMng::Instance().PlayerData->Level;
    return level >= PK::UnlockLevel;
}

bool PKActivityLogic::isActive(int level) {
    return isUnlock(level) && (Status() == Status::Go || Status() == Status::Result);
}

bool PKActivityLogic::IsUnlockEntry(int level) const {
    if (level == -1) level = DataMng::Instance().PlayerData->Level;
    return level >= PK::EntryLevel;
}

// The first three duels play levels 1, 2 and 3 once; after that the levels from 4 up repeat in a
// loop. If MaxGameLevels were 10, the loop would hold 7 levels: a total of 3 gives level 4, 9
// gives level 10, and 10 gives level 4 again.
int PKActivityLogic::GetNextPlayLevel() const {
    const int t = GetActivityData().TotalPlayCount;
    if (t <= 2) return t + 1;
    return (t - 3) % (PK::MaxGameLevels - 3) + 4;
}

// Works the count out from the total, with no counter per level; it must follow the same loop as
// GetNextPlayLevel. With 10 levels and a total of 11, 8 duels fell into the loop of 7: a is 1 and
// r is 1, so level 4 was played twice and level 5 once.
int PKActivityLogic::GetLevelPlayedCount(int levID) const {
    const int t = GetActivityData().TotalPlayCount;
    if (levID < 4) return t >= levID ? 1 : 0;
    const int loop = PK::MaxGameLevels - 3;
    const int a = (t - 3) / loop;
    const int r = (t - 3) - loop * a;
    return a + (r >= levID - 3 ? 1 : 0);
}

// The duel controller's level wins while it is set. Otherwise this is the level of the last
// counted duel, hence t - 4 where GetNextPlayLevel has t - 3: after 4 duels the last was level 4
// and the next is 5.
int PKActivityLogic::GetCurPlayingLevel() const {
    if (const int id = PKGameCtrl::Instance().LevelID; id != 0) return id;
    const int t = GetActivityData().TotalPlayCount;
    if (t < 4) return t;
    return (t - 4) % (PK::MaxGameLevels - 3) + 4;
}

int PKActivityLogic::GetTotalPlayedCount() const { return GetActivityData().TotalPlayCount; }

// Picks the level and looks for a recorded opponent to play against. An unreadable level throws
// PKMatchError, as no duel is possible without it; a missing recording is only logged, and a plain
// duel is returned.
PKGameInfo PKActivityLogic::Match() {
    PKActivityData& data = GetActivityData();
    const int levId = GetNextPlayLevel();
    LevelData level;
    try {
        level = PKLevelReader::ReadLevel(levId);
    } catch (const std::exception& e) {
        throw PKMatchError("the versus level " + std::to_string(levId) + " cannot be read: " + e.what());
    }
    GameRecordRequest request;
    request.levelId = levId;
    request.failCount = data.LosingStreakLevel;
    // A stored streak above 5 is requested as 5, although the streak itself may go higher if
    // VictoryScore has more entries.
    request.winStreak = std::clamp(data.WinningStreakLevel, 1, 5);
    request.pERAD = DataMng::Instance().PlayerData->IsBoughtExceptOnlyRemoveAd();
    request.first = GetLevelPlayedCount(levId) < 1;
    request.levelDataDuration = static_cast<float>(level.duration);
    if (auto offline = LogicMng::Live(&LogicMng::OfflinePKLogic)) {
        PKGameInfo info = offline->getOfflinePkGame(request);
        // A recording without operations is no recording.
        if (info.operateQueue && !info.operateQueue->operateQueues.empty()) return info;
    }
    ErrMsg("can not found play record with level id : " + std::to_string(levId));
    PKGameInfo info;
    info.LevelID = levId;
    info.expPlayerWin = true;
    info.expPlayerPlayTime = info.expRobotPlayTime = static_cast<float>(level.duration);
    return info;
}

// Besides answering, this restores the chance: once the recovery time is reached, the used mark is
// removed and saved. If the configuration grants no free chance, the answer is false whatever is
// stored.
bool PKActivityLogic::CanUseFreeEntryChance() {
    if (!PK::HasOneFreeChance()) return false;
    PKActivityData& data = GetActivityData();
    if (!data.HasUsedFreeChance) return true;
    if (data.FreeChanceRecoveryTime <= DateTimeUtil::Now()) {
        data.HasUsedFreeChance = false;
        data.Save();
        return true;
    }
    return false;
}

// The recovery time lies on a grid of cool-downs counted from the season's begin, not from the
// moment of use. If the cool-down were 86,400 seconds, a chance used 30 hours into the season
// would give 1.25, rounded up to 2, and so come back 48 hours after the begin, which is 18 hours
// after its use.
void PKActivityLogic::UseFreeEntryChance() {
    if (!PK::HasOneFreeChance()) return;
    PKActivityData& data = GetActivityData();
    data.HasUsedFreeChance = true;
    // Counts elapsed cool-downs, which are days only if the cool-down is one day long.
    const float days = static_cast<float>((DateTimeUtil::Now() - data.BeginTime).TotalSeconds()) /
                       static_cast<float>(PK::FreeChanceCoolDown);
    const double k = std::ceil(days);
    data.FreeChanceRecoveryTime = data.BeginTime.AddSeconds(k * PK::FreeChanceCoolDown);
    LogMsg("下次free恢复时间点：" + Text(data.FreeChanceRecoveryTime));
    data.Save();
}

// Rounded up, so 0.2 seconds still read as 1 and a countdown does not show 0 too early. Once the
// time has passed the value can be negative.
int PKActivityLogic::GetFreeEntryChanceLeftSeconds() const {
    return static_cast<int>(std::ceil((GetActivityData().FreeChanceRecoveryTime - DateTimeUtil::Now()).TotalSeconds()));
}

void PKActivityLogic::UpdateGameScore(bool win, PKRankUIOpenParams& params) { UpdateGameScore(win, &params); }

// Settles a finished duel. The play count and the win's coins apply even if the season ended
// during the duel; score and streak change only in Go. Outside Go the params are left untouched as
// well.
void PKActivityLogic::UpdateGameScore(bool win, PKRankUIOpenParams* params) {
    PKActivityData& data = GetActivityData();
    AddPlayCount();
    if (win) AddWinCash();
    if (!isGo()) return;
    const int oldScore = data.Score;
    const int oldStreak = data.WinningStreakLevel;
    // The score is taken before the streak moves: a win at level 2 earns the score of level 2, and
    // only then does the level become 3. Swapping the two calls would pay one level too much.
    AddRankScore(win ? GetCurVitoryScore() : -1);
    UpdateStreakLevel(win);
    if (params) {
        params->oldScore = oldScore;
        params->newScore = data.Score;
        params->oldStreak = oldStreak;
        params->newStreak = data.WinningStreakLevel;
        // The duel screen opens the leaderboard by name: it reads the outcome from here.
        rankOpenParams = *params;
    }
}

void PKActivityLogic::AddPlayCount() {
    PKActivityData& data = GetActivityData();
    ++data.PlayCount;
    // This count alone drives the choice of level, so raising it moves GetNextPlayLevel on to the
    // next one.
    ++data.TotalPlayCount;
    data.Save();
}

void PKActivityLogic::AddWinCash() {
    const int cash = 2 * PK::EntryFee();
    DataMng::Instance().PlayerData->addCash(cash, true);
    PKWinGameCashTrackEvent event;
    event.PlayingLev = PKGameCtrl::Instance().LevelID;
    event.StreakLevel = GetActivityData().WinningStreakLevel;
    event.Cash = cash;
    event.Trigger();
}

// Entry 0 of VictoryScore is not used here, since levels start at 1. With 6 entries, a level of 0
// reads entry 1 and a level of 9 reads entry 5. The table needs at least two entries for the clamp
// to have a valid range.
int PKActivityLogic::GetVictoryScore(int lev) {
    const int last = static_cast<int>(PK::VictoryScore.size()) - 1;
    return PK::VictoryScore[static_cast<size_t>(std::clamp(lev, 1, last))];
}

int PKActivityLogic::GetCurVitoryScore() const { return GetVictoryScore(GetActivityData().WinningStreakLevel); }

// A loss sets the winning streak to 1, the lowest level, and leaves KeepStreakLevelTimes alone:
// the price of a keep goes on rising with each one until a win resets it.
void PKActivityLogic::UpdateStreakLevel(bool win) {
    PKActivityData& data = GetActivityData();
    if (win) {
        ++data.WinningStreakLevel;
        data.LosingStreakLevel = 0;
        data.KeepStreakLevelTimes = 0;
    } else {
        data.WinningStreakLevel = 1;
        ++data.LosingStreakLevel;
    }
    data.WinningStreakLevel = std::clamp(data.WinningStreakLevel, 1, static_cast<int>(PK::VictoryScore.size()) - 1);
    data.Save();
}

// Returns whether a video may pay for the keep, and its price in coins. A reviveTimes of -1 asks
// for the keep that would come next: with 1 keep so far it looks for row 2, and from 3 on it stays
// at row 3. Players with such a purchase are not offered the video. A price of -1 means there is
// no row.
std::pair<bool, int> PKActivityLogic::GetStreakLevelKeepCost(int lev, int reviveTimes) const {
    int n = reviveTimes == -1 ? GetActivityData().KeepStreakLevelTimes + 1 : reviveTimes;
    n = std::clamp(n, 1, 3);
    try {
        for (const auto& row : GameTable::GetTable<PKReviveCostTable>()->GetAllElement())
            if (row->StackLevel == lev && row->ReviveTime == n)
                return {row->IsRVOpen == 1 && !DataMng::Instance().PlayerData->IsBoughtExceptOnlyRemoveAd(), row->Coin};
    } catch (const std::out_of_range& e) {
        ErrMsg(e.what());
    }
    ErrMsg("Find lev = " + std::to_string(lev) + ", reviveTimes = " + std::to_string(n) + " PKReviveCostTable failed!");
    return {false, -1};
}

// Undoes the streak's reset after a loss. The caller has to pass the old level, because
// UpdateStreakLevel has already put the stored one back to 1.
bool PKActivityLogic::KeepStreakLevel(int oldLev, int cash) {
    PKActivityData& data = GetActivityData();
    // Without a price row, or with a negative price, there is nothing to keep.
    if (cash < 0 || GetStreakLevelKeepCost(oldLev).second < 0) {
        Engine::Debug::LogWarning("Versus: no keep of streak level " + std::to_string(oldLev) + " is possible");
        return false;
    }
    // Shared by both ways of paying: called directly when the keep is free, handed to Spend when
    // it costs coins, so this method does not restore the streak itself when the payment is
    // refused.
    const auto keep = [&] {
        data.WinningStreakLevel = oldLev;
        ++data.KeepStreakLevelTimes;
        data.Save();
    };
    if (cash == 0) {
        keep();
    } else if (!DataMng::Instance().PlayerData->Spend(cash, keep)) {
        Engine::Debug::LogWarning("Versus: the keep's price of " + std::to_string(cash) + " coins was refused");
        return false;
    }
    // A free keep was paid by a video, whose reward record the ad policy raised already.
    if (cash > 0) {
        PKCostReviveStreakLevelTrackEvent event;
        event.Cash = cash;
        event.PlayingLev = PKGameCtrl::Instance().LevelID;
        event.StreakLevel = oldLev;
        event.Trigger();
    }
    return true;
}

// The mark is saved at once, because the app may not come back. ApplicationResume removes it on a
// return; if the app is killed instead, the mark is still on disk at the next start and
// CheckHasQuit finds it.
void PKActivityLogic::ApplicationInterrupt() {
    PKActivityData& data = GetActivityData();
    data.HasQuit = true;
    data.Save();
}

void PKActivityLogic::ApplicationResume() {
    PKActivityData& data = GetActivityData();
    if (!data.HasQuit) return;
    data.HasQuit = false;
    data.Save();
}

void PKActivityLogic::CheckHasQuit() {
    if (!GetActivityData().HasQuit) return;
    // The duel goes through as a loss before the mark is removed. In the reverse order, an app
    // that died between the two saves would forget the abandoned duel. No params are passed, since
    // no leaderboard is to show the outcome.
    UpdateGameScore(false, nullptr);
    ApplicationResume();
}

Engine::Task<bool> PKActivityLogic::ShowInterstitial() {
    auto ads = LogicMng::Live(&LogicMng::AdLogic);
    if (!ads) co_return false;
    co_return co_await ads->ShowInterstitial(InterstitialAdFrom::PKLevelFinish);
}

bool PKActivityLogic::HasJoinedRank() { return GetActivityData().HasJoinedRank; }

int PKActivityLogic::WinningStreakLevel() { return GetActivityData().WinningStreakLevel; }

// ---- leaderboard and rewards ----

void PKActivityLogic::InitRank() {
    // Cleared first, so a second start does not double the rows. If the table cannot be read the
    // list stays empty, and GetRankReward then finds nothing to grant.
    rewardsElements.clear();
    try {
        for (const auto& row : GameTable::GetTable<PKRankRewardTable>()->GetAllElement()) rewardsElements.push_back(row);
    } catch (const std::out_of_range& e) {
        ErrMsg(e.what());
    }
}

// The score cannot fall below 0: a loss at 0 stays at 0. A player who has not joined and has no
// points sends nothing, so the first win is what joins the season; once joined, a score of 0 is
// uploaded too.
void PKActivityLogic::AddRankScore(int score) {
    if (!isGo()) return;
    PKActivityData& data = GetActivityData();
    oldRank = data.Rank;
    data.Score = std::max(0, data.Score + score);
    if (score > 0) ++data.WinCount;
    data.Save();
    if (data.Score == 0 && !data.HasJoinedRank) return;
    if (data.HasJoinedRank)
        Unobserved(C2SActivityUpdateScore(data.RaceTimes)).Forget();
    else
        Unobserved(C2SActivityJoin()).Forget();
}

// Joining is a successful upload followed by a local mark; there is no separate join request here.
Engine::Task<bool> PKActivityLogic::C2SActivityJoin() {
    if (!isGo()) co_return false;
    const PKActivityData& season = GetActivityData();
    // Copied before the wait, because a roll-over may replace the stored windows meanwhile. The
    // race has to keep the season it was uploaded to.
    const int times = season.Times;
    const Orvane::DateTime begin = season.BeginTime, end = season.EndTime;
    std::weak_ptr<bool> guard = alive;
    const bool uploaded = co_await C2SActivityUpdateScore(times);
    if (!uploaded || guard.expired()) co_return false;
    PKActivityData& data = GetActivityData();
    // Two duels settled quickly both join; the first success joins, the other only uploaded.
    if (data.HasJoinedRank && data.RaceTimes == times) co_return true;
    data.RaceTimes = times;
    data.RaceBeginTime = begin;
    data.RaceEndTime = end;
    data.gotReward = false;
    data.HasJoinedRank = true;
    data.Save();
    // The season may have ended during the upload; now that the player has joined, the status is
    // judged again.
    updateStatus();
    PKJoinRankTrackEvent().Trigger();
    co_return true;
}

// Sends the total score and not the change, so an upload that failed is made good by the next one.
// False means a failed or unusable reply, or a logic that is gone; outside the permitted status
// nothing is sent and the answer is true.
Engine::Task<bool> PKActivityLogic::C2SActivityUpdateScore(int times) {
    if (!IsStatusGoReady()) co_return true;
    const int score = GetActivityData().Score;
    LogMsg("C2SRankUpdateScore " + std::to_string(score));
    // Numbers the uploads. If 7 and 8 are both under way and the reply to 7 comes in, 7 no longer
    // equals uploadsSent and its rank and score are passed over; otherwise they would overwrite
    // newer points.
    const uint64_t ticket = ++uploadsSent;
    const std::string self = PlayerId();
    std::weak_ptr<bool> guard = alive;
    std::optional<UpdateLeagueScoreResult> reply;
    try {
        reply = co_await GameNetwork::Instance().UpdatePKScore(self, times, score);
    } catch (const Engine::TaskCanceled&) {
        // A cancelled task is passed on to whoever awaits it and not counted as a failed upload.
        // This handler has to stand before the general one.
        throw;
    } catch (const std::exception&) {
        co_return false;
    }
    if (guard.expired()) co_return false;
    // A reply that does not name the player's own row and group is no upload: nothing is joined or saved.
    if (!reply || reply->myRank.playerId != self || reply->myRank.score < 0 || !reply->groupInfo) {
        Engine::Debug::LogWarning("Versus: the score reply carries no valid own row and group");
        co_return false;
    }
    PKActivityData& data = GetActivityData();
    // Kept from before the reply is applied: the group is taken over only while the player had no
    // rank yet, and data.Rank may be set by the time that is tested.
    const int previous = data.Rank;
    // A reply to an upload older than the latest one sent no longer speaks for the score.
    if (ticket == uploadsSent) {
        if (reply->myRank.rank >= 1)
            data.Rank = reply->myRank.rank;
        else
            Engine::Debug::LogWarning("Versus: the score reply's rank " + std::to_string(reply->myRank.rank) +
                                      " is ignored");
        data.Score = reply->myRank.score;
    }
    ++data.FinishLevel;
    if (previous <= 0) data.group = *reply->groupInfo;
    data.Save();
    co_return true;
}

std::string PKActivityLogic::CheckRows(const std::vector<GroupPlayerRankInfo>& rows) {
    if (rows.size() > MaxRows) return "more than " + std::to_string(MaxRows) + " rows";
    return RankLogic::CheckRows(rows);
}

// Fetches the group's rows and settles any difference in the player's own score. With retry 1, a
// row of 10 against a stored 12 uploads 12 and fetches again with retry 0; if the row still says
// 10, the stored score becomes 10. Failed requests and refused rows leave as exceptions, so the
// caller must handle them.
Engine::Task<void> PKActivityLogic::C2SGetRank(int retry) {
    if (!isUnlock(-1)) co_return;
    std::weak_ptr<bool> guard = alive;
    auto rows = co_await GameNetwork::Instance().GetPKGroupRankInfo(PlayerId(), GetActivityData().RaceTimes);
    if (guard.expired() || !rows) co_return;
    PKActivityData& data = GetActivityData();
    if (std::string why = CheckRows(*rows); !why.empty()) throw std::runtime_error("Versus rows refused: " + why);
    GetRankList(*rows);
    // Points into RankList, which the nested fetch below may rebuild. That branch therefore
    // returns without using it again.
    PKRankItemData* own = GetMyRankItemData();
    if (own && own->RankInfo.score != data.Score) {
        if (IsStatusGoReady() && retry > 0) {
            co_await C2SActivityUpdateScore(data.HasJoinedRank ? data.RaceTimes : data.Times);
            if (guard.expired()) co_return;
            co_await C2SGetRank(retry - 1);
            co_return;
        }
        // The server's row wins in the end. The Last values are set to the same numbers, so the
        // correction leaves no difference between old and new.
        data.Score = own->RankInfo.score;
        data.LastScore = data.Score;
        data.Rank = own->RankInfo.rank;
        data.LastRank = data.Rank;
    }
    if (own) data.Rank = own->PlayerRank;
    data.Save();
}

void PKActivityLogic::GetRankList(const std::vector<GroupPlayerRankInfo>& rankInfoArray) {
    // An empty reply keeps the rows already stored. Emptying the list would make
    // updateStatusResult close an ended season without its result.
    if (rankInfoArray.empty()) return;
    FormatToRankItemDataList(rankInfoArray);
    PKActivityData& data = GetActivityData();
    SortRows(data.RankList);
    data.Save();
    LogMsg("GetRankList " + std::to_string(data.RankList.size()));
}

void PKActivityLogic::SortRows(std::vector<PKRankItemData>& rows) {
    // The stamps are compared whole: a difference cut to 32 bits flips for stamps weeks apart.
    std::stable_sort(rows.begin(), rows.end(), [](const PKRankItemData& a, const PKRankItemData& b) {
        if (a.PlayerRank != b.PlayerRank) return a.PlayerRank < b.PlayerRank;
        // Within one rank the earlier stamp goes first; rows equal in both keep their order.
        return a.RankInfo.updateTimestamp < b.RankInfo.updateTimestamp;
    });
}

// Merges the rows into the stored list instead of rebuilding it, because names and avatars are
// drawn at random here: a player who was already listed keeps the same ones across refreshes.
void PKActivityLogic::FormatToRankItemDataList(const std::vector<GroupPlayerRankInfo>& rankInfoList) {
    PKActivityData& data = GetActivityData();
    auto& list = data.RankList;
    // Players missing from the new rows are removed first, so that only current members of the
    // group remain.
    std::erase_if(list, [&](const PKRankItemData& item) {
        return std::none_of(rankInfoList.begin(), rankInfoList.end(),
                            [&](const GroupPlayerRankInfo& r) { return r.playerId == item.RankInfo.playerId; });
    });
    auto avatars = LogicMng::Live(&LogicMng::AvatarLogic);
    const AvatarLogic fallback;
    const AvatarLogic& avatar = avatars ? *avatars : fallback;
    const AvatarData& profile = *DataMng::Instance().AvatarData;
    const std::string self = PlayerId();
    for (const GroupPlayerRankInfo& row : rankInfoList) {
        auto it = std::find_if(list.begin(), list.end(), [&](const PKRankItemData& item) {
            return !item.RankInfo.playerId.empty() && item.RankInfo.playerId == row.playerId;
        });
        PKRankItemData* item = nullptr;
        if (it == list.end()) {
            PKRankItemData fresh;
            fresh.AvatarImageIndex = avatar.GetRandomAvatarIndex(nullptr);
            fresh.PlayerName = avatar.GetRandomNickName(nullptr);
            list.push_back(std::move(fresh));
            // Taken after the push, since growing the vector may move its elements. The pointer is
            // used only within this pass of the loop.
            item = &list.back();
        } else {
            item = &*it;
        }
        item->RankInfo = row;
        item->isSelf = row.playerId == self;
        item->PlayerRank = row.rank;
        if (item->isSelf) {
            item->PlayerName = profile.AvatarName.empty() ? "YOU" : profile.AvatarName;
            item->AvatarImageIndex = profile.AvatarIndex;
        }
        // Worked out anew on each refresh, as the reward follows the rank; the old entries are
        // cleared so they do not pile up.
        const RewardBoxData reward = GetRankReward(item->PlayerRank);
        item->rewardList.clear();
        for (const RewardData& r : reward.rewardList) item->rewardList.push_back({r.type, r.count});
        item->boxIndex = static_cast<int>(reward.type);
    }
}

// Null when the player has no row. The pointer leads into RankList and must not be kept across a
// change of that list.
PKRankItemData* PKActivityLogic::GetMyRankItemData() const {
    const std::string self = PlayerId();
    for (auto& item : GetActivityData().RankList)
        if (item.RankInfo.playerId == self) return &item;
    return nullptr;
}

void PKActivityLogic::RefreshSelfNickNameAndAvatarIndex() {
    PKActivityData& data = GetActivityData();
    const AvatarData& profile = *DataMng::Instance().AvatarData;
    for (auto& item : data.RankList)
        if (item.isSelf) {
            item.PlayerName = profile.AvatarName.empty() ? "YOU" : profile.AvatarName;
            item.AvatarImageIndex = profile.AvatarIndex;
            break;
        }
    data.Save();
}

void PKActivityLogic::UpdateLastRank() {
    PKActivityData& data = GetActivityData();
    data.LastScore = data.Score;
    data.LastRank = data.Rank;
    data.Save();
}

// Both ends of a row's range count: a row from 4 to 10 covers rank 10. If ranges overlapped, the
// first row in table order would win.
std::shared_ptr<const PKRankRewardElement> PKActivityLogic::GetRankRewardElement(int playerRank) const {
    for (const auto& row : rewardsElements)
        if (row->MinRank <= playerRank && playerRank <= row->MaxRank) return row;
    return nullptr;
}

RewardBoxData PKActivityLogic::GetRankReward(int playerRank) const {
    RewardBoxData box;
    auto row = GetRankRewardElement(playerRank);
    if (!row) return box; // a rank outside every row: Common, nothing to grant
    // A Type above 100 stands for a chest, numbered from there: 103 takes the rewards of chest 3,
    // while box.type keeps the full 103. Type 100 and below are inventory items, granted only with
    // a positive Amount. Without a live ChestLogic a temporary one supplies the rewards.
    if (row->Type > 100) {
        auto chests = LogicMng::Live(&LogicMng::ChestLogic);
        box.rewardList = chests ? chests->GetRewards(row->Type - 100) : ChestLogic().GetRewards(row->Type - 100);
        box.type = static_cast<ChestType>(row->Type);
    } else if (row->Amount > 0) {
        box.rewardList.push_back(
            {RewardTypeConvert::InventoryItemTypeToRewardType(static_cast<InventoryItemType>(row->Type)), row->Amount});
    }
    return box;
}

void PKActivityLogic::AddMyRankRewardData() {
    PKActivityData& data = GetActivityData();
    if (data.gotReward) {
        Engine::Debug::LogWarning("Versus: the season's rank reward was already collected");
        return;
    }
    // The reward and its collected mark are one change: both on disk or neither.
    Orvane::Data::StorageHelp::SaveBatch together;
    Orvane::Data::StorageHelp::Touch(data);
    Orvane::Data::StorageHelp::Touch(*DataMng::Instance().PlayerData);
    if (const PKRankItemData* own = GetMyRankItemData()) {
        // Copied out of the player's row first, so that the grants and the track event work on a
        // list of their own.
        std::vector<RewardData> rewards;
        for (const RankRewardEntry& r : own->rewardList) rewards.push_back({r.type, r.count});
        // Marked first, so that nothing granted below can be granted again.
        data.gotReward = true;
        for (const RewardData& r : rewards) r.Add2Player(true);
        PKCollectRankRewardsTrackEvent event;
        event.Rank = own->RankInfo.rank;
        TrackHelper::RewardDataList2TrackEvent(event, rewards);
        event.Trigger();
    }
    // Also reached when the player has no row: the season then counts as collected with nothing
    // granted, so it can roll over.
    data.gotReward = true;
    data.Save();
}

void PKActivityLogic::GetRewardAndResetRank() {
    AddMyRankRewardData();
    PKActivityEndTrackEvent().Trigger();
}

// Without openParams the stored outcome is dropped, otherwise the leaderboard would replay the
// last duel's score change. Online, openAction runs after the screen has been opened, the reverse
// of ShowActivityUI; offline it runs before the prompt.
void PKActivityLogic::ShowRankUI(const PKRankUIOpenParams* openParams, std::function<void()> openAction) {
    if (Util::IsInternetReachable()) {
        if (openParams)
            rankOpenParams = *openParams;
        else
            rankOpenParams.reset();
        UIHelp::Open("PKRankUI");
        if (openAction) openAction();
        return;
    }
    if (openAction) openAction();
    UIHelp::Prompt(NetworkPromptText, NetworkPromptTitle, nullptr, "OK");
}

// Draws a random streak level and returns its score; the clamp in GetVictoryScore keeps the index
// inside the table. The player's own streak is neither read nor changed.
int PKActivityLogic::DrawShownVictoryScore() { return GetVictoryScore(Engine::Random::Range(1, 6)); }
