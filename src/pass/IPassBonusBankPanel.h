// What the pass progress screen asks of the bonus bank panel it hosts in its "BonusBank" slot (on the
// slot or below it).
#pragma once
#include <functional>

#include "engine/Task.h"
#include "engine/Transform.h"

class IPassBonusBankPanel {
public:
    virtual ~IPassBonusBankPanel() = default;
    /// Draws the bank from the record's step and the shown bank; with an activation action it is
    /// drawn as without the ticket (the unlock follows).
    virtual void initView(const std::function<void()>& activateAction) = 0;
    /// step or cash below 0: the record's.
    virtual void updateView(int step, int cash, bool forActivateAction) = 0;
    /// After a purchase of the ticket.
    virtual void updateUnlockStatusAnim() = 0;
    /// The last step was reached.
    virtual void PlayBankActiveParticles() = 0;
    /// The bank's fill from `from` to `to` coins of `max`.
    virtual Engine::Task<void> fillAnim(float from, float to, float max) = 0;
    /// Anchor of the bank's tip.
    virtual Engine::Transform* TipPos() = 0;
    /// The bank chest, where the coins land; plays "collect" when it has an animator.
    virtual Engine::Transform* BoxAnim() = 0;
};
