/*
 * Converts three whole-number cells into one row, keyed by column 0.
 */
#include "data/tables/PKLevelDiffTable.h"

PKLevelDiffElement::PKLevelDiffElement(const Cells& elementData)
    : Id(IntAt(elementData, 0)),
      FirstPlayTime(IntAt(elementData, 1)),
      FurtherPlayTime(IntAt(elementData, 2)) {}
