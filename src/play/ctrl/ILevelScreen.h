// What the level controller asks of the open in-level screen and its board.
#pragma once
#include <optional>

#include "data/records/ItemType.h"

class ILevelScreen {
public:
    virtual ~ILevelScreen() = default;
    /// The board's Shuffle, Hint and Undo effects.
    virtual void BoardItemEffect(ItemType type) = 0;
    /// The frozen overlay and the thaw animation.
    virtual void ShowFrozen() = 0;
    virtual void ShowThaw() = 0;
    /// Runs the start sequence again (a retry).
    virtual void RestartGame() = 0;
    virtual void ClearBoard() = 0;
    /// The stars still flying to the top bar; none without the star counter.
    virtual std::optional<int> StarsFlying() = 0;
    virtual void Congratulate() = 0;
    /// The end-of-level reset animation.
    virtual void PlayReset() = 0;
    virtual void RefreshTimer() = 0;
    /// Puts the row back after a continue (and resumes the clock).
    virtual void PutbackTargetToys() = 0;
    /// Drops `count` bonus lightning toys onto the board.
    virtual void AddOutOfRewardLightnings(int count) = 0;
    virtual void ResetOutlineHint() = 0;
    virtual bool IsTargetViewMoving() const = 0;
    /// Scales every toy on the board by `multiplier` of its mode scale.
    virtual void RefreshAllToysScale(float multiplier) = 0;
};

/// The in-level screen attaches itself to the current level controller while it is enabled; the
/// controller then calls it, and goes without it once it is detached.
void AttachLevelScreen(ILevelScreen* screen);
void DetachLevelScreen(ILevelScreen* screen);
