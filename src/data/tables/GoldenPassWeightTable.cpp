/*
 * Converts two whole-number cells; ItemPerLevel, from column 0, is also the key.
 */
#include "data/tables/GoldenPassWeightTable.h"

GoldenPassWeightElement::GoldenPassWeightElement(const Cells& elementData)
    : ItemPerLevel(IntAt(elementData, 0)),
      ItemCountWeight(IntAt(elementData, 1)) {}
