// OfflinePKLogic: recorded opponents.
#include "versus/OfflinePKLogic.h"

void OfflinePKLogic::Init() {}
