// The reward for updating the game: once, for players whose data comes from an older version.
#pragma once

class UpdateAppRewardLogic {
public:
    /// The reward: this share of the timeout coins.
    static constexpr float RewardRate = 1.25f;

    /// No update pending and the reward not yet given for this version.
    bool IsNeedToShow() const;
    /// Opens the reward dialog.
    void Show();
    /// Opens the dialog when due; returns whether it did.
    bool ShowIfNeeded();
    /// Grants the coins and marks the reward given for this version, in one save; returns the coins.
    int Collect();
};

/// The reward dialog's texts.
struct UpdateConfig {
    static constexpr const char* InfoPrefix = "Thank you for your update!\n \n";
    static constexpr const char* Info = "We optimized the gaming experience and made better graphics!\n";
};
