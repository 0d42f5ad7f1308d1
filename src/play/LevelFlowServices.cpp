// LevelFlowServices: back to unset.
#include "play/LevelFlowServices.h"

// Empties the service callbacks; callers such as LevelClearUI test a callback before calling it,
// so an emptied one is skipped.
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
