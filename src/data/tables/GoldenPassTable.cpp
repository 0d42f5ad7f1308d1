/*
 * Converts seven whole-number cells into one pass row; columns are read by position, so the text
 * must keep this order.
 */
#include "data/tables/GoldenPassTable.h"

GoldenPassElement::GoldenPassElement(const Cells& elementData)
    : Id(IntAt(elementData, 0)),
      PassLevel(IntAt(elementData, 1)),
      KeyNum(IntAt(elementData, 2)),
      UserLevel(IntAt(elementData, 3)),
      RewardGroup(IntAt(elementData, 4)),
      Type(IntAt(elementData, 5)),
      Amount(IntAt(elementData, 6)) {}
