/*
 * Converts nine cells into one tutorial step; Type and GuideUIType stay plain ints, with no check
 * here against the enums of the header.
 */
#include "data/tables/GuideTable.h"

GuideElement::GuideElement(const Cells& elementData)
    : Id(IntAt(elementData, 0)),
      Type(IntAt(elementData, 1)),
      Step(IntAt(elementData, 2)),
      TriggerType(IntAt(elementData, 3)),
      LevelId(IntAt(elementData, 4)),
      ItemUnlock(TextAt(elementData, 5)),
      GuideUIType(IntAt(elementData, 6)),
      GuideWord(TextAt(elementData, 7)),
      Desc(TextAt(elementData, 8)) {}
