/*
 * Reads a user type row from its first three cells by position.
 */
#include "data/tables/UserTypeTable.h"

UserTypeElement::UserTypeElement(const Cells& elementData)
    : Id(IntAt(elementData, 0)),
      DailyBonusRatio(FloatArrayAt(elementData, 1)),
      ChapterBonusRatio(FloatArrayAt(elementData, 2)) {}
