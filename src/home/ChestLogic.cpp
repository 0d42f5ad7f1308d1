// ChestLogic: chest contents.
#include "home/ChestLogic.h"

void ChestLogic::Init() {}
