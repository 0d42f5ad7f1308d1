// AppsFlyerTracker: the attribution events and the conversion-data hand-over.
#include "analytics/AppsFlyerTracker.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "analytics/AppsFlyerObjectScript.h"
#include "analytics/TrackerSubscription.h"
#include "core/track/AdTrackEvents.h"
#include "core/track/AppTrackEvents.h"
#include "core/track/RewardTrackEvents.h"
#include "core/track/ShopTrackEvents.h"
#include "core/track/TrackHelper.h"
#include "core/util/Util.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "platform/AnalyticsEventLog.h"
#include "shell/AppConfig.h"
#include "shell/LogicMng.h"
#include "shop/IAPLogic.h"

using Engine::Debug;
namespace AF = Platform::AppsFlyer;

namespace {

/// The dev key setting: 22 letters and digits; anything else is refused with one error line.
std::string DevKey() {
    constexpr std::string_view setting = "Analytics/AppsFlyerDevKey";
    std::string key;
    try {
        // A failed read of the setting is caught, so it costs an error line and not the rest of
        // the start-up.
        key = Engine::Settings::Text(setting);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("AppsFlyerTracker: ") + e.what());
        return "";
    }
    // The parameter is unsigned char because std::isalnum is undefined for negative values, which
    // a non-ASCII byte could give as a plain char.
    const bool valid = key.size() == 22 && std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c); });
    if (!valid) {
        Debug::LogError("AppsFlyerTracker: the setting " + std::string(setting) + " is not 22 letters and digits");
        return "";
    }
    return key;
}

// Text of one member for the log line: a missing or null member gives an empty text, a string
// comes without quotes, and anything else as JSON, so the number 5 gives 5 and false gives false.
// Calling dump() on a string would add the quotes.
std::string MemberText(const nlohmann::json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return "";
    return it->is_string() ? it->get<std::string>() : it->dump();
}

} // namespace

// The SDK is started before the listeners are added, so an event handled by this tracker finds the
// SDK already initialized.
void AppsFlyerTracker::Init() {
    InitAppsFlyer();
    RegisterEvents();
}

void AppsFlyerTracker::InitAppsFlyer() {
    // A repeated Init replaces the receiver. The old one withdraws itself in OnDestroy, passing
    // its own pointer and not the new receiver's.
    if (callbackObject_) Engine::Destroy(callbackObject_->gameObject());
    auto* receiver = Engine::GameObject::Create("AppsFlyerObjectScript")->AddComponent<AppsFlyerObjectScript>();
    callbackObject_ = receiver;
    // The debug mode and the receiver are set up before startSDK.
    AF::Instance().setIsDebug(AppConfig::IsDebug());
    AF::Instance().initSDK(DevKey(), "", receiver);
    AF::Instance().startSDK();
}

void AppsFlyerTracker::RegisterEvents() {
    constexpr std::string_view name = "AppsFlyerTracker";
    using T = AppsFlyerTracker;
    Tracking::Listen(this, name, TrackEventType::AppOpen, &T::OnAppOpen);
    Tracking::Listen(this, name, TrackEventType::EnterForeground, &T::OnEnterForeground);
    Tracking::Listen(this, name, TrackEventType::IAPBuySucc, &T::OnIAPBuySucc);
    Tracking::Listen(this, name, TrackEventType::LevelSucc, &T::OnLevelSucc);
    Tracking::Listen(this, name, TrackEventType::RewardedAd, &T::OnRewardedAd);
    Tracking::Listen(this, name, TrackEventType::RewardedAdReward, &T::OnRewardedAdReward);
}

// The user id is set before the event, so that af_login is sent under the current player. This
// runs on app open and again on each return to the foreground.
void AppsFlyerTracker::Login() {
    AF::Instance().setCustomerUserId(DataMng::Instance().PlayerData->Id());
    AF::Instance().sendEvent("af_login", {});
}

void AppsFlyerTracker::OnAppOpen(const TrackEvent&) { Login(); }

void AppsFlyerTracker::OnEnterForeground(const TrackEvent&) { Login(); }

// The part of the shop price reported as revenue. A price of 10 gives 10 * 0.7 * 0.9 = 6.3 with
// the Amazon provider and 10 * 0.85 = 8.5 with any other.
float AppsFlyerTracker::Revenue(float price) {
    if (Util::GetIapProvider() == IapProvider::Amazon) return (price * 0.7f) * 0.9f;
    return price * 0.85f;
}

void AppsFlyerTracker::OnIAPBuySucc(const TrackEvent& e) {
    const auto* buy = Tracking::RecordAs<IAPBuySuccTrackEvent>(e, "onIAPBuySucc Error Type:");
    if (!buy) return;
    // The price and the name come from the shop row, looked up by the product id the record holds
    // in Name. A missing IAPLogic gives a null row too, so both cases end in the error below and
    // no purchase is sent.
    auto row = LogicMng::Instance().IAPLogic ? LogicMng::Instance().IAPLogic->getIapShopElementByProductId(buy->Name)
                                             : nullptr;
    if (!row) {
        Debug::LogError("AppsFlyerTracker onIAPBuySucc: no shop row for the product " + buy->Name);
        return;
    }
    AF::Instance().sendEvent("af_purchase", {{"af_currency", "USD"},
                                             {"af_revenue", Platform::AnalyticsNumberText(Revenue(row->Price))},
                                             {"af_content_id", row->Name},
                                             {"af_quantity", "1"}});
    // A second event without values, one name for each shop row, next to the common af_purchase.
    const std::string eventName = "iap_" + row->Name;
    Debug::Log("AppsFlyerTracker LogIAPBuySucc eventName:" + eventName);
    AF::Instance().sendEvent(eventName, {});
}

void AppsFlyerTracker::OnLevelSucc(const TrackEvent&) {
    // Just regular levels played for the first time count; a replay would otherwise send the same
    // level and milestone events again.
    if (TrackHelper::GetRunningPuzzleType() != PuzzleType::Regular || TrackHelper::IsRegularReplay()) return;
    const int n = TrackHelper::GetPlayerLevel();
    AF::EventValues values{{"level_id", std::to_string(n)}};
    AF::Instance().sendEvent("af_level_complete", values);
    Debug::Log("AppsFlyerTracker af_level_complete:" + nlohmann::json{{"level_id", std::to_string(n)}}.dump(2));
    std::string milestone;
    // Level 3 has its own name, and levels 4 to 20, 50, 100 and 200 are named by number: level 12
    // sends af_level12_complete after af_level_complete. Level 21 has no milestone and stops at
    // the general event.
    if (n == 3)
        milestone = "af_tutorial_complete";
    else if ((n >= 4 && n <= 20) || n == 50 || n == 100 || n == 200)
        milestone = "af_level" + std::to_string(n) + "_complete";
    if (milestone.empty()) return;
    AF::Instance().sendEvent(milestone, {});
    Debug::Log("AppsFlyerTracker OnLevelFinish eventName:" + milestone);
}

void AppsFlyerTracker::OnRewardedAd(const TrackEvent& e) {
    // The record is needed only as a type check; none of its fields are sent.
    if (!Tracking::RecordAs<RewardedAdTrackEvent>(e, "OnRewardedAd Error Type:")) return;
    AF::Instance().sendEvent("af_ad_btn_click", {});
}

void AppsFlyerTracker::OnRewardedAdReward(const TrackEvent& e) {
    if (!Tracking::RecordAs<RewardedAdRewardTrackEvent>(e, "onRewardedAdReward Error Type:")) return;
    // The total comes from the stored statistics, not from the event, so the milestone depends on
    // what StatData holds when this listener runs.
    const int n = DataMng::Instance().StatData->FinishRewardedAdNum;
    constexpr int milestones[] = {10, 20, 50, 100, 200, 500, 1000};
    // The total must equal a milestone exactly: 50 sends af_finish_rv_50, while 49 and 51 send
    // nothing.
    if (std::find(std::begin(milestones), std::end(milestones), n) == std::end(milestones)) return;
    const std::string eventName = "af_finish_rv_" + std::to_string(n);
    AF::Instance().sendEvent(eventName, {});
    Debug::Log("AppsFlyerTracker OnRewardedAdReward eventName:" + eventName);
}

void AppsFlyerTracker::didReceiveConversionData(const std::string& conversionData) {
    Debug::Log("AppsFlyerTracker didReceiveConversionData got conversion data = " + conversionData);
    // With exceptions turned off, malformed text gives a discarded value instead of a throw. That
    // value is not an object, so the one test below refuses broken JSON as well as valid JSON of
    // another kind, such as an array.
    nlohmann::json data = nlohmann::json::parse(conversionData, nullptr, false);
    if (!data.is_object()) {
        Debug::LogError("AppsFlyerTracker didReceiveConversionData: the conversion data is not a JSON object");
        return;
    }
    Debug::Log("AppsFlyerTracker didReceiveConversionData af_status:" + MemberText(data, "af_status") +
               " media_source:" + MemberText(data, "media_source") + " campaign:" + MemberText(data, "campaign"));
    ConversionDataTrackEvent record;
    // Listeners get the text as received; the parsed form serves just the check and the log line
    // above.
    record.Data = conversionData;
    record.Trigger();
}
