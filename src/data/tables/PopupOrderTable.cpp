/*
 * Converts a popup name and five whole numbers into one row; the name in column 0 is the key, as
 * text.
 */
#include "data/tables/PopupOrderTable.h"

PopupOrderElement::PopupOrderElement(const Cells& elementData)
    : Name(TextAt(elementData, 0)),
      MainOrder(IntAt(elementData, 1)),
      LevelStartOrder(IntAt(elementData, 2)),
      NextLevelOrder(IntAt(elementData, 3)),
      ForegroundOrder(IntAt(elementData, 4)),
      Eat(IntAt(elementData, 5)) {}
