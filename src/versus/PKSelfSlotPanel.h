// The player's duel panel: the hint, shuffle and undo buttons with the rules for using them.
#pragma once
#include <chrono>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "versus/PKSlotPanel.h"

class PKHintItem;

class PKSelfSlotPanel : public PKSlotPanel {
public:
    PKHintItem* hintItem = nullptr;
    PKHintItem* shuffleItem = nullptr;
    PKHintItem* undoItem = nullptr;
    /// Copied over a button when coins are short (also by the screen for its revive button).
    Engine::GameObject* cantUseItemTip = nullptr;
    /// The device clock at the last accepted shuffle; none before the first.
    std::optional<std::chrono::system_clock::time_point> shuffleTime;

    static constexpr double ShuffleWindowSeconds = 2.5;

    /// A booster press that passed the button's own checks.
    void useItem(PKHintItem* item);
    void OnCoinNotEnough(PKHintItem* item);
    /// The shop closed: the buttons show the new stock and coins.
    void backFromShop();

protected:
    void InitView() override;
    void Update() override;

private:
    Engine::Task<void> WatchShop();
};
