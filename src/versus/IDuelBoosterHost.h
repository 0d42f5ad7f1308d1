// What the duel's booster button asks of the duel controller.
#pragma once
#include "core/util/SeamLink.h"

class IDuelBoosterHost {
public:
    virtual ~IDuelBoosterHost() = default;
    /// The duel refuses presses (result known, own row moving).
    virtual bool IsPressBlocked() = 0;
    /// The duel controller's touch flag.
    virtual bool IsGamingTouch() = 0;
};

/// Without a duel controller no press is refused and touch reads as on.
using DuelBoosterHost = SeamLink<IDuelBoosterHost>;
