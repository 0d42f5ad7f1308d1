// The star league: seasons and status, the score, the group's rows and the rank rewards.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/net/GameServerRecords.h"
#include "data/records/RankData.h"
#include "engine/Task.h"
#include "play/ctrl/LevelServices.h"

class YarvTimer;
class RankRewardElement;

/// The league season's status.
enum class RankActivityStatus : int { None = 0, Go = 2, Result = 3 };

/// The level controller's league (ILevelLeague) once the logic owner attaches it.
/// All of it runs on the main thread; server replies are checked before anything is changed.
class RankLogic : public ILevelLeague {
public:
    /// The league opens when the level played next is at least this.
    static constexpr int OpenLevel = 15;
    /// Most rows a group reply may hold.
    static constexpr size_t MaxRows = 500;
    /// Longest player id a row may carry.
    static constexpr size_t MaxPlayerIdLength = 64;
    /// Longest season window adopted, in days.
    static constexpr int MaxSeasonDays = 90;

    ~RankLogic() override;

    void AddLevelScore(int score) override { RankAddGameScoreLocal(score); }
    /// Not awaited; a failure is only logged.
    void UploadLevelScore() override;

    RankActivityStatus CurrentStatus = RankActivityStatus::None;
    /// Seconds left in the running season; 0 when its countdown ends.
    float CurrentStatusLeftTime = 0;
    /// A rows fetch was started in this run while the status was not None.
    bool isRankInited = false;

    /// Resets the run's state; at the opening level or above computes the status from the record
    /// and starts the season fetch without waiting.
    void Init();
    void InitData();
    bool CheckUnlockRank() const;
    /// Computes the status from the record and the trusted clock; "StatusChange" when it changed.
    void refreshData();
    /// Fetches the season windows; a window that fails the checks counts as absent. Faults when
    /// the server cannot be reached or the reply is broken.
    Engine::Task<void> C2SGetRankInfo();
    /// Shifts a running next window in after a season's end; without one fetches again 5 s later.
    Engine::Task<void> ToNextRankData();
    RankData& GetCurrentRankData() const;

    /// The player takes part in the season: level 16 or above while the season runs.
    bool CheckPlayedRank() const;
    /// Adds `score` to the saved league score while the player takes part.
    void RankAddGameScoreLocal(int score);
    /// Uploads the whole score while Go; completes with true. Faults when the upload fails.
    Engine::Task<bool> C2SActivityUpdateScore();
    /// Fetches the group's rows (of the finished season while Result). A refused reply faults and
    /// changes nothing.
    Engine::Task<void> C2SGetRank();
    void GetRankList(const std::vector<GroupPlayerRankInfo>& rows);
    void FormatToRankItemDataList(const std::vector<GroupPlayerRankInfo>& rows);
    /// A "NickName" name no row bears; "Player" and a number when every name is taken.
    std::string GetRandomNickName() const;
    void RefreshLocalRankItemDataListWithMyScore();
    RankItemData* GetMyRankItemData() const;
    std::shared_ptr<const RankRewardElement> GetCurrentRankReward(int playerRank) const;
    /// Grants the own row's rewards and sends "RankReward"; nothing without an own row.
    void AddMyRankRewardData();
    /// The collect of a finished season: grants, clears the standing, moves to the next window and
    /// rejoins with a score of 0.
    Engine::Task<void> getRewardAndResetRank();

    /// Why `info` cannot be used as a season window, or "" when it can.
    static std::string CheckWindow(const ActivityInfo& info);
    /// Why a server's current season `times` cannot be taken over the held season `held` (a server still
    /// in an earlier season: going back would reopen a season already left), or "" when it can.
    static std::string CheckNotBehind(int times, int held);
    /// Why a rows reply is refused, or "" when it is accepted.
    static std::string CheckRows(const std::vector<GroupPlayerRankInfo>& rows);

private:
    void StartStatusTimer(RankActivityStatus status, float duration);
    void CancelStatusTimer();
    void OnTimerUpdate(float leftTime);
    void OnTimerFinished();
    /// Adopts the window when it passes the checks; logs the first refusal.
    bool UseWindow(const ActivityInfo& info);

    std::shared_ptr<YarvTimer> StatusTimer;
    bool windowWarned = false;
    /// Guards the timer's callbacks after the logic is gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
