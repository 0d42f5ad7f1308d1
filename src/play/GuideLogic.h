// The tutorial (least form: what start-up and the booster bar need of it).
#pragma once
#include "data/GuideTable.h"
#include "data/ItemType.h"

class GuideLogic {
public:
    /// The guide that runs now; Invalid when none.
    GuideType curType = GuideType::Invalid;
    /// Pads the tutorial steps to 14 and saves them.
    void Init();
    bool isGuiding() const { return curType != GuideType::Invalid; }
    /// The booster's guide runs (Shuffle, Hint, Freeze, Undo; false for any other item).
    bool IsGuidingHintType(ItemType itemType) const;
};
