#include "data/tables/ChestRewardTable.h"

ChestRewardElement::ChestRewardElement(const Cells& elementData)
    : Id(IntAt(elementData, 0)),
      ChestType(IntAt(elementData, 1)),
      Weight(IntAt(elementData, 2)),
      CashNum(FloatAt(elementData, 3)),
      HintNum(IntAt(elementData, 4)),
      ShuffleNum(IntAt(elementData, 5)),
      FreezeNum(IntAt(elementData, 6)),
      UndoNum(IntAt(elementData, 7)),
      AddtimeNum(IntAt(elementData, 8)),
      StormNum(IntAt(elementData, 9)),
      IsPaidUserIn(IntAt(elementData, 10)),
      StorageNum(IntAt(elementData, 11)),
      HintTime(IntAt(elementData, 12)),
      ShuffleTime(IntAt(elementData, 13)),
      FreezeTime(IntAt(elementData, 14)),
      UndoTime(IntAt(elementData, 15)),
      AddtimeTime(IntAt(elementData, 16)),
      StormTime(IntAt(elementData, 17)),
      ItemGroup(IntAt(elementData, 18)),
      MinLevel(IntAt(elementData, 19)) {}
