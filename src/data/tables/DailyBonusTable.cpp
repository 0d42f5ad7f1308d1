#include "data/tables/DailyBonusTable.h"

DailyBonusElement::DailyBonusElement(const Cells& elementData)
    : Id(IntAt(elementData, 0)),
      Weight(IntAt(elementData, 1)),
      Type(IntAt(elementData, 2)),
      Reward(FloatAt(elementData, 3)),
      HintRatioConditionFrom(FloatAt(elementData, 4)),
      HintRatioConditionTo(FloatAt(elementData, 5)) {}
