// AccountLogic: social sign-in.
#include "data/AccountLogic.h"

void AccountLogic::Init() {}
