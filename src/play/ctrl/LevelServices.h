// What the level controller asks of the later subsystems: battle pass and activities, ads, league,
// home page, popups and piggy bank. Each is attached by its provider; none attached reads as below.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/track/AdTrackEvents.h"
#include "engine/Task.h"

/// The battle pass and the activities around a level. None: no pass, no weekly toy.
class ILevelPass {
public:
    virtual ~ILevelPass() = default;
    virtual void InitActivityInfo() = 0;
    virtual void InitGame() = 0;
    virtual bool IsUnlock() = 0;
    virtual bool IsBonusFull() = 0;
    /// The current collectible toy and how many a level deals.
    virtual std::string ItemId() = 0;
    virtual int ItemCount() = 0;
    virtual bool IsInWeeklyDoubleTime() = 0;
    /// Banks the attempt's pass points into the pass.
    virtual void UpdateGameScoreAdd() = 0;
};

/// The ad policy. None: no interstitial.
class ILevelAds {
public:
    virtual ~ILevelAds() = default;
    /// An interstitial for that placement when the policy allows; true when one was shown.
    virtual Engine::Task<bool> ShowInterstitial(InterstitialAdFrom from) = 0;
    virtual void SetMatchShowInterstitialTime(int64_t time) = 0;
};

/// The star league. None: no league score.
class ILevelLeague {
public:
    virtual ~ILevelLeague() = default;
    /// Adds to the saved league score when the player takes part in the season.
    virtual void AddLevelScore(int score) = 0;
    /// Uploads the league score; not awaited.
    virtual void UploadLevelScore() = 0;
};

/// The home page's chest progress: the values it animates from, and to. None: nothing to animate.
class ILevelHome {
public:
    virtual ~ILevelHome() = default;
    virtual void SetChestCurrent(int stars, int level) = 0;
    virtual void SetChestTarget(int stars, int level) = 0;
};

/// The popup queue. None: no popups, done at once.
class ILevelPopups {
public:
    virtual ~ILevelPopups() = default;
    /// The popups of a trigger (1 level start, 2 next level); completes when they are done.
    virtual Engine::Task<void> PopUpIfNeeded(int trigger) = 0;
};

/// The piggy bank. None: no dialog.
class ILevelPiggyBank {
public:
    virtual ~ILevelPiggyBank() = default;
    /// Opens the piggy-bank dialog showing `piggyCash` just added; it calls `onClose` when it closes.
    /// False (nothing opened, `onClose` not kept) when there is no such dialog.
    virtual bool OpenPiggyBank(int piggyCash, std::function<void()> onClose) = 0;
};
