// What the in-level screen and its bars ask of the level being played: its state, its toys, its clock.
#pragma once
#include <string>
#include <vector>

#include "board/ToyData.h"
#include "data/records/ItemType.h"

class ILevelPlay {
public:
    virtual ~ILevelPlay() = default;
    /// The level-start popups have run; the screen waits for it before it spawns toys.
    virtual bool isPopupFinish() = 0;
    virtual bool isGaming() = 0;
    /// Taps on the board, the pause button and the booster bar are accepted.
    virtual bool isGamingTouch() = 0;
    virtual bool isPause() = 0;
    virtual bool isFreezing() = 0;
    /// A tutorial step is showing.
    virtual bool isGuiding() = 0;
    /// The running tutorial is about the booster `type`.
    virtual bool isGuidingHint(ItemType type) = 0;
    /// The add-time booster was chosen before the level; the storm runs at its start.
    virtual bool extraTime() = 0;
    virtual bool stormOnLevelStart() = 0;
    virtual int playingLevel() = 0;
    virtual int currentCombo() = 0;
    /// The toys of the level to spawn.
    virtual std::vector<ToyDataPtr> levelToys() = 0;
    /// The win-streak reward toys of this attempt (empty without a streak) and the streak level.
    virtual std::vector<ToyDataPtr> winContinuityItems() = 0;
    virtual int winContinuityLevel() = 0;
    /// `count` new bonus lightning toys, not yet in the rules.
    virtual std::vector<ToyDataPtr> outOfRewardLightnings(int count) = 0;
    /// An unfinished undo tutorial is bound to the playing level.
    virtual bool isUndoGuideLevel() = 0;
    virtual void selectToy(const ToyDataPtr& toy) = 0;
    /// Shows or hides the select-toy tutorial's hand.
    virtual void guideSelectToyVisible(bool show) = 0;
    /// The effect of a booster the bar has already taken and paid for.
    virtual void applyItemEffect(ItemType type) = 0;
    virtual void gameTimerStart() = 0;
    virtual void gameTimerPause() = 0;
    virtual void gameTimerResume() = 0;
    /// One frame of the level clock (scaled seconds) while no freeze runs.
    virtual void clockFrame(float deltaTime) = 0;
    virtual void freezingCountdown() = 0;
    /// Real seconds left; below 1 the level timed out.
    virtual float realLeftTime() = 0;
    /// Shown seconds left.
    virtual float leftTime() = 0;
    /// The countdown shows its warning colour.
    virtual bool isCountDownWarning() = 0;
    /// The level's shown and real durations before the add-time booster's seconds.
    virtual float oriDisplayDuration() = 0;
    virtual float oriRealDuration() = 0;
    /// The battle pass's current collectible toy (empty without one).
    virtual std::string passItemId() = 0;
    virtual void addExtraTime(int seconds) = 0;
    virtual void addGoldenPassScore() = 0;
    virtual int goldenPassScore() = 0;
    /// The board is cleared: the win.
    virtual void finish() = 0;
    /// The row is full or the clock ran out: the continue offers.
    virtual void lastChanceSlot() = 0;
    virtual void lastChanceTime() = 0;
    /// The start sequence failed (why): the attempt cannot be played.
    virtual void startFailed(const std::string& why) = 0;
};

/// The level the in-level screen plays: the current world's level controller, or the stand-in a
/// test has lent it (GameCtrl::LendPlay). Looked up at each call, as the world may be reset.
ILevelPlay& LevelPlay();
