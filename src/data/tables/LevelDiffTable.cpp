/*
 * Converts six cells, two of them fractional; LevelDiffForFastTable uses the same element, so both
 * texts need this column order.
 */
#include "data/tables/LevelDiffTable.h"

LevelDiffElement::LevelDiffElement(const Cells& elementData)
    : Id(IntAt(elementData, 0)),
      EaseStep(IntAt(elementData, 1)),
      EaseRateSlow(FloatAt(elementData, 2)),
      EaseRateFast(FloatAt(elementData, 3)),
      AllUserTime(IntAt(elementData, 4)),
      ExpLeftTime(IntAt(elementData, 5)) {}
