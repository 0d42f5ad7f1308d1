// What the booster logic asks of the duel controller, which lives in a later folder.
#pragma once
#include "core/util/SeamLink.h"
#include "data/records/ItemType.h"

class IHintDuel {
public:
    virtual ~IHintDuel() = default;
    /// The duel's level, for the booster record.
    virtual int PlayingLevel() = 0;
    /// Applies a booster used in a duel.
    virtual void OnUseItem(ItemType type) = 0;
};

/// Without a duel the record reads level 0 and a used booster has no duel effect.
using HintDuel = SeamLink<IHintDuel>;
