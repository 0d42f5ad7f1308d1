// The playing of one full-screen ad by the local SDK stand-ins: the overlay, the length, the script's
// ending and the order of the callbacks.
#pragma once
#include <functional>
#include <memory>

#include "engine/Task.h"
#include "platform/LocalAdScript.h"

namespace Platform {

struct LocalAdCallbacks {
    std::function<void()> showFailed;
    std::function<void()> opened;
    /// Rewarded formats only; null for an interstitial.
    std::function<void()> rewarded;
    std::function<void()> closed;
};

/// Plays from the next frame on. Calls nothing once `life` has expired; the overlay's close button
/// ends the ad early (no reward before its length has passed).
Engine::Task<void> PlayLocalAd(std::weak_ptr<void> life, LocalAdScript script, LocalAdCallbacks callbacks);

/// Runs `fn` at a later frame, `seconds` of unscaled time from now, unless `life` has expired by then.
/// Detached: the flow does not belong to the caller's screen.
void LocalAdLater(const std::shared_ptr<void>& life, double seconds, std::function<void()> fn);

} // namespace Platform
