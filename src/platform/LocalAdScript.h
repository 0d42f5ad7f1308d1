// What the local ad SDK stand-ins do with each load and show: how long it takes and how it ends.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace Platform {

enum class LocalAdOutcome {
    /// Fills, plays to its end and (rewarded) grants the reward.
    Watched,
    /// The load ends with the no-fill error.
    NoFill,
    /// The load ends with another error.
    LoadError,
    /// Fills, but the show fails at once.
    ShowFailed,
    /// Fills, and the viewer closes it half way (no reward).
    ClosedEarly,
    /// Fills and plays, but never reports its end (the overlay's close button still ends it).
    NeverCloses,
};

struct LocalAdScript {
    /// Unscaled seconds from a load request to its outcome.
    double fillSeconds = 1.0;
    /// Unscaled seconds an interstitial and a rewarded video play.
    double interstitialSeconds = 3.0;
    double rewardedSeconds = 5.0;
    LocalAdOutcome outcome = LocalAdOutcome::Watched;
    /// Watched rewarded videos: the reward arrives this many frames after the close (0: before it),
    /// or this many unscaled seconds after it when greater than 0.
    int rewardFramesAfterClose = 0;
    double rewardSecondsAfterClose = 0.0;
};

/// "watched", "no fill", "load error", "show failed", "closed early", "never closes".
const char* ToString(LocalAdOutcome outcome);

/// Reads the settings member `Ads/Local` ({"FillSeconds", "InterstitialSeconds", "RewardedSeconds",
/// "Outcome"}, each optional). Throws std::invalid_argument naming the member that is not usable.
LocalAdScript ParseLocalAdScript(const nlohmann::json& settings);

} // namespace Platform
