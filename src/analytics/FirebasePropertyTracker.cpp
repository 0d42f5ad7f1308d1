// FirebasePropertyTracker: counters as 32-bit integers, "Dollar" as a float, flags as flags.
#include "analytics/FirebasePropertyTracker.h"

#include <cstdint>

#include "analytics/FirebaseSDK.h"
#include "analytics/TrackerSubscription.h"
#include "core/track/AdTrackEvents.h"
#include "core/track/AppTrackEvents.h"
#include "data/records/DataMng.h"

namespace {

// Mirrors the player's statistics and flags into analytics user properties. PlayerInit sends the
// whole set, and afterwards each event refreshes just the property it concerns. Counter handlers
// ignore the event's contents and read the current total from the shared records, while the flag
// handlers take the new value from the event itself. Everything leaves through the analytics
// wrapper, which turns values into text and waits for readiness.
FirebaseSDKAnalytics& Analytics() { return FirebaseSDK::Instance().Analytics; }
// Dereferenced without a null test, so DataMng must hold its StatData before the first event
// arrives. Looking it up on each call also follows a record that has been replaced.
const StatData& Stat() { return *DataMng::Instance().StatData; }
// The cast selects the 32-bit overload, which sends decimal text: a count of 12 arrives as "12".
void Counter(const char* name, int value) { Analytics().SetUserProperty(name, static_cast<int32_t>(value)); }

} // namespace

void FirebasePropertyTracker::Init() { RegisterEvents(); }

void FirebasePropertyTracker::RegisterEvents() {
    constexpr std::string_view name = "FirebasePropertyTracker";
    using T = FirebasePropertyTracker;
    // Handlers that read StatData send what it holds when they run. Code that triggers such an
    // event must update the record first, or the property stays one step behind until the next
    // event of that kind.
    Tracking::Listen(this, name, TrackEventType::IAPBuySucc, &T::OnIAPBuySucc);
    Tracking::Listen(this, name, TrackEventType::InterstitialAd, &T::OnInterstitialAd);
    Tracking::Listen(this, name, TrackEventType::RewardedAdReward, &T::OnRewardedAdReward);
    Tracking::Listen(this, name, TrackEventType::Shuffle, &T::OnShuffle);
    Tracking::Listen(this, name, TrackEventType::Hint, &T::OnHint);
    Tracking::Listen(this, name, TrackEventType::Freeze, &T::OnFreeze);
    Tracking::Listen(this, name, TrackEventType::AddTime, &T::OnAddTime);
    Tracking::Listen(this, name, TrackEventType::Storm, &T::OnStorm);
    Tracking::Listen(this, name, TrackEventType::SetBought, &T::OnSetBought);
    Tracking::Listen(this, name, TrackEventType::SetRemoveAd, &T::OnSetRemoveAd);
    Tracking::Listen(this, name, TrackEventType::SetRated, &T::OnSetRated);
    Tracking::Listen(this, name, TrackEventType::SetNotification, &T::OnSetNotification);
    Tracking::Listen(this, name, TrackEventType::LevelUp, &T::OnLevelUp);
    Tracking::Listen(this, name, TrackEventType::PlayerInit, &T::OnPlayerInit);
}

// Sends the record's Dollar value, not the price of the purchase just made.
void FirebasePropertyTracker::OnIAPBuySucc(const TrackEvent&) { Analytics().SetUserProperty("Dollar", Stat().Dollar); }

void FirebasePropertyTracker::OnInterstitialAd(const TrackEvent& e) {
    const auto* ad = Tracking::RecordAs<InterstitialAdTrackEvent>(e, "OnInterstitialAd Error Type:");
    // An event with IsShow false leaves the property alone, as does a record of the wrong type.
    if (ad && ad->IsShow) Counter("ShowInterstitialAdNum", Stat().ShowInterstitialAdNum);
}

void FirebasePropertyTracker::OnRewardedAdReward(const TrackEvent&) {
    Counter("FinishRewardedAdNum", Stat().FinishRewardedAdNum);
}

void FirebasePropertyTracker::OnShuffle(const TrackEvent&) { Counter("ShuffleNum", Stat().ShuffleNum); }
void FirebasePropertyTracker::OnHint(const TrackEvent&) { Counter("HintNum", Stat().HintNum); }
void FirebasePropertyTracker::OnFreeze(const TrackEvent&) { Counter("FreezeNum", Stat().FreezeNum); }
void FirebasePropertyTracker::OnAddTime(const TrackEvent&) { Counter("AddTimeNum", Stat().AddTimeNum); }
// The storm booster's counter travels under its older name.
void FirebasePropertyTracker::OnStorm(const TrackEvent&) { Counter("StorageNum", Stat().StormNum); }

void FirebasePropertyTracker::OnSetBought(const TrackEvent& e) {
    // The flag comes from the event, so the result does not depend on whether the player record
    // has already been changed.
    if (const auto* r = Tracking::RecordAs<SetBoughtTrackEvent>(e, "OnSetBought Error Type:"))
        Analytics().SetUserProperty("IsBought", r->IsBought);
}

void FirebasePropertyTracker::OnSetRemoveAd(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<SetRemoveAdTrackEvent>(e, "OnSetRemoveAd Error Type:"))
        Analytics().SetUserProperty("IsRemoveAd", r->IsRemoveAd);
}

void FirebasePropertyTracker::OnSetRated(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<SetRatedTrackEvent>(e, "OnSetRated Error Type:"))
        Analytics().SetUserProperty("IsRated", r->IsRated);
}

void FirebasePropertyTracker::OnSetNotification(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<SetNotificationTrackEvent>(e, "OnSetNotification Error Type:"))
        Analytics().SetUserProperty("IsNotification", r->IsNotification);
}

void FirebasePropertyTracker::OnLevelUp(const TrackEvent&) { Counter("Level", DataMng::Instance().PlayerData->Level); }

void FirebasePropertyTracker::OnPlayerInit(const TrackEvent& e) {
    // The record serves as a type check only; the values below all come from the data records.
    if (!Tracking::RecordAs<PlayerInitTrackEvent>(e, "OnPlayerInit Error Type:")) return;
    // PlayerData, SettingData and StatData are all dereferenced here, so the three must be in
    // place before PlayerInit is triggered.
    DataMng& data = DataMng::Instance();
    const PlayerData& player = *data.PlayerData;
    const StatData& stat = Stat();
    Counter("Level", player.Level);
    Analytics().SetUserProperty("IsBought", player.IsBought());
    Analytics().SetUserProperty("IsRemoveAd", player.IsRemoveAd());
    Analytics().SetUserProperty("IsRated", player.IsRated());
    Analytics().SetUserProperty("IsNotification", data.SettingData->Notification());
    Analytics().SetUserProperty("Dollar", stat.Dollar);
    Counter("ShowInterstitialAdNum", stat.ShowInterstitialAdNum);
    Counter("FinishRewardedAdNum", stat.FinishRewardedAdNum);
    Counter("ShuffleNum", stat.ShuffleNum);
    Counter("HintNum", stat.HintNum);
    Counter("FreezeNum", stat.FreezeNum);
    Counter("AddTimeNum", stat.AddTimeNum);
    // This name has to match the one in OnStorm; otherwise the start-up value and later updates
    // would land in two different properties.
    Counter("StorageNum", stat.StormNum);
}
