// What the star flight of the clear screen asks of the star league.
#pragma once
#include "core/util/SeamLink.h"

class IClearLeague {
public:
    virtual ~IClearLeague() = default;
    /// The player takes part in the league (level 16 or above during a running season).
    virtual bool CheckPlayedRank() = 0;
};

/// Without a provider the player reads as outside the league.
using ClearLeague = SeamLink<IClearLeague>;
