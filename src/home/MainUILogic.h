// The home screen state: the star and level chests (least form: what start-up needs of it).
#pragma once

class MainUILogic {
public:
    int starChestCurStar = 0;
    int starChestTargetStar = 0;
    int levelChestCurLevel = 0;
    int levelChestTargetLevel = 0;
    /// Starts both chests from the player's stars and level.
    void Init();
};
