// The versus event: seasons and status, entry and fee, duel score and streak, the leaderboard and
// its rank rewards.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/net/GameServerRecords.h"
#include "core/time/DateTime.h"
#include "engine/Task.h"
#include "home/RewardData.h"
#include "pass/GActivity.h"
#include "pass/IVersusActivityInfo.h"
#include "versus/IPKDuelSides.h"
#include "versus/PKGameInfo.h"

class PKActivityData;
class PKRankItemData;
class PKRankRewardElement;

/// The lobby screen's side of a season that stops running while it is open.
class IPKLobby {
public:
    virtual ~IPKLobby() = default;
    virtual void CancleMatchAndCloseUI() = 0;
};

/// `Match` could not set up the next duel (its level file is missing or broken).
class PKMatchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the status re-evaluation reads.
struct PKStatusInput {
    GActivityStatus status = GActivityStatus::None;
    Orvane::DateTime now, begin, end, nextBegin, nextEnd;
    /// The remote switch "PKIsOpen".
    bool open = true;
    /// A rank result waits to be collected.
    bool result = false;
    /// The reward mark as read before the result check.
    bool gotReward = false;
    /// The running countdown.
    float leftTime = 0;
};

/// The re-evaluation's outcome: the new status, its countdown (-1 none) and whether a roll-over is due.
struct PKStatusStep {
    GActivityStatus status = GActivityStatus::None;
    float countdown = -1;
    bool toNext = false;
    bool operator==(const PKStatusStep&) const = default;
};

class PKActivityLogic : public IVersusActivityInfo, public IPKVersusEvent {
public:
    static constexpr const char* NetworkPromptText = "Oh no! There was a problem with the network. Please try again.";
    static constexpr const char* NetworkPromptTitle = "NOTICE";
    /// Most rows a group reply may hold.
    static constexpr size_t MaxRows = 500;

    PKActivityLogic();
    ~PKActivityLogic() override;

    /// The season's status holder; replaced by each `Init`.
    std::unique_ptr<GActivity> activity;
    /// A roll-over to the next window is due.
    bool toNext = false;
    std::vector<std::shared_ptr<const PKRankRewardElement>> rewardsElements;
    /// `Rank` before the latest score change.
    int oldRank = 0;
    /// The lobby has been shown in this run.
    bool PopStart = false;

    // ---- season and status ----
    void Init();
    void InitData();
    void InitActivity();
    /// At level 10 or above: a waiting result answers true without a request, else the windows are fetched.
    Engine::Task<bool> GetActivityInfo() override;
    /// Fetches both windows; false on any failure, which is not reported further.
    Engine::Task<bool> C2SGetActivityInfo();
    /// Stores the windows when both pass the checks and "PKIsOpen" is on; then evaluates the status.
    void initActivityInfo(const ActivityInfo* currentActivity, const ActivityInfo* nextActivity);
    void initActivityStatus();
    /// The first status from the stored windows; only from None.
    void initStatus();
    /// Re-evaluates the status (the countdown's time-over, the join, the roll-over, a collection).
    void updateStatus();
    /// A rank result waits; marks a joined, ended season without rows as collected.
    bool updateStatusResult();
    /// Starts the roll-over without waiting.
    void NextActivityTime();
    void OnActivityStatusChanged();
    void ShowResult();
    /// The start popup is due: online, Go, the entry level reached and the lobby not yet shown this run.
    bool IsNeedToShow() const;
    /// The start popup: marks the lobby shown for the run and opens it.
    void Show();
    /// The result popup is due: Result, joined and the reward not collected.
    bool IsNeedResultToShow() const;
    /// Opens the lobby while Go; offline the network prompt. `openAction` runs just before either.
    void ShowActivityUI(std::function<void()> openAction = nullptr) override;

    bool isGo() const { return Status() == GActivityStatus::Go; }
    bool isReady() const { return Status() == GActivityStatus::Ready; }
    bool isResult() const { return Status() == GActivityStatus::Result; }
    bool IsStatusGoReady() const { return isGo() || isReady(); }
    /// The countdown in whole seconds (halves to even): 0 before the first status, -1 with none.
    int getActivityLeftTime() const;
    int getDurationLeftTime() const { return getActivityLeftTime(); }
    GActivityStatus Status() const { return activity ? activity->status : GActivityStatus::None; }
    PKActivityData& GetActivityData() const;
    void LogMsg(const std::string& text) override;
    void ErrMsg(const std::string& text) const;

    /// The re-evaluation's table for any status but None.
    static PKStatusStep NextStatus(const PKStatusInput& in);
    /// Why `info` cannot be used as a window, or "" when it can.
    static std::string CheckWindow(const ActivityInfo& info);

    // ---- entry, fee, score and streak ----
    /// `level` (-1 the player's) is at least 10.
    bool isUnlock(int level) const;
    bool isActive(int level) override;
    /// `level` (-1 the player's) is at least 21.
    bool IsUnlockEntry(int level) const;
    int GetNextPlayLevel() const;
    int GetLevelPlayedCount(int levID) const;
    int GetCurPlayingLevel() const;
    int GetTotalPlayedCount() const;
    /// The next duel's set-up. Throws PKMatchError when its level file cannot be read.
    PKGameInfo Match();
    bool CanUseFreeEntryChance() override;
    void UseFreeEntryChance() override;
    int GetFreeEntryChanceLeftSeconds() const;
    void UpdateGameScore(bool win, PKRankUIOpenParams& params) override;
    /// The same without open parameters.
    void UpdateGameScore(bool win, PKRankUIOpenParams* params);
    void AddPlayCount();
    void AddWinCash();
    static int GetVictoryScore(int lev);
    int GetCurVitoryScore() const;
    void UpdateStreakLevel(bool win);
    /// Whether a video may pay for keeping `lev`, and the coin price; (false, -1) without a price row.
    std::pair<bool, int> GetStreakLevelKeepCost(int lev, int reviveTimes = -1) const;
    /// Restores `oldLev` for `cash` coins (0: a watched video). False, with nothing kept, when the
    /// price is refused or negative.
    bool KeepStreakLevel(int oldLev, int cash);
    void ApplicationInterrupt() override;
    void ApplicationResume() override;
    void CheckHasQuit();
    Engine::Task<bool> ShowInterstitial();
    bool HasJoinedRank() override;
    int WinningStreakLevel() override;
    bool IsSeasonGo() override { return isGo(); }
    /// GetVictoryScore of a level drawn from 1 to 5.
    int DrawShownVictoryScore() override;

    // ---- leaderboard and rewards ----
    void InitRank();
    /// In Go: adds points (floor 0), counts a win, saves and uploads or joins without waiting.
    void AddRankScore(int score);
    Engine::Task<bool> C2SActivityJoin();
    /// Uploads `Score` for season `times`; true on success or when nothing had to be sent.
    Engine::Task<bool> C2SActivityUpdateScore(int times);
    /// Fetches, merges and reconciles the rows. Faults when the fetch fails or the rows are refused.
    Engine::Task<void> C2SGetRank(int retry);
    void GetRankList(const std::vector<GroupPlayerRankInfo>& rankInfoArray);
    void FormatToRankItemDataList(const std::vector<GroupPlayerRankInfo>& rankInfoList);
    PKRankItemData* GetMyRankItemData() const;
    void RefreshSelfNickNameAndAvatarIndex();
    void UpdateLastRank();
    std::shared_ptr<const PKRankRewardElement> GetRankRewardElement(int playerRank) const;
    /// The reward of a rank; Common with no rewards for a rank no row covers.
    RewardBoxData GetRankReward(int playerRank) const;
    int getRewardBoxIndex(int /*playerRank*/) const { return -1; }
    /// Grants the own row's reward once and marks the reward collected.
    void AddMyRankRewardData();
    void GetRewardAndResetRank();
    /// Opens the leaderboard; offline the network prompt.
    void ShowRankUI(const PKRankUIOpenParams* openParams = nullptr, std::function<void()> openAction = nullptr) override;
    /// Why a rows reply is refused, or "" when it is accepted.
    static std::string CheckRows(const std::vector<GroupPlayerRankInfo>& rows);
    /// Orders rows by rank, equal ranks by the earlier update stamp; stable.
    static void SortRows(std::vector<PKRankItemData>& rows);

    /// The open parameters of the latest `ShowRankUI` (the leaderboard screen reads them).
    std::optional<PKRankUIOpenParams> rankOpenParams;

private:
    Engine::Task<void> NextActivityTimeRoutine();
    void SetStatus(GActivityStatus status, float countdown);
    float SecondsUntil(const Orvane::DateTime& t) const;

    /// Uploads sent so far; a reply older than the latest one sent never lowers the score.
    uint64_t uploadsSent = 0;
    /// Guards continuations after the logic is gone or re-initialised.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
