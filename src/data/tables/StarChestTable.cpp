/*
 * Converts two whole-number cells into one row, keyed by column 0.
 */
#include "data/tables/StarChestTable.h"

StarChestElement::StarChestElement(const Cells& elementData)
    : Id(IntAt(elementData, 0)),
      ProgressLimit(IntAt(elementData, 1)) {}
