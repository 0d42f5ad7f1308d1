// The loop levels' logic over its record.
#include "levels/LoopLevelLogic.h"

#include "data/DataMng.h"

void LoopLevelLogic::Init() {}

void LoopLevelLogic::addLoopIndex() { DataMng::Instance().LoopLevelData->addLoopIndex(); }
