// RateLogic: the rating prompt.
#include "home/RateLogic.h"

void RateLogic::Init() {}
