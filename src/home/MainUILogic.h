// The home screen state: the star and level chests (least form: what start-up needs of it) and the
// coin count the coin bars display.
#pragma once
#include "play/ctrl/LevelServices.h"
#include "ui/ICashDisplay.h"

/// The level controller's home page (ILevelHome) and the screen facade's coin display
/// (ICashDisplay) once the logic owner attaches it.
class MainUILogic : public ILevelHome, public ICashDisplay {
public:
    ~MainUILogic() override { CashDisplay::Detach(this); }
    /// FlyCashUI::CurDisplayCash becomes the player's coins.
    void ShowPlayerCash() override;
    void SetChestCurrent(int stars, int level) override {
        starChestCurStar = stars;
        levelChestCurLevel = level;
    }
    void SetChestTarget(int stars, int level) override {
        starChestTargetStar = stars;
        levelChestTargetLevel = level;
    }
    int starChestCurStar = 0;
    int starChestTargetStar = 0;
    int levelChestCurLevel = 0;
    int levelChestTargetLevel = 0;
    /// Starts both chests from the player's stars and level.
    void Init();
};
