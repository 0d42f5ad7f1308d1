// The tracking consent: when the home screen offers the consent dialog, when the home-page button
// shows, and the one-time reward for a player who allowed tracking.
#pragma once
#include <vector>

#include "home/RewardData.h"

class AllowTrackingLogic {
public:
    /// Nothing to prepare.
    void Init();
    /// The reward, rebuilt at each call: the fixed part, then the coin share of the first
    /// time-out continue price.
    static std::vector<RewardData> GetTrackingRewardList();
    /// The feature applies, the reward is not taken and the level is reached.
    static bool isShowWidget();
    /// Whether the consent dialog is due now; a due dialog stamps the time. Where the button may
    /// show, the offer is remembered and saved either way.
    bool checkPopAllowTracking();
    /// The reward may be granted: level reached, not yet taken, the player said yes and the
    /// platform reports tracking authorized.
    static bool checkPopAllowTrackingReward();
    /// Grants the reward once, with its flag in the same save; gives what was granted (nothing
    /// when it was taken before or the save failed).
    std::vector<RewardData> setRewardToPlayer();
};
