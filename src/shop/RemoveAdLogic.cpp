// RemoveAdLogic: when the ad-removal offer is due, opening it, and the home page's no-ads button.
#include "shop/RemoveAdLogic.h"

#include <utility>

#include "core/time/DateTime.h"
#include "core/time/DateTimeUtil.h"
#include "core/track/ShopTrackEvents.h"
#include "data/records/DataMng.h"
#include "data/records/OtherData.h"
#include "data/records/PlayerData.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "shop/RemoveAdUI.h"

// Decides whether the ad-removal offer is due and opens it, with the tip time saved in OtherData
// as its memory of past offers. ActionShow writes that time, IsNeedToShow measures the interval
// from it, and ShowRemoveAdWidget reads it to see whether an offer was made. The object attaches
// itself as the offer when built and detaches when destroyed.
RemoveAdLogic::RemoveAdLogic() { RemoveAdOffer::Attach(this); }

RemoveAdLogic::~RemoveAdLogic() { RemoveAdOffer::Detach(this); }

bool RemoveAdLogic::IsNeedToShow() {
    auto ads = LogicMng::Live(&LogicMng::AdLogic);
    if (!ads || !ads->IsInterstitialShowed) return false;
    if (DataMng::Instance().PlayerData->IsRemoveAd()) return false;
    const Orvane::DateTime last = DataMng::Instance().OtherData->RemoveAdTipTime;
    if (last == Orvane::DateTime::MinValue()) return true;
    // Elapsed time equal to the interval already counts as due.
    return (DateTimeUtil::Now() - last).TotalMilliseconds() >= GameConfig::RemoveAdTipInterval;
}

bool RemoveAdLogic::ActionShow(std::function<void()> action) {
    if (DataMng::Instance().PlayerData->Level <= GameConfig::Ad::RemoveAdLevel || !IsNeedToShow()) return false;
    OtherData& other = *DataMng::Instance().OtherData;
    // Stamped and saved before opening, so an attempt that fails to open also restarts the
    // interval.
    other.RemoveAdTipTime = DateTimeUtil::Now();
    other.Save();
    if (!RemoveAdUI::OpenWith(std::move(action))) return false;
    OpenRemoveAdUITrackEvent record;
    record.From = OpenRemoveAdUIFrom::Pop;
    record.Trigger();
    return true;
}

bool RemoveAdLogic::ShowRemoveAdWidget() {
    if (DataMng::Instance().PlayerData->IsRemoveAd()) return false;
    const Orvane::DateTime last = DataMng::Instance().OtherData->RemoveAdTipTime;
    if (last == Orvane::DateTime::MinValue()) return false;
    // A clock set back to before the stamp hides the button until it catches up.
    return DateTimeUtil::Now() >= last;
}
