/*
 * Converts a text row into an int key and a name.
 */
#include "data/tables/NickNameTable.h"

NickNameElement::NickNameElement(const Cells& elementData)
    : Id(IntAt(elementData, 0)),
      NickName(TextAt(elementData, 1)) {}
