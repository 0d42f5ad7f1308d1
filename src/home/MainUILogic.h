// The home screen state: the chest values the home page animates from and to, the live screen, and
// the coin count the coin bars display.
#pragma once
#include "engine/Object.h"
#include "play/ctrl/LevelServices.h"
#include "ui/ICashDisplay.h"

class MainUI;

/// The level controller's home page (ILevelHome) and the screen facade's coin display
/// (ICashDisplay) once the logic owner attaches it. A bar animates only while its current value is
/// below its target.
class MainUILogic : public ILevelHome, public ICashDisplay {
public:
    ~MainUILogic() override { CashDisplay::Detach(this); }
    /// FlyCashUI::CurDisplayCash becomes the player's coins.
    void ShowPlayerCash() override;
    void SetChestCurrent(int stars, int level) override {
        starChestCurStars = stars;
        levChestCurLevel = level;
    }
    void SetChestTarget(int stars, int level) override {
        starChestTargetStars = stars;
        levChestTargetLevel = level;
    }
    int starChestCurStars = 0;
    int starChestTargetStars = 0;
    /// Level values are the player's level - 1.
    int levChestCurLevel = 0;
    int levChestTargetLevel = 0;
    /// The home screen last initialised; kept after it closes.
    Engine::Ref<::MainUI> MainUI;
    /// Starts all four values from the player's stars and level.
    void Init();
};
