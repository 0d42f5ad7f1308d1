// TAPropertyTracker: the player property set, the pay keys and the attribution keys.
#include "analytics/TAPropertyTracker.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "analytics/TAHelp.h"
#include "analytics/TrackerSubscription.h"
#include "core/flow/AsyncHelp.h"
#include "core/time/DateTimeUtil.h"
#include "core/track/AppTrackEvents.h"
#include "data/records/DataMng.h"
#include "engine/Application.h"
#include "platform/MediationSdk.h"
#include "shell/AppConfig.h"

void TAPropertyTracker::Init() {
    if (!AppConfig::TAIsLog) return;
    // The record must be loaded before the handlers are registered: OnConversionData reads its
    // flag, and with the default false it would handle the attribution data a second time.
    DataMng::Load(localData);
    RegisterEvents();
}

void TAPropertyTracker::RegisterEvents() {
    // The handlers keep only a string_view of this name, so it must refer to text that outlives
    // the subscriptions, as a literal does.
    constexpr std::string_view name = "TAPropertyTracker";
    using T = TAPropertyTracker;
    Tracking::Listen(this, name, TrackEventType::PlayerInit, &T::OnPlayerInit);
    Tracking::Listen(this, name, TrackEventType::ConversionData, &T::OnConversionData);
    Tracking::Listen(this, name, TrackEventType::AppOpen, &T::OnAppOpen);
    Tracking::Listen(this, name, TrackEventType::IAPBuySucc, &T::OnIAPBuySucc);
}

// Logs the client's current distinct id next to the player's id before Identify replaces it, so
// the log links the two. It runs on both PlayerInit and AppOpen, whichever comes first.
void TAPropertyTracker::SetTAId() {
    const std::string id = DataMng::Instance().PlayerData->Id();
    Engine::Debug::Log("TATracker distinctId:" + Platform::ThinkingAnalytics::Client().GetDistinctId() +
                       " PlayerData.Id:" + id);
    Platform::ThinkingAnalytics::Client().Identify(id);
    // Set only after Identify, because LogConversionData waits for this flag before it sends.
    isSetTAId = true;
}

std::string TAPropertyTracker::Channel() { return std::string(ToString(Util::GetIapProvider())); }

std::string TAPropertyTracker::PlatformName() {
    using P = Engine::RuntimePlatform;
    // These strings are sent as property values, so renaming one splits the platform's data in
    // two. There is no default label, which lets the compiler point out an enumerator that is not
    // handled; anything unmatched ends at "Other".
    switch (Engine::SystemInfo::Current().platform) {
    case P::Android: return "Android";
    case P::IPhonePlayer: return "IPhonePlayer";
    case P::OSXPlayer: return "OSXPlayer";
    case P::TvOS: return "tvOS";
    case P::LinuxPlayer: return "LinuxPlayer";
    case P::WindowsPlayer: return "WindowsPlayer";
    case P::OSXEditor: return "OSXEditor";
    case P::WindowsEditor: return "WindowsEditor";
    case P::Other: break;
    }
    return "Other";
}

// Builds a fresh snapshot of the player's state on each call. The player, statistics and settings
// records are dereferenced directly, so they must exist before PlayerInit or AppOpen is raised.
Util::ObjectMap TAPropertyTracker::GetPlayerInitProperties() const {
    DataMng& data = DataMng::Instance();
    const PlayerData& player = *data.PlayerData;
    const StatData& stat = *data.StatData;
    // Empty until the country lookup has stored an answer. An empty code goes into the map as an
    // empty std::any, so country_code is left out of the update and does not overwrite a known
    // value with blank text.
    const std::string& country = TAHelp::Data().CountryCode;
    return {
        {"user_id", player.UserId()},
        {"first_game_start_time", player.FirstAccessTime},
        {"first_pay_time", stat.FirstPayTime},
        {"total_pay_amount", stat.Dollar},
        {"last_buy_time", stat.LastBoughtTime},
        {"total_pay_num", stat.PayNum},
        {"single_highest_buy", stat.SingleHighestDollar},
        {"is_remove_ad", player.IsRemoveAd()},
        {"is_rated", player.IsRated()},
        {"is_notification", data.SettingData->Notification()},
        {"total_interstitial_ad_num", stat.ShowInterstitialAdNum},
        {"total_rewarded_ad_num", stat.FinishRewardedAdNum},
        {"total_shuffle_num", stat.ShuffleNum},
        {"total_hint_num", stat.HintNum},
        {"total_freeze_num", stat.FreezeNum},
        {"total_add_time_num", stat.AddTimeNum},
        {"total_storm_num", stat.StormNum},
        {"total_undo_num", stat.UndoNum},
        {"total_out_of_cell_fail_num", stat.OutOfCellFailNum},
        {"total_timeout_fail_num", stat.TimeoutFailNum},
        {"total_out_of_cell_continue_num", stat.OutOfCellContinueNum},
        {"total_timeout_continue_num", stat.TimeoutContinueNum},
        {"total_refill_energy_num", stat.RefillEnergyNum},
        {"total_exchange_add_time_num", stat.ExchangeAddTimeNum},
        {"total_exchange_storage_num", stat.ExchangeStormNum},
        {"level_id", player.Level},
        {"cash", player.Cash},
        {"shuffle_num", player.ShuffleNum()},
        {"hint_num", player.HintNum()},
        {"freeze_num", player.FreezeNum()},
        {"add_time_num", player.AddTimeNum()},
        {"storm_num", player.StormNum()},
        {"undo_num", player.UndoNum()},
        {"country_code", country.empty() ? std::any() : std::any(country)},
        {"channel", Channel()},
        {"platform", PlatformName()},
        {"is_debug", AppConfig::IsDebug()},
        {"app", std::string(AppConfig::AppName)},
        {"is_advertiser_id", Platform::MediationSdk::Instance().GetAdvertiserId()},
    };
}

void TAPropertyTracker::OnPlayerInit(const TrackEvent&) {
    // Identify comes before UserSet so that the properties are set on the player's id and not on
    // the id the client had before.
    SetTAId();
    // install_version is sent only from this handler; OnAppOpen sends the running build as version
    // instead, so the two can be compared.
    Util::ObjectMap properties{{"install_version", AppConfig::Version}};
    for (auto& entry : GetPlayerInitProperties()) properties.push_back(std::move(entry));
    TAHelp::UserSet(properties);
}

void TAPropertyTracker::OnAppOpen(const TrackEvent&) {
    SetTAId();
    // Adds the current version and start time to the full snapshot, so counters that changed since
    // the last update are refreshed at each app open.
    Util::ObjectMap properties{{"version", AppConfig::Version}, {"last_game_start_time", DateTimeUtil::Now()}};
    for (auto& entry : GetPlayerInitProperties()) properties.push_back(std::move(entry));
    TAHelp::UserSet(properties);
}

// Sends just the pay keys, under the same names as in GetPlayerInitProperties, so a purchase shows
// up without waiting for the next app open. The figures are those StatData holds when this handler
// runs.
void TAPropertyTracker::OnIAPBuySucc(const TrackEvent&) {
    const StatData& stat = *DataMng::Instance().StatData;
    TAHelp::UserSet({
        {"first_pay_time", stat.FirstPayTime},
        {"total_pay_amount", stat.Dollar},
        {"last_buy_time", stat.LastBoughtTime},
        {"total_pay_num", stat.PayNum},
        {"single_highest_buy", stat.SingleHighestDollar},
    });
}

void TAPropertyTracker::OnConversionData(const TrackEvent& e) {
    if (localData->IsLogConversionData) return;
    // Saved before anything else: whatever follows, the data is not handled again.
    localData->IsLogConversionData = true;
    localData->Save();
    // Null when the record is of another class. Such a record still counts as handled, since the
    // flag is already saved; the coroutine logs the error.
    const auto* record = dynamic_cast<const ConversionDataTrackEvent*>(&e);
    // The lambda's references are good only during this call. The type and data are passed by
    // value, so the suspended coroutine owns its copies after the record is gone.
    Engine::RunDetached([&] { return LogConversionData(record != nullptr, e.Type(), record ? record->Data : ""); })
        .Forget();
}

Engine::Task<void> TAPropertyTracker::LogConversionData(bool isConversionRecord, std::string type, std::string data) {
    // Conversion data can arrive before the player is known. Waiting for SetTAId puts the set-once
    // properties on the identified player; until PlayerInit or AppOpen comes, nothing is sent.
    co_await AsyncHelp::WaitUntil([this] { return isSetTAId; });
    if (!isConversionRecord) {
        Engine::Debug::LogError("OnConversionData Error Type:" + type);
        co_return;
    }
    // With exceptions turned off by the last argument, malformed or empty text gives a discarded
    // value, which fails the object test below instead of throwing.
    const nlohmann::json parsed = nlohmann::json::parse(data, nullptr, false);
    if (!parsed.is_object()) {
        Engine::Debug::LogError("OnConversionData: the conversion data is not a JSON object");
        co_return;
    }
    // Only the listed keys are read, each only with its expected type.
    auto text = [&](const char* key) -> std::optional<std::string> {
        auto it = parsed.find(key);
        // A missing key and a value of the wrong type both give nullopt, and the helper then
        // leaves that property out.
        if (it == parsed.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    auto flag = [&](const char* key) -> std::optional<bool> {
        auto it = parsed.find(key);
        // Only a JSON boolean counts; the text "true" or the number 1 is treated as absent.
        if (it == parsed.end() || !it->is_boolean()) return std::nullopt;
        return it->get<bool>();
    };
    std::optional<double> cost;
    // Whole and decimal numbers are both accepted: 150 is sent as 150.0, while the text "150"
    // leaves the cost out.
    if (auto it = parsed.find("cost_cents_USD"); it != parsed.end() && it->is_number()) cost = it->get<double>();
    const std::optional<std::string> status = text("af_status");
    // The organic flag is always sent: only the exact status "Non-organic" makes it false, so a
    // missing or unknown status counts as organic. The raw text goes along in af_conversion_data,
    // which keeps the keys not read here.
    TAHelp::UserSetOnce({
        {"channel", Channel()},
        {"platform", PlatformName()},
        {"af_conversion_data", data},
        {"af_is_organic", !(status && *status == "Non-organic")},
        {"af_media_source", text("media_source")},
        {"af_campaign", text("campaign")},
        {"af_cost_cents_USD", cost},
        {"af_is_first_launch", flag("is_first_launch")},
        {"af_is_fb", flag("is_fb")},
        {"is_debug", AppConfig::IsDebug()},
    });
}
