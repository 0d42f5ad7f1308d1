// One level attempt's statistics: reset for a new attempt, copy, coin cost and text form.
#include "data/records/LevelStatData.h"

#include "shell/GameConfig.h"

// Clears, copies, prices and prints the counters of one attempt. Reset works from a written-out
// list, so a new per-attempt counter has to be added there or it carries over when a stored copy
// is cloned for the next attempt. CashConsumeAmount and ToString also name their fields one by
// one.
void LevelStatInfo::Reset() {
    ShuffleNum = HintNum = FreezeNum = UndoNum = AddTimeNum = StormNum = 0;
    OutOfCellNum = OutOfCellCostCash = TimeoutNum = TimeoutCostCash = 0;
    DurationRequire = TargetNumRequire = BoardNumRequire = FailCount = ElementNumRequire = 0;
    DurationConsume = StarNum = 0;
}

// Copies every field, including those that are not stored; a derived type has to override this to
// keep its own.
std::unique_ptr<LevelStatInfo> LevelStatInfo::Clone() const { return std::make_unique<LevelStatInfo>(*this); }

// Booster prices are read at the time of the call, while continues add the coins recorded for
// them. With a hint price of 50, two hints and a continue of 100 give 200.
int LevelStatInfo::CashConsumeAmount() const {
    // The booster logic's single prices (HintLogic::GetHintPrice), read from the same settings.
    return HintNum * GameConfig::HintCash() + UndoNum * GameConfig::UndoCash() +
           ShuffleNum * GameConfig::ShuffleCash() + FreezeNum * GameConfig::FreezeCash() +
           AddTimeNum * GameConfig::AddTimeSingleCash() + StormNum * GameConfig::StormSingleCash() +
           TimeoutCostCash + OutOfCellCostCash;
}

std::string LevelStatInfo::ToString() const {
    return "PlayNum:" + std::to_string(PlayNum) + " ShuffleNum:" + std::to_string(ShuffleNum) +
           " HintNum:" + std::to_string(HintNum) + " FreezeNum:" + std::to_string(FreezeNum) +
           " UndoNum:" + std::to_string(UndoNum) + " AddTimeNum:" + std::to_string(AddTimeNum) +
           " StorageNum:" + std::to_string(StormNum) + " OutOfCellNum:" + std::to_string(OutOfCellNum) +
           " TimeoutNum:" + std::to_string(TimeoutNum);
}
