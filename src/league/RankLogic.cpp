// RankLogic: the star league.
#include "league/RankLogic.h"

#include <algorithm>
#include <stdexcept>

#include "core/event/YarvEventManager.h"
#include "core/flow/YarvTimer.h"
#include "core/net/GameNetwork.h"
#include "core/storage/StorageHelp.h"
#include "core/time/DateTimeUtil.h"
#include "core/track/RewardTrackEvents.h"
#include "data/records/DataMng.h"
#include "data/records/ItemType.h"
#include "data/tables/GameTable.h"
#include "data/tables/NickNameTable.h"
#include "data/tables/RankRewardTable.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "home/MainUI.h"
#include "shell/YarvEventName.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

// Runs the star league's season for the player: its status, countdown, score, standing and reward.
// refreshData is the hub, deriving Result, Go or None from the stored season numbers and times,
// starting the countdown and announcing a change. Server replies are checked before they enter the
// shared RankData. The countdown's end and a collected reward both pass through ToNextRankData,
// which leads back to refreshData. Waiting tasks hold a weak pointer to alive and test it before
// they touch the logic again.
constexpr int64_t kDayMs = 24LL * 3600 * 1000;

std::string PlayerId() { return DataMng::Instance().PlayerData->Id(); }

/// Runs `task` unobserved; a failure is logged as a warning (the league page shows its own).
Engine::Task<void> Quietly(Engine::Task<void> task, std::string what) {
    // The task and its label are taken by value, so both live in this coroutine after the caller
    // has returned.
    try {
        co_await task;
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning("League: " + what + " failed: " + e.what());
    }
}

// Drops the reply and yields a bool, which lets the second Quietly overload take a score upload; a
// failure still passes through as an exception.
Engine::Task<bool> Joined(Engine::Task<std::optional<UpdateScoreResult>> task) {
    co_await task;
    co_return true;
}

Engine::Task<void> Quietly(Engine::Task<bool> task, std::string what) {
    try {
        co_await task;
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning("League: " + what + " failed: " + e.what());
    }
}

} // namespace

RankLogic::~RankLogic() {
    *alive = false;
    // The timer's callbacks use this object, so the timer must stop before the object goes.
    CancelStatusTimer();
}

RankData& RankLogic::GetCurrentRankData() const { return *DataMng::Instance().RankData; }

void RankLogic::Init() {
    InitData();
    if (!CheckUnlockRank()) return;
    // The stored season is shown at once; the fetch below corrects it when the server answers.
    refreshData();
    Quietly(C2SGetRankInfo(), "the season fetch").Forget();
}

void RankLogic::InitData() {
    // Set directly, without a status event. The next refreshData compares with None, so a running
    // season is announced again.
    CurrentStatus = RankActivityStatus::None;
    CurrentStatusLeftTime = 0;
    CancelStatusTimer();
    isRankInited = false;
}

bool RankLogic::CheckUnlockRank() const { return DataMng::Instance().PlayerData->Level >= OpenLevel; }

void RankLogic::refreshData() {
    RankData& data = GetCurrentRankData();
    const Orvane::DateTime now = DateTimeUtil::Now();
    // Remembered before StartStatusTimer overwrites it, to tell below whether anything changed.
    const RankActivityStatus before = CurrentStatus;
    RankActivityStatus status = RankActivityStatus::None;
    float remaining = 0;
    // An earlier season with a rank goes before a running one: with RankTimes 7, Times 8 and rank
    // 3 the status is Result. With both at 7 it becomes Result once the end has passed. Rank 0
    // never gives a result.
    if (data.RankTimes != 0 && (data.RankTimes != data.Times || now > data.EndTime) && data.Rank >= 1) {
        status = RankActivityStatus::Result;
    } else if (data.Times >= 1 && data.EndTime > now) {
        status = RankActivityStatus::Go;
        remaining = static_cast<float>((data.EndTime - now).TotalSeconds());
        // Marks the running season as the one held, so that the first test can recognise it after
        // its end.
        data.RankTimes = data.Times;
        data.Save();
    }
    StartStatusTimer(status, remaining);
    // Sent after the status and timer are set, because listeners read them in their handlers.
    // Going from one running season straight to another sends nothing.
    if (CurrentStatus != before) Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(YarvEventName::StatusChange);
}

void RankLogic::StartStatusTimer(RankActivityStatus status, float duration) {
    CurrentStatus = status;
    if (status != RankActivityStatus::Go) return;
    CurrentStatusLeftTime = duration;
    // refreshData can run many times in one season; without this each run would leave one more
    // timer ticking.
    CancelStatusTimer();
    std::weak_ptr<bool> guard = alive;
    StatusTimer = YarvTimer::RegisterIntervalTimer(
        duration, 1.0f,
        [this, guard, duration](float p) {
            // The callback gets the elapsed share: at 0.25 of 100 seconds, 75 are left.
            if (!guard.expired()) OnTimerUpdate((1 - p) * duration);
        },
        [this, guard] {
            if (!guard.expired()) OnTimerFinished();
        });
}

void RankLogic::CancelStatusTimer() {
    if (StatusTimer) StatusTimer->Cancel();
    StatusTimer.reset();
}

void RankLogic::OnTimerUpdate(float leftTime) {
    // Stored before the event goes out, since the badge reads the left time while handling it.
    CurrentStatusLeftTime = leftTime;
    Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(YarvEventName::StatusTimerUpdate);
}

void RankLogic::OnTimerFinished() {
    CurrentStatusLeftTime = 0;
    Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(YarvEventName::StatusTimerFinished);
    Quietly(ToNextRankData(), "the move to the next season").Forget();
}

void RankLogic::UploadLevelScore() { Quietly(C2SActivityUpdateScore(), "the score upload").Forget(); }

std::string RankLogic::CheckWindow(const ActivityInfo& info) {
    // An empty result means the window is usable; otherwise the text completes the warning's
    // sentence.
    if (info.times < 1) return "its number is below 1";
    if (info.beginTime >= info.endTime) return "it does not begin before it ends";
    // The times are in milliseconds. Ninety days are 7,776,000,000, more than 32 bits hold, hence
    // the 64-bit day constant. A season of exactly the limit passes.
    if (info.endTime - info.beginTime > MaxSeasonDays * kDayMs) return "it lasts more than 90 days";
    return {};
}

std::string RankLogic::CheckNotBehind(int times, int held) {
    // Equal numbers pass, so the held season can be fetched again; with season 8 held, a reply
    // naming 7 is refused.
    if (times >= held) return {};
    return "the current season " + std::to_string(times) + " is behind season " + std::to_string(held);
}

bool RankLogic::UseWindow(const ActivityInfo& info) {
    std::string why = CheckWindow(info);
    if (why.empty()) return true;
    // Later refusals by the same logic object are silent, so repeated fetches do not fill the log.
    if (!windowWarned) {
        windowWarned = true;
        Engine::Debug::LogWarning("League: a season window is ignored: " + why);
    }
    return false;
}

Engine::Task<void> RankLogic::C2SGetRankInfo() {
    if (!CheckUnlockRank()) co_return;
    std::weak_ptr<bool> guard = alive;
    std::optional<BothActivitiesInfo> info = co_await GameNetwork::Instance().GetBothRankInfo();
    if (guard.expired()) co_return; // the logic was replaced meanwhile (a restart)
    RankData& data = GetCurrentRankData();
    std::string behind;
    // Only a well-formed window is compared with the held season; a malformed one is left to
    // UseWindow, which gives its own reason.
    if (info && CheckWindow(info->currentActivity).empty())
        behind = CheckNotBehind(info->currentActivity.times, data.Times);
    if (!behind.empty()) {
        Engine::Debug::LogWarning("League: " + behind + "; the server's windows are ignored");
    } else if (info) {
        // The two windows are judged separately, so a bad current window does not discard a good
        // next one.
        if (UseWindow(info->currentActivity)) data.InitRankData(info->currentActivity);
        // A missing next window comes as all zeros; it is simply not known.
        if (info->nextActivity.times != 0 && UseWindow(info->nextActivity)) data.InitNextRankData(info->nextActivity);
    }
    // Runs without a reply too, because the stored end may have passed during the wait.
    refreshData();
}

Engine::Task<void> RankLogic::ToNextRankData() {
    RankData& data = GetCurrentRankData();
    // Moves on only when the held season is over and a next one is known.
    if (DateTimeUtil::Now() > data.EndTime && data.NextTimes > 0) data.ToNextRankData();
    refreshData();
    // Still past the end means no running season was stored, so the server is asked after a pause;
    // that fetch ends in refreshData and can start the new countdown.
    if (DateTimeUtil::Now() > data.EndTime) {
        std::weak_ptr<bool> guard = alive;
        co_await Engine::WaitForSeconds(5);
        if (guard.expired()) co_return;
        co_await C2SGetRankInfo();
    }
}

bool RankLogic::CheckPlayedRank() const {
    // Points need one level more than the league itself: if it opened at level 20, scores would
    // count from level 21.
    return DataMng::Instance().PlayerData->Level >= OpenLevel + 1 && CurrentStatus == RankActivityStatus::Go;
}

void RankLogic::RankAddGameScoreLocal(int score) {
    if (!CheckPlayedRank()) return;
    RankData& data = GetCurrentRankData();
    // The upload sends this running total, so points missed by a failed upload go along with the
    // next one.
    data.Score += score;
    data.Save();
}

Engine::Task<bool> RankLogic::C2SActivityUpdateScore() {
    // True means there is nothing left to do, not that something was sent; a failed request
    // arrives as an exception.
    if (CurrentStatus != RankActivityStatus::Go) co_return true;
    std::weak_ptr<bool> guard = alive;
    RankData& data = GetCurrentRankData();
    // Kept in a local because the stored season can move on while the request is under way.
    const int times = data.Times;
    std::optional<UpdateScoreResult> reply =
        co_await GameNetwork::Instance().UpdateScore(PlayerId(), data.GroupType, times, data.Score);
    if (guard.expired()) co_return true;
    // The result of that season was collected while the upload was on its way.
    if (data.IsCollected(times)) co_return true;
    if (reply) {
        // Must come before GroupID is overwritten below: -1 marks the first grouping, and the
        // level is recorded then if there is a score.
        if (data.GroupID == -1 && data.Score != 0) data.ActivityOpenStartLevel = DataMng::Instance().PlayerData->Level;
        // A rank no group can hold is not taken.
        if (reply->myRank >= 1 && static_cast<size_t>(reply->myRank) <= MaxRows)
            data.Rank = reply->myRank;
        else
            Engine::Debug::LogWarning("League: the score reply's rank " + std::to_string(reply->myRank) + " is ignored");
        data.GroupID = reply->groupId;
    }
    // Zero counts as not set, so the first known rank becomes the starting point.
    if (data.LastRank == 0) data.LastRank = data.Rank;
    RefreshLocalRankItemDataListWithMyScore();
    data.Save();
    co_return true;
}

std::string RankLogic::CheckRows(const std::vector<GroupPlayerRankInfo>& rows) {
    // One bad row refuses the whole reply, so the stored list is never partly updated from it.
    if (rows.size() > MaxRows) return "more than " + std::to_string(MaxRows) + " rows";
    for (const auto& row : rows) {
        if (row.playerId.size() > MaxPlayerIdLength) return "a player id is longer than 64 characters";
        // Read as unsigned, so bytes above 0x7f compare as large values. Space to tilde is
        // allowed, and an empty id passes.
        for (unsigned char c : row.playerId)
            if (c < 0x20 || c > 0x7e) return "a player id is not printable ASCII";
        if (row.score < 0) return "a score is negative";
    }
    return {};
}

Engine::Task<void> RankLogic::C2SGetRank() {
    if (!CheckUnlockRank()) co_return;
    if (CurrentStatus != RankActivityStatus::None) isRankInited = true;
    RankData& data = GetCurrentRankData();
    // The finished season's rows while Result: `Times` may already name the next season.
    const int times = CurrentStatus == RankActivityStatus::Result ? data.RankTimes : data.Times;
    std::weak_ptr<bool> guard = alive;
    auto rows = co_await GameNetwork::Instance().GetGroupRankInfo(PlayerId(), times);
    if (guard.expired()) co_return;
    // No rows (null or empty) leave the standing as it is; nor do the rows of a collected season.
    if (!rows || rows->empty() || data.IsCollected(times)) co_return;
    // Thrown before anything is stored, so the old standing survives and the caller learns of the
    // failure.
    if (std::string why = CheckRows(*rows); !why.empty())
        throw std::runtime_error("League rows refused: " + why);
    GetRankList(*rows);
    // Read after the list is rebuilt; without an own row the previous rank stays.
    if (RankItemData* mine = GetMyRankItemData()) data.Rank = mine->PlayerRank;
    // The home screen's league tab shows the rank just fetched.
    if (auto* screens = Orvane::UI::UIManager::Instance.get())
        if (auto* home = dynamic_cast<MainUI*>(screens->GetUIByName(UIName::MainUI))) home->setRankText(0);
    if (CurrentStatus == RankActivityStatus::Result) data.IsResult = true;
    data.Save();
}

void RankLogic::GetRankList(const std::vector<GroupPlayerRankInfo>& rows) {
    // An empty reply would otherwise make the merge below erase every stored row.
    if (rows.empty()) return;
    FormatToRankItemDataList(rows);
    RankData& data = GetCurrentRankData();
    // New players were appended at the end and kept ones stand where they were, so the list is put
    // back in order of place.
    std::stable_sort(data.RankList.begin(), data.RankList.end(),
                     [](const RankItemData& a, const RankItemData& b) { return a.PlayerRank < b.PlayerRank; });
    data.Save();
}

void RankLogic::FormatToRankItemDataList(const std::vector<GroupPlayerRankInfo>& rows) {
    RankData& data = GetCurrentRankData();
    auto& list = data.RankList;
    // Rows of players still in the reply are kept rather than rebuilt, so their invented names
    // stay the same from fetch to fetch.
    std::erase_if(list, [&](const RankItemData& item) {
        return item.RankInfo.playerId.empty() ||
               std::none_of(rows.begin(), rows.end(),
                            [&](const GroupPlayerRankInfo& r) { return r.playerId == item.RankInfo.playerId; });
    });
    const std::string self = PlayerId();
    for (size_t i = 0; i < rows.size(); ++i) {
        const GroupPlayerRankInfo& row = rows[i];
        auto it = std::find_if(list.begin(), list.end(), [&](const RankItemData& item) {
            return !item.RankInfo.playerId.empty() && item.RankInfo.playerId == row.playerId;
        });
        RankItemData* item = nullptr;
        if (it == list.end()) {
            RankItemData fresh;
            // Drawn while the earlier new rows are already in the list, so two newcomers in one
            // reply cannot get the same name.
            fresh.PlayerName = GetRandomNickName();
            fresh.ActivityType = data.Type;
            list.push_back(std::move(fresh));
            // Taken after the insertion, which may move the vector's elements; the pointer is used
            // only within this pass.
            item = &list.back();
        } else {
            item = &*it;
        }
        item->RankInfo = row;
        item->isSelf = row.playerId == self;
        // The place comes from the order of the reply, not from the scores: the first row is 1.
        item->PlayerRank = static_cast<int>(i) + 1;
        if (item->isSelf) item->PlayerName = data.PlayerName.empty() ? "YOU" : data.PlayerName;
        // The place may have changed since the last fetch, so the prizes are worked out anew; a
        // place without a reward row ends with none.
        item->rewardList.clear();
        if (auto reward = GetCurrentRankReward(item->PlayerRank)) {
            auto add = [&](RewardType type, int count) {
                // Zero counts are left out, so the row gets no icon for them.
                if (count > 0) item->rewardList.push_back({type, count});
            };
            add(RewardType::Cash, reward->CashNum);
            add(RewardType::Shuffle, reward->ShuffleNum);
            add(RewardType::Hint, reward->HintNum);
            add(RewardType::Freeze, reward->FreezeNum);
            add(RewardType::AddTime, reward->AddtimeNum);
            add(RewardType::Storm, reward->StormNum);
            add(RewardType::Undo, reward->UndoNum);
        }
    }
}

std::string RankLogic::GetRandomNickName() const {
    const auto& list = GetCurrentRankData().RankList;
    auto taken = [&](const std::string& name) {
        return std::any_of(list.begin(), list.end(), [&](const RankItemData& r) { return r.PlayerName == name; });
    };
    std::vector<const std::string*> free;
    for (const auto& row : GameTable::GetTable<NickNameTable>()->GetAllElement())
        if (!taken(row->NickName)) free.push_back(&row->NickName);
    if (!free.empty()) return *free[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(free.size())))];
    Engine::Debug::LogWarning("League: every nick name is taken; a numbered name is given");
    // Ends at the latest one number past the count of rows, as each row holds one name. If Player1
    // and Player2 are taken, the result is Player3.
    for (size_t n = 1;; ++n)
        if (std::string name = "Player" + std::to_string(n); !taken(name)) return name;
}

void RankLogic::RefreshLocalRankItemDataListWithMyScore() {
    RankItemData* mine = GetMyRankItemData();
    if (!mine) return;
    RankData& data = GetCurrentRankData();
    mine->RankInfo.score = data.Score;
    // Equal scores keep their previous order. If the own score rises from 30 to 45 among 50 and
    // 40, the own row moves from third to second.
    std::stable_sort(data.RankList.begin(), data.RankList.end(),
                     [](const RankItemData& a, const RankItemData& b) { return a.RankInfo.score > b.RankInfo.score; });
    for (size_t i = 0; i < data.RankList.size(); ++i) data.RankList[i].PlayerRank = static_cast<int>(i) + 1;
    data.Save();
}

// The pointer leads into RankList and is valid only until that list is changed or sorted; null
// means the player has no row.
RankItemData* RankLogic::GetMyRankItemData() const {
    auto& list = GetCurrentRankData().RankList;
    const std::string self = PlayerId();
    for (auto& item : list)
        if (item.RankInfo.playerId == self) return &item;
    return nullptr;
}

std::shared_ptr<const RankRewardElement> RankLogic::GetCurrentRankReward(int playerRank) const {
    // Both bounds are included and the first matching row wins: a row from 4 to 10 covers places 4
    // and 10.
    for (const auto& row : GameTable::GetTable<RankRewardTable>()->GetAllElement())
        if (row->MinRank <= playerRank && playerRank <= row->MaxRank) return row;
    return nullptr;
}

void RankLogic::AddMyRankRewardData() {
    // Without an own row nothing is granted and no event is sent.
    RankItemData* mine = GetMyRankItemData();
    if (!mine) return;
    RankRewardTrackEvent event;
    event.Rank = GetCurrentRankData().Rank;
    PlayerData& player = *DataMng::Instance().PlayerData;
    for (const RankRewardEntry& reward : mine->rewardList) {
        const int type = static_cast<int>(reward.type);
        if (reward.type == RewardType::Cash) {
            player.addCash(reward.count);
            event.RewardCash = reward.count;
        } else if (type >= 1 && type <= 14) {
            // Item types are numbered one below reward types, so reward 1 becomes item 0 and
            // reward 14 item 13. Renumbering either enum would grant the wrong item.
            player.addItemNum(static_cast<ItemType>(type - 1), reward.count);
        }
        // This switch only fills the tracking event; a type it does not name is granted above but
        // not reported.
        switch (reward.type) {
        case RewardType::Shuffle: event.ShuffleNum = reward.count; break;
        case RewardType::Hint: event.HintNum = reward.count; break;
        case RewardType::Freeze: event.FreezeNum = reward.count; break;
        case RewardType::AddTime: event.AddTimeNum = reward.count; break;
        case RewardType::Storm: event.StormNum = reward.count; break;
        case RewardType::Undo: event.UndoNum = reward.count; break;
        default: break;
        }
    }
    event.Trigger();
}

Engine::Task<void> RankLogic::getRewardAndResetRank() {
    RankData& data = GetCurrentRankData();
    {
        // The reward and the finished season's reset are one change: both on disk or neither.
        Orvane::Data::StorageHelp::SaveBatch together;
        Orvane::Data::StorageHelp::Touch(data);
        Orvane::Data::StorageHelp::Touch(*DataMng::Instance().PlayerData);
        // Comes before the reset, because the reward is read from the finished season's row and
        // rank.
        AddMyRankRewardData();
        data.RewardTimes = data.RankTimes;
        data.ResetNewRankData();
    }
    std::weak_ptr<bool> guard = alive;
    try {
        // The batch closed with its block, so no wait falls inside it.
        co_await ToNextRankData();
    } catch (const std::exception& e) {
        // The reward is already granted at this point; a failure here only skips the rejoin.
        Engine::Debug::LogWarning(std::string("League: the move to the next season failed: ") + e.what());
        co_return;
    }
    if (guard.expired()) co_return;
    // No rank after the move means no place in the season now held, so a score of 0 is uploaded;
    // its reply is not stored.
    if (data.Rank == 0) {
        Quietly(Joined(GameNetwork::Instance().UpdateScore(PlayerId(), data.GroupType, data.Times, 0)), "the rejoin")
            .Forget();
    }
}
