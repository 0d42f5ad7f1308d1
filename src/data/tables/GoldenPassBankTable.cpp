/*
 * Converts the first four cells of a text row into one bank row, keyed by column 0.
 */
#include "data/tables/GoldenPassBankTable.h"

GoldenPassBankElement::GoldenPassBankElement(const Cells& elementData)
    : Id(IntAt(elementData, 0)),
      PassGroup(IntAt(elementData, 1)),
      BonusMax(IntAt(elementData, 2)),
      BonusExchangeCount(IntAt(elementData, 3)) {}
