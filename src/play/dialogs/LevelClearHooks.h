// What the star flight of the clear screen asks of the star league; the app installs it.
#pragma once
#include <functional>

/// Unset reads as: the player is outside the league.
struct LevelClearHooks {
    /// The player takes part in the league (level 16 or above during a running season).
    static inline std::function<bool()> checkPlayedRank;

    static void Reset() { checkPlayedRank = nullptr; }
};
