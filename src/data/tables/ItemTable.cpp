/*
 * Converts a text row into an int key and three text fields.
 */
#include "data/tables/ItemTable.h"

ItemElement::ItemElement(const Cells& elementData)
    : Id(IntAt(elementData, 0)),
      Name(TextAt(elementData, 1)),
      Description(TextAt(elementData, 2)),
      Icon(TextAt(elementData, 3)) {}
