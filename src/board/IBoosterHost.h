// What a booster button asks of the in-level screen that holds it.
#pragma once
#include <functional>

#include "data/records/ItemType.h"

class IBoosterHost {
public:
    virtual ~IBoosterHost() = default;
    /// The slot row is moving: taps wait.
    virtual bool IsRowMoving() const = 0;
    /// The level stands still while the buy dialog is up, and goes on after it.
    virtual void PauseForBuy() = 0;
    virtual void ResumeAfterBuy() = 0;
    /// Opens the buy dialog for `type`; `onBuy` runs after a purchase, `onClose` when it is closed
    /// without one (at once when there is no dialog).
    virtual void OpenBuyItem(ItemType type, std::function<void()> onBuy, std::function<void()> onClose) = 0;
};
