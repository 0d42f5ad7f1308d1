// The level controller: the state of the level being played, its start, toy list, boosters and freeze.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/ToyData.h"
#include "core/track/AdTrackEvents.h"
#include "data/tables/GuideTable.h"
#include "data/records/ItemType.h"
#include "data/records/LevelData.h"
#include "engine/Singleton.h"
#include "engine/Task.h"
#include "play/ctrl/GameTimeMgr.h"
#include "play/ctrl/ILevelPlay.h"
#include "play/ctrl/OutType.h"
#include "ui/UIHelp.h"

enum class FAIL_TYPE : int { NONE = 0, SLOT = 1, TIME = 2 };

class ILevelAds;
class ILevelGuide;
class ILevelHome;
class ILevelLeague;
class ILevelPass;
class ILevelPiggyBank;
class ILevelPopups;
class ILevelScreen;
class LevelFailureEventParams;
namespace Orvane::UI {
class BaseUI;
}

/// Created on first use and kept for the process; screens around a level read it through Instance.
class GameCtrl : public Engine::Singleton<GameCtrl> {
public:
    /// Makes the playing level readable by the tracking helper.
    GameCtrl();
    ~GameCtrl();

    /// The providers the controller calls: the in-level screen while it is enabled, the tutorial
    /// while it lives (both non-owning, cleared by the provider as it goes), and the later
    /// subsystems, attached by their owner (weak: a provider that goes is gone). Where none is
    /// attached, each call site says what happens instead.
    void AttachScreen(ILevelScreen* screen) { screen_ = screen; }
    void DetachScreen(ILevelScreen* screen) {
        if (screen_ == screen) screen_ = nullptr;
    }
    ILevelScreen* Screen() const { return screen_; }
    void AttachGuide(ILevelGuide* guide) { guide_ = guide; }
    void DetachGuide(ILevelGuide* guide) {
        if (guide_ == guide) guide_ = nullptr;
    }
    ILevelGuide* Guide() const { return guide_; }
    std::weak_ptr<ILevelPass> pass;
    std::weak_ptr<ILevelAds> ads;
    std::weak_ptr<ILevelLeague> league;
    std::weak_ptr<ILevelHome> home;
    std::weak_ptr<ILevelPopups> popups;
    std::weak_ptr<ILevelPiggyBank> piggyBank;
    /// What the in-level screen reads of the level: this controller, or a stand-in lent by a test of
    /// the screen alone (null gives the controller back).
    ILevelPlay& Play();
    void LendPlay(ILevelPlay* play) { lentPlay_ = play; }
    /// The battle pass's current collectible toy; empty without a pass.
    std::string PassItemId() const;

    /// The number of the level being played; set when a start has taken its life, 0 after Init.
    int PlayingLevel = 0;
    GameTimeMgr timeMgr;
    int currentStar = 0;
    int currentCombo = 1;
    std::vector<int> comboQueue;
    bool isGaming = false;
    /// Taps on the board, the pause button and the booster bar are accepted.
    bool isGamingTouch = false;
    /// The level-start popups have run; the in-level screen waits for it before it spawns toys.
    bool IsPopupFinish = false;
    bool isUnlimitedLife = false;
    /// The add-time booster was chosen before the level.
    bool extraTime = false;
    bool stormOnLevelStart = false;
    bool isFreezing = false;
    FAIL_TYPE failType = FAIL_TYPE::NONE;
    int failCount = 0;
    int timeOutReviveCount = 0;
    int spaceOutReviveCount = 0;
    /// The level clock is stopped.
    bool isPause = false;
    std::optional<LevelData> curLevelData;
    int goldenPassScore = 0;

    void Init();

    /// Starts the player's current level; does not wait.
    void startPuzzle();
    /// Starts `level`. The level is read and checked before a life is taken; a start that fails
    /// after that gives the life back, returns to idle, shows a notice and goes home.
    Engine::Task<void> startPuzzleByLevel(int level);
    /// True (home and notice opened) when `levelId` lies past the last level and loop levels are locked.
    bool processExceedLastLevel(int levelId);
    /// Takes one life when at least `count` lives (or unlimited lives) are there.
    bool checkDelPlayLife(int count);
    /// Loads the playing level and sets up the clock and the attempt's counters.
    void initGameParams();
    /// Retries the playing level with the in-level screen open; the level is read before the life is taken.
    Engine::Task<void> restartGame();
    std::optional<LevelData> LoadLevelData(int lev);
    std::optional<LevelData> GetCurLevelData();
    std::string GetLevelDiffuclty(int level);
    bool IsLevelHardOrExtreme(int level);
    /// 0 none or normal, 1 "hard", 2 "extreme", for the difficulty manager's current level.
    int GetCurLevelHardOrExtreme() const;

    void gameTimerStart();
    /// Stops the clock; taps stay on while a freeze runs.
    void gameTimerPause();
    void gameTimerResume();
    void resetGameParams();
    /// Leaves the level from any state.
    void Quit();
    /// The in-level screen could not start the attempt: undone as a failed start (life back, home).
    void StartFailed(const std::string& why);

    /// The goal toys, board triples and weekly toys, reproducible for the level.
    std::vector<ToyDataPtr> getLevelToysData();
    std::vector<ToyDataPtr> getLevelRandomToysData(const LevelData& levelData);
    std::vector<ToyDataPtr> AddSpecialItems(SpecialItemType type, int count);
    ToyDataPtr CreateSpecialToy(SpecialItemType type, int idx);

    /// The effect of a booster the bar has already taken and paid for.
    void applyItemEffect(ItemType type);
    void freezeItemEffect(float freezeTime);
    void Frozen();
    void onFreezingCountdown();
    void Thaw();
    bool isGameCountDownWarning() const;
    void AddGoldenPassScore();

    /// The level-start dialog: the one with the win streak once the streak is unlocked.
    Orvane::UI::BaseUI* OpenLevelStartUI();
    /// After a clear: straight into the next level while the storm is locked and the level is a
    /// normal one, else the level-start dialog (its close leaves the level for home).
    void checkLevelStartUI();
    /// The win-streak reward toys: lightning toys, then clock toys, numbered from 0.
    std::vector<ToyDataPtr> AddWinContinuityToys();
    /// The tutorials that point at toys of the board.
    static constexpr std::array<GuideType, 4> ToyPickingGuides{GuideType::SelectToy, GuideType::Lightning,
                                                               GuideType::Clock, GuideType::PassItem};
    /// A toy was picked: the toy-picking tutorials hear of it.
    void selectToy(const ToyDataPtr& toyData);
    /// A won, lost or left level ends its toy-picking tutorial (its progress stays), so that the
    /// tutorial's text and pick limit do not outlast the board they point at.
    void stopToyPickingGuides();
    void resetOutlineHint();
    bool IsTargetViewMoving();
    /// Home-page chest checks.
    bool checkRewardForLevel() const;
    bool checkRewardForStar() const;
    void GM_RefreshAllToysScale(float scaleMultipiler);

    // ---- the win ----
    /// 3 stars under 40 % of the time used, 2 under 70 %, else 1 (whole seconds used).
    static int StarsForTime(int usedSeconds, float durationSeconds);
    /// The win: records saved together, then the celebration, the interstitial and the clear screen.
    Engine::Task<void> finish();
    Engine::Task<void> Preload();
    void piggyBankUI(int piggyCash);
    void levelClearUI();
    void addPlayerStar(int extraMultiple);
    Engine::Task<void> startNextLevel();

    // ---- the loss, continues, retry and quit ----
    int GetTimeOutCash() const;
    int GetSpaceOutCash() const;
    int GetTimeOutLightningCount() const;
    int GetSpaceOutLightningCount() const;
    bool checkLastChanceAddTime() const;
    bool checkLastChanceClearSlot() const;
    int AlreadyReviveTimes(FAIL_TYPE type) const;
    int AlreadyReviveTimes(OutType type) const;
    void lastChanceSlot();
    void lastChanceTime();
    void OnBuyTimeOutRevive();
    void OnBuySpaceOutRevive();
    /// A paid continue; false (nothing granted) when the coins do not cover the price.
    bool lastChanceAddTimeToGame(int giveTime);
    bool lastChanceClearSlotToGame();
    void OnRVTimeOutRevive();
    void OnRVSpaceOutRevive();
    /// The continue after a battle-pass purchase: granted without a coin charge.
    void OnPassTimeOutRevive();
    void OnPassSpaceOutRevive();
    Engine::Task<void> fail();
    void quitOrRetry();
    bool checkCanExchangeFullLife() const;
    /// Refills the lives for coins; false (nothing changed) when the coins do not cover it.
    bool exchangeFullLife();
    void rvAddLife();

    /// The lower-case hexadecimal MD5 of PlayingLevel's decimal text.
    std::string calcMd5() const;

    /// The controller's state for the run summary: "Idle", "Starting", "Running" or "Paused".
    std::string StateName() const;

private:
    /// Opens the screen `name` as a T; a screen of another class there (a placeholder) is closed
    /// again and null returned, so the caller goes on without it.
    template <class T>
    static T* OpenScreen(std::string_view name) {
        Orvane::UI::BaseUI* ui = UIHelp::Open(name);
        auto* screen = dynamic_cast<T*>(ui);
        if (ui && !screen) UIHelp::Close(name);
        return screen;
    }
    ILevelScreen* screen_ = nullptr;
    ILevelGuide* guide_ = nullptr;
    std::unique_ptr<ILevelPlay> ownPlay_;
    ILevelPlay* lentPlay_ = nullptr;
    /// The clock was started for the current attempt (the in-level start sequence is over).
    bool timerStarted_ = false;
    /// The current attempt's start took a life.
    bool startLifeTaken_ = false;
    /// The part of a start after its level was read and its life taken.
    Engine::Task<void> RunLevelStart(int lives, bool lifeTaken, bool retry);
    /// Reads and checks `level` through the difficulty manager; none (after the failed start) when it cannot be played.
    std::optional<LevelData> ReadStartLevel(int level);
    /// Checks a life, reads the level, takes the life and runs the start; shared by start and retry.
    Engine::Task<void> BeginLevel(int level, bool retry);
    void initGameParams(std::optional<LevelData> data);
    /// Undoes a start that failed: idle, the life back, the notice, home.
    void FailStart(const std::string& why, bool lifeTaken);
    /// Spends a booster chosen before the level; false when nothing was taken.
    static bool UsePreLevelItem(ItemType unlimited, ItemType stock);
    /// Opens the continue dialog of that kind with its callbacks.
    void OpenOutOfUI(OutType type);
    /// Opens the fail dialog (home or retry).
    void OpenLevelFailUI();
    /// The residual counts of the attempt, for the loss and quit events.
    static void FillResidual(LevelFailureEventParams& params);
    /// The attempt's statistics at its end; a negative star count is left out.
    void RecordAttemptStats(int stars);
    void SetHomeChestNoAnimation();
    void GrantTimeContinue(int seconds);
    void GrantSlotContinue();
    /// The records of one win, saved together.
    int ApplyWinRecords();
};
