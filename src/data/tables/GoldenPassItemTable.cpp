/*
 * Converts a text row into an int key and a text item id.
 */
#include "data/tables/GoldenPassItemTable.h"

GoldenPassItemElement::GoldenPassItemElement(const Cells& elementData)
    : Id(IntAt(elementData, 0)),
      ItemId(TextAt(elementData, 1)) {}
