// The update prompt (least form: what start-up needs of it).
#pragma once

class UpdateAppLogic {
public:
    /// Opens the update prompt when one is due; none is due in this build.
    bool ShowIfNeeded() { return false; }
    /// Opens the game's own store page.
    void UpdateApp();
};
