// What the clear screens ask of the star league and the ads; the app installs these.
#pragma once
#include <functional>

#include "core/track/RewardTrackEvents.h"
#include "engine/Task.h"

namespace Engine {
class GameObject;
}

/// Unset ones read as: no league season, no video watched, nothing to refresh or open.
struct LevelClearHooks {
    /// The league season's status is Go.
    static inline std::function<bool()> rankStatusIsGo;
    /// The player takes part in the league (level 16 or above during a running season).
    static inline std::function<bool()> checkPlayedRank;
    /// Refreshes the rank text of a league badge.
    static inline std::function<void(Engine::GameObject*)> updateRankText;
    /// Opens the league page; `onClose` runs when it closes.
    static inline std::function<void(std::function<void()>)> openRankGameUI;
    /// Shows a rewarded video; true only when it was watched to the end.
    static inline std::function<Engine::Task<bool>(RewardedAdFrom)> watchRV;

    static void Reset() {
        rankStatusIsGo = nullptr;
        checkPlayedRank = nullptr;
        updateRankText = nullptr;
        openRankGameUI = nullptr;
        watchRV = nullptr;
    }
};
