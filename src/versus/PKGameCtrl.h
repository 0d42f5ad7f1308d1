// The duel controller: one versus duel from the matched game to the result, its clock, both
// sides' results and the single hand-over of the outcome.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/IHintDuel.h"
#include "core/event/BaseEventParams.h"
#include "core/track/TrackEvent.h"
#include "engine/Task.h"
#include "board/ToyData.h"
#include "data/records/LevelData.h"
#include "versus/IDuelBoosterHost.h"
#include "versus/IPKDuelSides.h"
#include "versus/PKMatchLogic.h"
#include "versus/PKOperateRecorder.h"

/// One duel participant as shown on screen.
struct GamePlayer {
    int avatar = 0;
    std::string nick;
    int addScore = 0;
    /// Stores both; "YOU" stands for an empty nick.
    void Init(int avatar, const std::string& nick);
    /// A random avatar (1 to 30) and nick.
    void RandomInit();
};

/// The duel scene's animation constants.
struct PKGameConstants {
    float matchAnimMoveTime = 0.2f;
    float matchExplodeLargeScaleRate = 1.7f, matchExplodeLargeAnimTime = 0.3f;
    float matchExplodeSmallScaleRate = 0.5f, matchExplodeSmallAnimTime = 0.1f;
    float matchExplodeParticleWaitTime = 0.3f;
    float moveSpeed = 1;
    float rotationAngles[3] = {0, -20, 0};
    float stableSpeed = 1;
    float stableRange = 0.06f;
    float stableSpace = 5;
};

class PKGameCtrl : public IHintDuel, public IDuelBoosterHost {
public:
    static constexpr float gameUIReadyAnimLength = 7.333f;
    static constexpr float PreparingTime = 3;
    static constexpr float ClockInterval = 0.02f;

    static PKGameCtrl& Instance();
    static void ResetInstance();
    static bool HasInstance() { return instance_ != nullptr; }
    ~PKGameCtrl() override;

    // Read by the screens, the versus event, analytics and the debug panel.
    bool isGaming = false, isPreparing = false, isGamingTouch = false, isWaitingRobot = false;
    bool canRevive = false, isDisconnected = false, isBackGround = false, isPlayingReadyAnim = false;
    int reviveCount = 0;
    PKGameResult selfGameResult = PKGameResult::None, otherGameResult = PKGameResult::None;
    std::optional<double> disconnectedTime, enterBackgroundTime, gameStartTime, gameEndTime, playReadyAnimStartTime;
    PKMatchLogic selfMatchLogic{true}, otherMatchLogic{false};
    PKGameConstants gameConstants;
    std::optional<LevelData> curLevelData;
    std::vector<ToyDataPtr> toyDataList;
    PKOperateRecorder operateRecorder;
    int LevelID = 0;
    PKGameInfo gameInfo;
    PKOperateQueue GameRecordInfo;
    GamePlayer player, opponent;
    PKGameEnterType enterType = PKGameEnterType::Simple;
    int hintNum = 0, shuffleNum = 0, undoNum = 0;
    PKRankUIOpenParams rankUIOpenParams;
    /// Counts duels; callbacks of an earlier duel carry its number and do nothing.
    int serial = 0;
    /// The duel's "PKLevelResult" record went out (one per duel).
    bool levelResultSent = false;
    /// The fee actually charged for the duel.
    int entryFee = 0;

    // Surroundings; defaults when unset.
    std::shared_ptr<IPKDuelScreen> screen;
    std::shared_ptr<IPKDuelClock> clock;
    std::shared_ptr<IPKReplay> replay;
    IPKVersusEvent* versusEvent = nullptr;
    /// The clock, the engine's when unset.
    std::shared_ptr<IPKDuelClock> SharedClock();

    /// Subscribes to the network and application signals; reruns with the start sequence and
    /// never subscribes twice.
    void RegisterEvents();

    /// Starts a duel; a missing set-up logs and does nothing.
    void StartPKGame(const std::optional<PKGameInfo>& info, PKGameEnterType type);
    void SetGameConstantsInst(const PKGameConstants& constants) { gameConstants = constants; }
    void StartPlayReadyAnim();
    void EndPlayReadyAnim() { isPlayingReadyAnim = false; }
    /// Both sides copy the board list.
    void initLevelData();
    /// The settling phase after the boards spawned.
    void Preparing();
    /// The end of the ready animation: the clock, the replay and the recorder start.
    void Start2Play();
    void SomeBodyWin(bool isSelf);
    void SomeBodyOutOfSpace(bool isSelf);
    void RobotFailed();
    void GameTimeOver();
    /// The single hand-over of the outcome.
    void UpdatePKData(bool win);
    void ShowPKGameResult();
    void QuitGame();
    void Quit();
    /// The close button: leaves at once after giving up, otherwise asks through the quit box.
    void ShowQuitEnsureMessagebox();
    /// Pays the revive price and completes the row's strongest kinds from the board; false when
    /// refused (no revive offered, play over, the duel handed over, or coins short).
    bool Revive();
    /// Giving up at a full row: the loss is handed over, then the result or the failed box.
    Engine::Task<void> PlayerFailed();
    void ShowFailedMessagebox();
    /// An unreachable network counts as a disconnection, a reachable one after a disconnection as
    /// the return.
    void CheckInternet();
    void ShowDisconnectedMsgBox();
    void CloseDisconnectedMsgBox();
    void applyItemEffect(ItemType type);
    /// Holds the replay; resumes it only in play, connected and in the foreground.
    void PauseOperatePlayer();
    void ResumeOperatePlayer();
    bool IsTargetViewMoving();
    void match() {}
    void LogSomeVal();

    // IHintDuel
    int PlayingLevel() override { return LevelID; }
    void OnUseItem(ItemType type) override;
    // IDuelBoosterHost
    bool IsPressBlocked() override;
    bool IsGamingTouch() override { return isGamingTouch; }

    // Analytics.
    float GetDuration() const;
    bool GetExpPlayerWin() const { return gameInfo.expPlayerWin; }
    float GetExpPlayerTimeCost() const { return gameInfo.expPlayerPlayTime; }
    float GetExpRobotTimeCost() const;
    GameRecordResult GetExpResult() const { return GameRecordInfo.gameResult; }
    int GetBoardNum() const { return curLevelData ? curLevelData->GetBoardsCount() : 0; }
    std::string GetGameResult() const;
    int GetRewardCash() const;
    int GetLeftBoardNum() const;
    float GetDurationConsume();
    int GetReviveCount() const { return reviveCount; }
    int GetHintItemUsedCount(ItemType type) const;
    int GetCashConsumeAmount() const;

    /// The opponent's result a recording stands for.
    static PKGameResult RecordResult(GameRecordResult result);
    /// The duel's board list: whole triples of every usable entry, indexes 0..n-1, then weekly,
    /// special and template-less toys dropped (leaving gaps).
    static std::vector<ToyDataPtr> BuildToys(const LevelData& level, int levelId,
                                             const std::function<bool(const std::string&)>& hasTemplate = {});
    /// Whether a toy id has a model to spawn; all do when unset.
    std::function<bool(const std::string&)> hasTemplate;

private:
    void ResetState();
    void EndPlay();
    void StartGameCountDown(float seconds);
    void OnClockTick();
    /// Restarts the clock with the time really left after an interruption that began at `since`.
    void RestartClockAfter(double since);
    void SaveRecord(GameRecordResult result);
    void TriggerLevelResult();
    double Now();
    IPKDuelScreen& Screen();
    IPKDuelClock& Clock();
    void UnregisterEvents();
    void OnInternetConnected(BaseEventParams*);
    void OnInternetDisconnected(BaseEventParams*);
    void OnBackground(const Orvane::Track::TrackEvent&);
    void OnForeground(const Orvane::Track::TrackEvent&);
    void OnApplicationQuit(const Orvane::Track::TrackEvent&);
    /// The disconnect box's end: leaves duel `duel` only while it is played and still cut off.
    void OnDisconnectedQuit(int duel);

    static inline std::unique_ptr<PKGameCtrl> instance_;
    int clockSerial = 0;
    /// Flows awaiting the screen hold a weak copy: a reset controller is not touched again.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
