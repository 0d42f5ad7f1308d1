// What the level controller and the in-level screen hand to the dialogs they open: the ways out of them.
// Each dialog class implements its interface; a screen of another class there (a placeholder) has none.
#pragma once
#include <functional>

#include "data/records/ItemType.h"
#include "play/ctrl/OutType.h"

/// The continue dialog of a level about to be lost.
class ILevelContinueDialog {
public:
    virtual ~ILevelContinueDialog() = default;
    struct Ways {
        std::function<void()> giveUp, coins, video, pass;
    };
    virtual void OfferContinue(OutType type, Ways ways) = 0;
};

/// The fail dialog.
class ILevelFailDialog {
public:
    virtual ~ILevelFailDialog() = default;
    virtual void SetWays(std::function<void()> quit, std::function<void()> retry) = 0;
};

/// Both clear screens; `video` (the star multiplier's rewarded video) is used by the one that has it.
class ILevelClearDialog {
public:
    virtual ~ILevelClearDialog() = default;
    virtual void SetWays(std::function<void(int multiple)> video, std::function<void()> next,
                         std::function<void()> home) = 0;
};

/// The level-start dialog.
class ILevelStartDialog {
public:
    virtual ~ILevelStartDialog() = default;
    virtual void SetWays(std::function<void()> start, std::function<void()> close) = 0;
};

/// The booster buy dialog, opened from the in-level bar.
class ILevelBuyItemDialog {
public:
    virtual ~ILevelBuyItemDialog() = default;
    virtual void OfferItem(ItemType type, std::function<void()> onBuy, std::function<void()> onClose) = 0;
};

/// The pause dialog.
class ILevelPauseDialog {
public:
    virtual ~ILevelPauseDialog() = default;
    virtual void SetResume(std::function<void()> resume) = 0;
};
