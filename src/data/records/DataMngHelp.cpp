// The first-open defaults.
#include "data/records/DataMngHelp.h"

#include "core/track/AppTrackEvents.h"
#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "shell/AppConfig.h"
#include "shell/GameConfig.h"

// Fills a new player's records with the configured starting stock and then reports what was
// granted. The stored FirstAccessTime is the guard: while it equals the minimum date the defaults
// are written, and writing them sets that time, so a later call returns false and changes nothing.
// The report is read back from the filled record, so the defaults have to be applied before it is
// built.
bool DataMngHelp::SetDefault() { return SetFirstOpenDefault(); }

bool DataMngHelp::SetFirstOpenDefault() {
    auto& player = *DataMng::Instance().PlayerData;
    if (player.FirstAccessTime != Orvane::DateTime::MinValue()) return false;
    SetPlayerDataDefault();
    SetOtherDataDefault();

    const auto& fresh = *DataMng::Instance().PlayerData;
    PlayerInitTrackEvent record;
    record.RewardCash = fresh.Cash;
    record.ShuffleNum = fresh.ShuffleNum();
    record.HintNum = fresh.HintNum();
    record.FreezeNum = fresh.FreezeNum();
    record.AddTimeNum = fresh.AddTimeNum();
    record.StormNum = fresh.StormNum();
    record.UndoNum = fresh.UndoNum();
    record.Trigger();
    return true;
}

void DataMngHelp::SetPlayerDataDefault() {
    auto& player = *DataMng::Instance().PlayerData;
    // The multiplier call may give a different amount from InitCash, so read the granted coins
    // from the record.
    player.Cash = player.GetMulitplierCoinsByTimeoutFirstCash(GameConfig::InitCash);
    player.ShuffleNum(GameConfig::InitShuffleNum);
    player.HintNum(GameConfig::InitHintNum);
    player.FreezeNum(GameConfig::InitFreezeNum);
    player.AddTimeNum(GameConfig::InitAddTimeNum);
    player.StormNum(GameConfig::InitStormNum);
    player.UndoNum(GameConfig::InitUndoNum);
    // Closes the guard of SetFirstOpenDefault; set before Save so that the stock and the mark are
    // saved together.
    player.FirstAccessTime = DateTimeUtil::Now();
    player.Save();
}

void DataMngHelp::SetOtherDataDefault() {
    auto& other = *DataMng::Instance().OtherData;
    other.UpdateRewardAppVersion = AppConfig::Version;
    other.Save();
}
