// TimerLogic: timer texts.
#include "play/TimerLogic.h"

void TimerLogic::Init() {}
