// GuideLogic: the tutorial.
#include "play/GuideLogic.h"

#include "data/DataMng.h"

// Grows the saved tutorial step list to its minimum length at start-up and matches booster items
// against the running guide.
void GuideLogic::Init() {
    auto& other = *DataMng::Instance().OtherData;
    // Only ever grows: 10 stored steps gain four zeros, a longer list stays as it is.
    if (other.GuideSteps.size() < 14) other.GuideSteps.resize(14, 0);
    other.Save();
}

bool GuideLogic::IsGuidingHintType(ItemType itemType) const {
    switch (itemType) {
    case ItemType::Shuffle: return curType == GuideType::Shuffle;
    case ItemType::Hint: return curType == GuideType::Hint;
    case ItemType::Freeze: return curType == GuideType::Freeze;
    case ItemType::Undo: return curType == GuideType::Undo;
    default: return false;
    }
}
