// The player statistics: one counter or value per tracking record, saved at once.
#include "data/records/PlayerStatLogic.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/records/IShopCatalogue.h"
#include "core/track/AdTrackEvents.h"
#include "core/track/AppTrackEvents.h"
#include "core/time/DateTimeUtil.h"
#include "core/track/LevelTrackEvents.h"
#include "core/track/RewardTrackEvents.h"
#include "core/track/ShopTrackEvents.h"
#include "core/track/TrackEventMng.h"
#include "core/track/TrackEventType.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"

using Orvane::Track::TrackEvent;
using Orvane::Track::TrackEventListener;
using Orvane::Track::TrackEventMng;

namespace {

/// The record as class R, or null after logging `errorText` and the record's type.
template <class R>
const R* As(const TrackEvent& record, std::string_view errorText) {
    // Listeners are chosen by the record's type text, which does not prove its class, so the class
    // is checked here. The pointer form of the cast gives null on a mismatch instead of throwing,
    // and it accepts classes derived from R.
    auto* typed = dynamic_cast<const R*>(&record);
    if (!typed) Engine::Debug::LogError(std::string(errorText) + record.Type());
    return typed;
}

/// Adds one to a counter of StatData when the record is of class R, and saves.
template <class R>
void Count(const TrackEvent& record, std::string_view errorText, int StatData::*counter) {
    // As has already logged a mismatch, so a record of another class neither changes a counter nor
    // causes a save.
    if (!As<R>(record, errorText)) return;
    auto& stat = *DataMng::Instance().StatData;
    // The member pointer picks the field, so one function serves all the plain counters: given
    // &StatData::HintNum, it raises HintNum alone.
    stat.*counter += 1;
    stat.Save();
}

/// A member read as text: absent or null gives none; a number or a flag its JSON text.
std::optional<std::string> TextMember(const nlohmann::json& data, const char* name) {
    // find is used because indexing a const JSON object with a missing key is not allowed.
    auto it = data.find(name);
    if (it == data.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    // Unquoted values are kept as text: 12 becomes "12" and true becomes "true".
    if (it->is_number() || it->is_boolean()) return it->dump();
    // Objects and arrays end here. OnConversionData catches the exception, so one unusable member
    // rejects the whole record.
    throw std::invalid_argument(std::string("\"") + name + "\" is not text");
}

/// A member read as a number, also from text holding one; absent or null gives 0.
float NumberMember(const nlohmann::json& data, const char* name) {
    auto it = data.find(name);
    if (it == data.end() || it->is_null()) return 0;
    if (it->is_number()) {
        double value = it->get<double>();
        // The range is checked before narrowing, since converting a double beyond float's range is
        // undefined. For example, 1e39 exceeds the maximum of about 3.4e38 and falls through to
        // the throw below.
        if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max()) return static_cast<float>(value);
    }
    if (it->is_string()) {
        const std::string& text = it->get_ref<const std::string&>();
        float value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be consumed: "12.5" gives 12.5, while "12.5 USD" stops early and is
        // rejected. Empty text sets the error code, and "inf" parses but fails the finite check.
        if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value)) return value;
    }
    throw std::invalid_argument(std::string("\"") + name + "\" is not a number");
}

} // namespace

void PlayerStatLogic::Init() { RegisterEvents(); }

void PlayerStatLogic::RegisterEvents() {
    auto& bus = TrackEventMng::Instance();
    // Binds a handler to this object. The type text and the class that the handler casts to must
    // belong together; otherwise As logs an error for each such record and nothing is counted.
    auto add = [&](std::string_view type, void (PlayerStatLogic::*handler)(const TrackEvent&)) {
        bus.AddEventListener(type, TrackEventListener(this, handler), TrackEventMng::Priority::High);
    };
    add(TrackEventType::ConversionData, &PlayerStatLogic::OnConversionData);
    add(TrackEventType::IAPBuySucc, &PlayerStatLogic::OnIAPBuySucc);
    add(TrackEventType::InterstitialAd, &PlayerStatLogic::OnInterstitialAd);
    add(TrackEventType::RewardedAdReward, &PlayerStatLogic::OnRewardedAdReward);
    add(TrackEventType::LevelFailTimeout, &PlayerStatLogic::OnLevelFailTimeout);
    add(TrackEventType::LevelFailOutOfCell, &PlayerStatLogic::OnLevelFailOutOfCell);
    add(TrackEventType::Shuffle, &PlayerStatLogic::OnShuffle);
    add(TrackEventType::Hint, &PlayerStatLogic::OnHint);
    add(TrackEventType::Freeze, &PlayerStatLogic::OnFreeze);
    add(TrackEventType::AddTime, &PlayerStatLogic::OnAddTime);
    add(TrackEventType::Storm, &PlayerStatLogic::OnStorm);
    add(TrackEventType::Undo, &PlayerStatLogic::OnUndo);
    add(TrackEventType::OutOfCellContinue, &PlayerStatLogic::OnOutOfCellContinue);
    add(TrackEventType::TimeoutContinue, &PlayerStatLogic::OnTimeoutContinue);
    add(TrackEventType::RefillEnergy, &PlayerStatLogic::OnRefillEnergy);
    add(TrackEventType::ExchangeItem, &PlayerStatLogic::OnExchangeItem);
}

void PlayerStatLogic::OnConversionData(const TrackEvent& record) {
    auto* conversion = As<ConversionDataTrackEvent>(record, "OnConversionData Error Type:");
    if (!conversion) return;
    // The attribution service's text comes from outside: read all of it before changing anything.
    std::optional<std::string> status, campaign;
    float cost = 0;
    try {
        // Malformed text makes parse throw, which leads to the same log and early return as a
        // member of the wrong kind.
        auto data = nlohmann::json::parse(conversion->Data);
        // On a JSON array, find reports every member as absent, so without this check "[]" would
        // pass as valid data and overwrite the stored attribution with empty values.
        if (!data.is_object()) throw std::invalid_argument("not a JSON object");
        status = TextMember(data, "af_status");
        campaign = TextMember(data, "campaign");
        cost = NumberMember(data, "cost_cents_USD");
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("OnConversionData Invalid Data: ") + e.what());
        return;
    }
    auto& other = *DataMng::Instance().OtherData;
    // A record without a campaign clears the one kept before; values from two records are not
    // merged.
    other.Campaign = campaign;
    // An absent status compares unequal to the text, so it counts as organic. Only the exact,
    // case-sensitive "Non-organic" gives false.
    other.IsOrganic = status != "Non-organic";
    other.CostCentsUSD = cost;
    other.Save();
}

void PlayerStatLogic::OnIAPBuySucc(const TrackEvent& record) {
    auto* purchase = As<IAPBuySuccTrackEvent>(record, "onIAPBuySucc Error Type:");
    if (!purchase) return;
    auto& stat = *DataMng::Instance().StatData;
    // A broken price must not poison the lifetime total.
    const bool paid = std::isfinite(purchase->Price) && purchase->Price > 0;
    // A zero or negative price also skips both totals, yet the code below still runs, so the shop
    // row can update its own fields.
    if (paid) {
        stat.Dollar += purchase->Price;
        stat.PayNum += 1;
    }
    // The clock is read once, so a first purchase that is also a consumable gets the same time in
    // FirstPayTime and LastBoughtTime.
    const Orvane::DateTime now = DateTimeUtil::Now();
    auto* catalogue = ShopCatalogue::Get();
    // The row is null both when no catalogue is attached and when the product is unknown; either
    // way the warning is logged and the totals above are kept.
    auto row = catalogue ? catalogue->ShopElementByProductId(purchase->Name) : nullptr;
    if (!row) {
        Engine::Debug::LogWarning("onIAPBuySucc no shop row for product: " + purchase->Name);
    } else if (row->Kind == "consumable") {
        // This compares the row's price, not the record's, so it can rise even when paid is false.
        // With 4.99 held, a row at 1.99 changes nothing; fmax also ignores a NaN on one side.
        stat.SingleHighestDollar = std::fmax(stat.SingleHighestDollar, row->Price);
        stat.LastBoughtTime = now;
    }
    // MinValue marks that no payment has been dated yet, so later purchases leave the first date
    // alone. No shop row is needed for this.
    if (paid && stat.FirstPayTime == Orvane::DateTime::MinValue()) stat.FirstPayTime = now;
    stat.Save();
}

void PlayerStatLogic::OnInterstitialAd(const TrackEvent& record) {
    auto* ad = As<InterstitialAdTrackEvent>(record, "OnInterstitialAd Error Type:");
    // A null record was already logged by As; one whose IsShow is false is dropped silently,
    // without a save.
    if (!ad || !ad->IsShow) return;
    auto& stat = *DataMng::Instance().StatData;
    stat.ShowInterstitialAdNum += 1;
    stat.Save();
}

void PlayerStatLogic::OnRewardedAdReward(const TrackEvent& record) {
    // Unlike the interstitial handler, this one examines no field: the record's arrival is enough
    // to count.
    Count<RewardedAdRewardTrackEvent>(record, "onRewardedAdReward Error Type:", &StatData::FinishRewardedAdNum);
}

void PlayerStatLogic::OnLevelFailTimeout(const TrackEvent& record) {
    Count<LevelFailTimeoutTrackEvent>(record, "OnLevelFailTimeout Error Type:", &StatData::TimeoutFailNum);
}

void PlayerStatLogic::OnLevelFailOutOfCell(const TrackEvent& record) {
    Count<LevelFailOutOfCellTrackEvent>(record, "OnLevelFailOutOfCell Error Type:", &StatData::OutOfCellFailNum);
}

void PlayerStatLogic::OnShuffle(const TrackEvent& record) {
    Count<ShuffleTrackEvent>(record, "OnShuffle Error Type:", &StatData::ShuffleNum);
}

void PlayerStatLogic::OnHint(const TrackEvent& record) {
    Count<HintTrackEvent>(record, "OnHint Error Type:", &StatData::HintNum);
}

void PlayerStatLogic::OnFreeze(const TrackEvent& record) {
    Count<FreezeTrackEvent>(record, "OnFreeze Error Type:", &StatData::FreezeNum);
}

void PlayerStatLogic::OnAddTime(const TrackEvent& record) {
    Count<AddTimeTrackEvent>(record, "OnAddTime Error Type:", &StatData::AddTimeNum);
}

void PlayerStatLogic::OnStorm(const TrackEvent& record) {
    Count<StormTrackEvent>(record, "OnStorm Error Type:", &StatData::StormNum);
}

void PlayerStatLogic::OnUndo(const TrackEvent& record) {
    Count<UndoTrackEvent>(record, "OnUndo Error Type:", &StatData::UndoNum);
}

void PlayerStatLogic::OnOutOfCellContinue(const TrackEvent& record) {
    Count<OutOfCellContinueTrackEvent>(record, "OnOutOfCellContinue Error Type:", &StatData::OutOfCellContinueNum);
}

void PlayerStatLogic::OnTimeoutContinue(const TrackEvent& record) {
    Count<TimeoutContinueTrackEvent>(record, "OnTimeoutContinue Error Type:", &StatData::TimeoutContinueNum);
}

void PlayerStatLogic::OnRefillEnergy(const TrackEvent& record) {
    Count<RefillEnergyTrackEvent>(record, "OnRefillEnergy Error Type:", &StatData::RefillEnergyNum);
}

void PlayerStatLogic::OnExchangeItem(const TrackEvent& record) {
    auto* exchange = As<ExchangeItemTrackEvent>(record, "OnExchangeItem Error Type:");
    if (!exchange) return;
    auto& stat = *DataMng::Instance().StatData;
    // Only these two kinds have an exchange counter. An exchanged Hint, for instance, changes
    // neither, though the record is still saved.
    if (exchange->ItemKind == ItemKind::Storm) stat.ExchangeStormNum += 1;
    else if (exchange->ItemKind == ItemKind::AddTime) stat.ExchangeAddTimeNum += 1;
    stat.Save();
}
