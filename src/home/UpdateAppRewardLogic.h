// The reward for updating the game (least form: what start-up needs of it).
#pragma once

class UpdateAppRewardLogic {
public:
};
