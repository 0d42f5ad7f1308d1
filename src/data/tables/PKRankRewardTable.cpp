/*
 * Converts five whole-number cells into one reward band; Type stays a plain int.
 */
#include "data/tables/PKRankRewardTable.h"

PKRankRewardElement::PKRankRewardElement(const Cells& elementData)
    : Id(IntAt(elementData, 0)),
      MinRank(IntAt(elementData, 1)),
      MaxRank(IntAt(elementData, 2)),
      Type(IntAt(elementData, 3)),
      Amount(IntAt(elementData, 4)) {}
