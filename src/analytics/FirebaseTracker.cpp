// FirebaseTracker: the predefined events with the level parameters and the purchase earnings.
#include "analytics/FirebaseTracker.h"

#include <cstdint>

#include "analytics/FirebaseSDK.h"
#include "analytics/TrackerSubscription.h"
#include "core/track/AppTrackEvents.h"
#include "core/track/ShopTrackEvents.h"
#include "core/track/TrackHelper.h"
#include "core/util/Util.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"

namespace Port = Platform::Firebase;
using Platform::AnalyticsParams;

namespace {

// Translates game events into the predefined Firebase analytics events. The level handlers share
// LevelParameters, which describes the running puzzle, and the purchase handler sends separate
// earnings for cash and for each kind of item granted. The public Log methods are not subscribed
// here and run only when called directly. Everything passes through the analytics wrapper, which
// delivers once the service is ready.
FirebaseSDKAnalytics& Analytics() { return FirebaseSDK::Instance().Analytics; }

const char* PuzzleTypeName(PuzzleType type) {
    switch (type) {
    case PuzzleType::Regular: return "Regular";
    case PuzzleType::DC: return "DC";
    case PuzzleType::None: return "None";
    }
    // Keeps a value outside the enumerators from yielding a null name.
    return "None";
}

// Event and parameter names are wanted as std::string here, and a string_view does not convert to
// one implicitly.
std::string P(std::string_view name) { return std::string(name); }

AnalyticsParams LevelParameters() {
    // Read at the time of the call, so the finished puzzle must still be the running one when
    // LevelSucc is handled.
    return {{P(Port::ParameterLevel), static_cast<int64_t>(TrackHelper::GetRunningPuzzleLevel())},
            {P(Port::ParameterLevelName), TrackHelper::GetRunningPuzzleLevelName()},
            {"type", std::string(PuzzleTypeName(TrackHelper::GetRunningPuzzleType()))},
            {"levelMd5", TrackHelper::GetRunningPuzzleMd5()}};
}

// The item count is read here, after the purchase, so items must be granted before IAPBuySucc is
// triggered. With 3 hints held and 5 bought, the event carries the value 5 and "afterNum" 8. The
// level parameter is the player's own, while "playingLevel" is that of the running puzzle.
void EarnItem(const char* kindName, ItemKind kind, int amount) {
    Analytics().LogEvent(P(Port::EventEarnVirtualCurrency),
                         {{P(Port::ParameterItemName), std::string(kindName)},
                          {P(Port::ParameterValue), static_cast<int64_t>(amount)},
                          {"type", std::string("iap")},
                          {P(Port::ParameterLevel), static_cast<int64_t>(DataMng::Instance().PlayerData->Level)},
                          {"afterNum", static_cast<int64_t>(TrackHelper::GetItemNumByKind(kind))},
                          {"playingLevel", static_cast<int64_t>(TrackHelper::GetRunningPuzzleLevel())}});
}

} // namespace

void FirebaseTracker::Init() {
    // Without a subscription the handlers stay idle, but the public Log methods can still be
    // called; the wrapper then decides whether anything is sent.
    if (Util::GetIapProvider() == IapProvider::Amazon) return;
    RegisterEvents();
}

void FirebaseTracker::RegisterEvents() {
    constexpr std::string_view name = "FirebaseTracker";
    Tracking::Listen(this, name, TrackEventType::Screen, &FirebaseTracker::OnScreen);
    Tracking::Listen(this, name, TrackEventType::AppOpen, &FirebaseTracker::OnAppOpen);
    Tracking::Listen(this, name, TrackEventType::EnterForeground, &FirebaseTracker::OnEnterForeground);
    Tracking::Listen(this, name, TrackEventType::LevelUp, &FirebaseTracker::OnLevelUp);
    Tracking::Listen(this, name, TrackEventType::LevelStart, &FirebaseTracker::OnLevelStart);
    Tracking::Listen(this, name, TrackEventType::LevelSucc, &FirebaseTracker::OnLevelSucc);
    Tracking::Listen(this, name, TrackEventType::IAPBuySucc, &FirebaseTracker::OnIAPBuySucc);
}

void FirebaseTracker::OnScreen(const TrackEvent& e) {
    const auto* screen = Tracking::RecordAs<ScreenTrackEvent>(e, "OnScreen Error Type:");
    if (!screen) return;
    std::string screenName = TrackHelper::ChangeUI2ScreenName(screen->Name);
    Engine::Debug::Log("ScreenName: " + screenName);
    // There is no separate class name, so the screen's name fills both fields.
    Analytics().SetCurrentScreen(screenName, screenName);
}

void FirebaseTracker::OnAppOpen(const TrackEvent&) { Analytics().LogEvent(P(Port::EventAppOpen)); }

// A return to the foreground is logged as the same event as a launch, so its count covers both.
void FirebaseTracker::OnEnterForeground(const TrackEvent&) { Analytics().LogEvent(P(Port::EventAppOpen)); }

void FirebaseTracker::OnLevelUp(const TrackEvent&) {
    // Takes the level from the player record, which must already hold the new one.
    Analytics().LogEvent(P(Port::EventLevelUp),
                         {{P(Port::ParameterLevel), static_cast<int64_t>(DataMng::Instance().PlayerData->Level)}});
}

void FirebaseTracker::OnLevelStart(const TrackEvent&) { Analytics().LogEvent(P(Port::EventLevelStart), LevelParameters()); }

void FirebaseTracker::OnLevelSucc(const TrackEvent&) {
    // Success is a constant because only LevelSucc leads here; a failed or abandoned level sends
    // no end event from this tracker.
    AnalyticsParams params{{P(Port::ParameterSuccess), int64_t{1}}};
    // The temporary list lives until the loop ends, so its entries can be moved out instead of
    // copied.
    for (auto& p : LevelParameters()) params.push_back(std::move(p));
    Analytics().LogEvent(P(Port::EventLevelEnd), std::move(params));
}

void FirebaseTracker::OnIAPBuySucc(const TrackEvent& e) {
    const auto* buy = Tracking::RecordAs<IAPBuySuccTrackEvent>(e, "onIAPBuySucc Error Type:");
    if (!buy) return;
    const PlayerData& player = *DataMng::Instance().PlayerData;
    // Zero amounts send nothing: a purchase of 500 cash and 3 hints gives two events, one here and
    // one from EarnItem. "afterCash" is the balance in the record, so the cash must be credited
    // before the event is triggered.
    if (buy->RewardCash != 0)
        Analytics().LogEvent(P(Port::EventEarnVirtualCurrency),
                             {{P(Port::ParameterVirtualCurrencyName), std::string("cash")},
                              {P(Port::ParameterValue), static_cast<int64_t>(buy->RewardCash)},
                              {"type", std::string("iap")},
                              {"param", buy->Name},
                              {P(Port::ParameterLevel), static_cast<int64_t>(player.Level)},
                              {"afterCash", static_cast<int64_t>(player.Cash)},
                              {"playingLevel", static_cast<int64_t>(TrackHelper::GetRunningPuzzleLevel())}});
    // Item earnings carry an item name in place of a currency name, and leave out the product name
    // that the cash event sends as "param".
    if (buy->ShuffleNum != 0) EarnItem("Shuffle", ItemKind::Shuffle, buy->ShuffleNum);
    if (buy->HintNum != 0) EarnItem("Hint", ItemKind::Hint, buy->HintNum);
    if (buy->FreezeNum != 0) EarnItem("Freeze", ItemKind::Freeze, buy->FreezeNum);
    if (buy->AddTimeNum != 0) EarnItem("AddTime", ItemKind::AddTime, buy->AddTimeNum);
    if (buy->StormNum != 0) EarnItem("Storm", ItemKind::Storm, buy->StormNum);
}

void FirebaseTracker::LogSpendVirtualCurrency(const std::string& type, const std::string& param, int amount) {
    Analytics().LogEvent(P(Port::EventSpendVirtualCurrency),
                         {{P(Port::ParameterVirtualCurrencyName), std::string("cash")},
                          {P(Port::ParameterValue), static_cast<int64_t>(amount)},
                          {"type", type},
                          {"param", param}});
    LogLevelCompleteMilestone();
}

void FirebaseTracker::LogLevelCompleteMilestone() {
    const int n = TrackHelper::GetRunningPuzzleLevel();
    // Lets through levels 1 to 20, 50 and 100 of regular puzzles only. Level 20 gives
    // "gfb_level20_complete", level 21 gives nothing. As the number is part of the event name,
    // this test also limits how many distinct names can arise, 22 in all.
    if (n < 1 || (n > 20 && n != 50 && n != 100) || TrackHelper::GetRunningPuzzleType() != PuzzleType::Regular) return;
    Analytics().LogEvent("gfb_level" + std::to_string(n) + "_complete");
}

void FirebaseTracker::LogRemoteConfigFetch(const RemoteConfigFetchTrackEvent& e) {
    // The casts fix the type each value is stored with; the flag travels as the integer 1 or 0.
    Analytics().LogEvent("RemoteConfigFetch", {{"IsSucc", static_cast<int64_t>(e.IsSucc ? 1 : 0)},
                                               {"Timeout", static_cast<double>(e.Timeout)},
                                               {"ActualTime", static_cast<double>(e.ActualTime)}});
}
