// The reward for updating the game (least form: nothing is due).
#pragma once

class UpdateAppRewardLogic {
public:
    /// Opens the update reward dialog when it is due; true when it did.
    bool ShowIfNeeded() { return false; }
};
