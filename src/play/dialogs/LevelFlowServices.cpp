// LevelFlowServices: back to unset.
#include "play/dialogs/LevelFlowServices.h"

#include "data/records/DataMng.h"

// Assigning {} empties each std::function, so DisplayCash falls back to 0 and LeagueButtonShown to
// false until they are installed again.
void LevelFlowServices::Reset() {
    ShowInterstitial = {};
    WatchRV = {};
    GetDisplayCash = {};
    SetDisplayCash = {};
    BuyLife = {};
    SetShopCloseAction = {};
    PassIsUnlock = {};
    PassHasPass = {};
    PassItemId = {};
    SetUpPassStrip = {};
    SetPassStripInteractable = {};
    RankIsGo = {};
    OpenRankGameUI = {};
    UpdateRankText = {};
}

bool LevelFlowServices::LeagueButtonShown() {
    // RankIsGo is tested before the call because calling an empty std::function throws
    // std::bad_function_call.
    return DataMng::Instance().PlayerData->Level - 1 >= 15 && RankIsGo && RankIsGo();
}
