/*
 * Converts two whole-number cells and a fractional factor into one row.
 */
#include "data/tables/PaidUserCoinMultiplierTable.h"

PaidUserCoinMultiplierElement::PaidUserCoinMultiplierElement(const Cells& elementData)
    : ID(IntAt(elementData, 0)),
      TotalCostUSD(IntAt(elementData, 1)),
      PaidUserCoinMultiplier(FloatAt(elementData, 2)) {}
