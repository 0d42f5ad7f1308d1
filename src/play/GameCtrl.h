// The level controller: the state of the level being played, its start, toy list, boosters and freeze.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/ToyData.h"
#include "data/ItemType.h"
#include "data/LevelData.h"
#include "engine/Singleton.h"
#include "engine/Task.h"
#include "play/GameTimeMgr.h"

enum class FAIL_TYPE : int { NONE = 0, SLOT = 1, TIME = 2 };

/// Created on first use and kept for the process; screens around a level read it through Instance.
class GameCtrl : public Engine::Singleton<GameCtrl> {
public:
    /// Makes the playing level readable by the tracking helper.
    GameCtrl();

    /// What the controller asks of later subsystems (popups, battle pass, activities, ads) and of the
    /// in-level screen and its board; an unset service does nothing (or answers "no").
    struct Services {
        std::function<void()> InitActivityInfo;
        /// The popup queue of a trigger (1 level start, 2 next level); completes when it is done.
        std::function<Engine::Task<void>(int)> PopUpIfNeeded;
        std::function<void()> GoldenPassInitGame;
        std::function<bool()> GoldenPassIsUnlock;
        std::function<bool()> GoldenPassIsBonusFull;
        std::function<std::string()> GoldenPassItemId;
        std::function<int()> GoldenPassItemCount;
        std::function<bool()> GoldenPassIsInWeeklyDoubleTime;
        std::function<void(int64_t)> SetMatchShowInterstitialTime;
        /// The board's Shuffle, Hint and Undo effects.
        std::function<void(ItemType)> BoardItemEffect;
        /// The in-level screen's frozen overlay and thaw animations.
        std::function<void()> ShowFrozen;
        std::function<void()> ShowThaw;
        /// The open in-level screen runs its start sequence again (a retry).
        std::function<void()> GameUIRestartGame;
        /// Clears the open in-level screen's board.
        std::function<void()> ClearBoard;
    };
    static inline Services services;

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

    /// The win-streak reward toys: its lightning toys, then its clock toys; none before the streak unlocks.
    std::vector<ToyDataPtr> AddWinContinuityToys();
    /// A toy went from the board into the row: tells the tutorial while one of its pick guides runs.
    void selectToy(const ToyDataPtr& toy);
    /// The level was won: play stops, the board is cleared, then the in-level celebration.
    Engine::Task<void> finish();
    /// The row is full without a match / the clock ran out (play is already paused).
    void lastChanceSlot();
    void lastChanceTime();

    /// The lower-case hexadecimal MD5 of PlayingLevel's decimal text.
    std::string calcMd5() const;

    /// The controller's state for the run summary: "Idle", "Starting", "Running" or "Paused".
    std::string StateName() const;

private:
    /// The clock was started for the current attempt (the in-level start sequence is over).
    bool timerStarted_ = false;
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
};
