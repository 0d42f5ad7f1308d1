// The level-start dialog with the win streak (least form).
#pragma once
#include "play/LevelStartUI.h"

class LevelStartWithWinContinuityUI : public LevelStartUI {};
