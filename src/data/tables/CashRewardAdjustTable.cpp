#include "data/tables/CashRewardAdjustTable.h"

CashRewardAdjustElement::CashRewardAdjustElement(const Cells& elementData)
    : Id(IntAt(elementData, 0)),
      HintRatio(IntAt(elementData, 1)),
      RewardRatio(FloatAt(elementData, 2)) {}
