// PKActivityLogic: the versus event.
#include "league/PKActivityLogic.h"

void PKActivityLogic::Init() {}
