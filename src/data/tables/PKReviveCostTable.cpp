/*
 * Converts five whole-number cells into one cost row; IsRVOpen stays an int, not a bool.
 */
#include "data/tables/PKReviveCostTable.h"

PKReviveCostElement::PKReviveCostElement(const Cells& elementData)
    : Id(IntAt(elementData, 0)),
      StackLevel(IntAt(elementData, 1)),
      ReviveTime(IntAt(elementData, 2)),
      Coin(IntAt(elementData, 3)),
      IsRVOpen(IntAt(elementData, 4)) {}
