// The duel's booster button (least form): the level bar's button with the duel's own press handling,
// asking the duel controller through IDuelBoosterHost.
#pragma once
#include <functional>

#include "board/HintItem.h"

class PKHintItem : public HintItem {
public:
    /// Set by the player's panel: shows the coin tip on this button.
    std::function<void(PKHintItem*)> onCoinNotEnough;
    void onItemClick() override;
};
