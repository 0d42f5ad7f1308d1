/*
 * Converts eleven whole-number cells into one reward band, with a separate amount column per
 * reward; UndoNum and StormNum come last, at columns 9 and 10, after StorageNum.
 */
#include "data/tables/RankRewardTable.h"

RankRewardElement::RankRewardElement(const Cells& elementData)
    : Id(IntAt(elementData, 0)),
      MinRank(IntAt(elementData, 1)),
      MaxRank(IntAt(elementData, 2)),
      CashNum(IntAt(elementData, 3)),
      ShuffleNum(IntAt(elementData, 4)),
      HintNum(IntAt(elementData, 5)),
      FreezeNum(IntAt(elementData, 6)),
      AddtimeNum(IntAt(elementData, 7)),
      StorageNum(IntAt(elementData, 8)),
      UndoNum(IntAt(elementData, 9)),
      StormNum(IntAt(elementData, 10)) {}
