// The loop-level record's one mutator.
#include "data/records/LoopLevelData.h"

void LoopLevelData::addLoopIndex() {
    loopIndex += 1;
    Save();
}
