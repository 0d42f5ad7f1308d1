// The duel's booster button (least form): the level bar's button with the duel's own press handling.
#pragma once
#include <functional>

#include "board/HintItem.h"

class PKHintItem : public HintItem {
public:
    /// Set by the player's panel: shows the coin tip on this button.
    std::function<void(PKHintItem*)> onCoinNotEnough;
    /// The duel's refusals (result known, own row moving); unset reads as none.
    static inline std::function<bool()> isPressBlocked;
    /// The duel controller's touch flag; unset reads as on.
    static inline std::function<bool()> isGamingTouch;

    void onItemClick() override;
};
