// GActivityManagerLogic: the activity scheduler.
#include "pass/GActivityManagerLogic.h"

void GActivityManagerLogic::Init() {}
