#include "data/tables/ChestTypeTable.h"

ChestTypeElement::ChestTypeElement(const Cells& elementData)
    : Id(IntAt(elementData, 0)),
      ImageType(IntAt(elementData, 1)),
      Type(IntArrayAt(elementData, 2)),
      Amount(IntArrayAt(elementData, 3)) {}
