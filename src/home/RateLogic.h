// The rating prompt: when it is due at a level, and what rating and the rate-for-coins reward do.
#pragma once
#include <string>

#include "home/PopUpUI.h"

class RateLogic {
public:
    /// Nothing to prepare.
    void Init();
    /// Not rated, not yet shown at this level, the prompt not switched off by an early interstitial
    /// level, and the level one of the prompt levels.
    bool IsNeedToShow() const;
    /// "RateCashUI" in the store build that rewards rating, else "RateUI".
    std::string GetUIName() const;
    /// Opens the prompt and prepares the store's review flow.
    void Show();
    /// Asks the store for a rating when `isToRate`; either way the player counts as rated.
    void Rate(bool isToRate);
    /// Grants the rating reward and returns its coins.
    int Collect();
};

/// The rating prompt in the popup queue; naming it records the level it is shown at.
class RatePopUpUI : public PopUpUI {
public:
    RatePopUpUI() : PopUpUI(PopUpUIType::RateUI) {}
    std::string GetUIName() override;
    bool IsNeedToShow() override;
    void Show() override;
};
