// CloudSaveLogic: cloud save.
#include "data/CloudSaveLogic.h"

void CloudSaveLogic::Init() {}
