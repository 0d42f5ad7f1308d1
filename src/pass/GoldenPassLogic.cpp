// GoldenPassLogic: the battle pass.
#include "pass/GoldenPassLogic.h"

void GoldenPassLogic::Init() {}
