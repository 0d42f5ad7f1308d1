// RateLogic: the rating prompt's rule and actions, and its popup-queue adapter.
#include "home/RateLogic.h"

#include <algorithm>

#include "core/track/RewardTrackEvents.h"
#include "core/util/NativeUtil.h"
#include "core/util/Util.h"
#include "data/records/DataMng.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "ui/UIHelp.h"

// Decides when the rating prompt is due, opens it, records the answer and pays the coin reward,
// all through the shared player record. RatePopUpUI fetches the logic anew for each call and copes
// with getting none. Ask its IsNeedToShow before GetUIName: naming the prompt stores the current
// level, after which the prompt no longer counts as due there.
void RateLogic::Init() {}

bool RateLogic::IsNeedToShow() const {
    const auto& player = *DataMng::Instance().PlayerData;
    const auto& levels = GameConfig::Rate::PopLevels;
    if (player.IsRated() || player.RateUIPopLevel == player.Level) return false;
    // With a first prompt level of 10, an interstitial level of 10 or less turns the prompt off
    // everywhere; 11 leaves it on.
    if (levels.front() >= GameConfig::Ad::Interstitial::Level()) return false;
    return std::find(levels.begin(), levels.end(), player.Level) != levels.end();
}

std::string RateLogic::GetUIName() const {
    return Util::GetIapProvider() == IapProvider::Amazon ? "RateCashUI" : "RateUI";
}

void RateLogic::Show() {
    UIHelp::Open(GetUIName());
    NativeUtil::PrepareRate();
}

void RateLogic::Rate(bool isToRate) {
    if (isToRate) NativeUtil::Rate();
    auto& player = *DataMng::Instance().PlayerData;
    player.IsRated(true);
    player.Save();
}

int RateLogic::Collect() {
    auto& player = *DataMng::Instance().PlayerData;
    // Computed once, so the coins added, tracked and returned are the same number.
    const int coins = player.GetMulitplierCoinsByTimeoutFirstCash(GameConfig::Rate::Cash);
    player.addCash(coins);
    RateRewardTrackEvent record;
    record.Level = player.Level;
    record.RewardCash = coins;
    record.Trigger();
    return coins;
}

namespace {
std::shared_ptr<RateLogic> Logic() { return LogicMng::Live(&LogicMng::RateLogic); }
} // namespace

std::string RatePopUpUI::GetUIName() {
    auto& player = *DataMng::Instance().PlayerData;
    player.RateUIPopLevel = player.Level;
    // Saved before the prompt opens, so a restart at this level does not ask again.
    player.Save();
    auto logic = Logic();
    return logic ? logic->GetUIName() : "RateUI";
}

bool RatePopUpUI::IsNeedToShow() {
    auto logic = Logic();
    return logic && logic->IsNeedToShow();
}

void RatePopUpUI::Show() {
    if (auto logic = Logic()) logic->Show();
}
