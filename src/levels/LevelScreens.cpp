// The screen templates of the level-data screens.
#include "levels/LevelScreens.h"

#include "levels/WinContinuityInfoUI.h"

void LevelScreens::Register() { WinContinuityInfoUI::RegisterTemplate(); }
