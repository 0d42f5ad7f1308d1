// TAEventTracker: super properties and the first-start event.
#include "analytics/TAEventTracker.h"

#include <any>
#include <cctype>
#include <memory>

#include "analytics/FirebaseSDK.h"
#include "analytics/TAHelp.h"
#include "analytics/TrackerSubscription.h"
#include "board/HintLogic.h"
#include "core/track/AdTrackEvents.h"
#include "core/track/AppTrackEvents.h"
#include "core/track/LevelTrackEvents.h"
#include "core/track/TrackHelper.h"
#include "data/records/DataMng.h"
#include "engine/Random.h"
#include "shell/AppConfig.h"
#include "versus/PKGameCtrl.h"

void TAEventTracker::Init() {
    if (!AppConfig::TAIsLog) return;
    isOrganic = DataMng::Instance().OtherData->IsOrganic;
    RegisterEvents();
}

void TAEventTracker::RegisterEvents() {
    constexpr std::string_view name = "TAEventTracker";
    using T = TAEventTracker;
    Tracking::Listen(this, name, TrackEventType::AppOpen, &T::OnAppOpen);
    Tracking::Listen(this, name, TrackEventType::Shuffle, &T::OnShuffle);
    Tracking::Listen(this, name, TrackEventType::Hint, &T::OnHint);
    Tracking::Listen(this, name, TrackEventType::Freeze, &T::OnFreeze);
    Tracking::Listen(this, name, TrackEventType::Undo, &T::OnUndo);
    Tracking::Listen(this, name, TrackEventType::AddTime, &T::OnAddTime);
    Tracking::Listen(this, name, TrackEventType::Storm, &T::OnStorm);
    Tracking::Listen(this, name, TrackEventType::OutOfCellContinue, &T::OnOutOfCellContinue);
    Tracking::Listen(this, name, TrackEventType::TimeoutContinue, &T::OnTimeoutContinue);
    Tracking::Listen(this, name, TrackEventType::RefillEnergy, &T::OnRefillEnergy);
    Tracking::Listen(this, name, TrackEventType::ExchangeItem, &T::OnExchangeItem);
    Tracking::Listen(this, name, TrackEventType::PlayerInit, &T::OnPlayerInit);
    Tracking::Listen(this, name, TrackEventType::DailyReward, &T::OnDailyReward);
    Tracking::Listen(this, name, TrackEventType::StarChestReward, &T::OnStarChestReward);
    Tracking::Listen(this, name, TrackEventType::LevelChestReward, &T::OnLevelChestReward);
    Tracking::Listen(this, name, TrackEventType::RankReward, &T::OnRankReward);
    Tracking::Listen(this, name, TrackEventType::RateReward, &T::OnRateReward);
    Tracking::Listen(this, name, TrackEventType::UpdateVersionReward, &T::OnUpdateVersionReward);
    Tracking::Listen(this, name, TrackEventType::RewardedAdReward, &T::OnRewardedAdReward);
    Tracking::Listen(this, name, TrackEventType::ATTReward, &T::OnATTReward);
    Tracking::Listen(this, name, TrackEventType::InterstitialAd, &T::OnInterstitialAd);
    Tracking::Listen(this, name, TrackEventType::AdImpressionData, &T::OnAdImpressionData);
    Tracking::Listen(this, name, TrackEventType::SyncSave, &T::OnSyncSave);
    Tracking::Listen(this, name, TrackEventType::SyncLoad, &T::OnSyncLoad);
    Tracking::Listen(this, name, TrackEventType::DailyRewardOpen, &T::OnDailyRewardOpen);
    Tracking::Listen(this, name, TrackEventType::DailyRewardRVClick, &T::OnDailyRewardRVClick);
    Tracking::Listen(this, name, TrackEventType::RemoteConfigFetchDone, &T::OnRemoteConfigFetchDone);
}

void TAEventTracker::SetSuperProp() {
    if (isSetSuperProp) return;
    isSetSuperProp = true;
    UpdateSuperProp();
    if (TAHelp::IsValidEvent("ta_app_end")) Platform::ThinkingAnalytics::Client().EnableAppEndTracking();
}

void TAEventTracker::UpdateSuperProp() {
    auto prop = std::make_shared<DynamicSuperProp>();
    prop->Version = AppConfig::Version;
    prop->ABTests = FirebaseSDK::Instance().GetABTestGroups();
    prop->LevelId = TrackHelper::GetPlayerLevel();
    std::string groups;
    for (const std::string& g : prop->ABTests) groups += (groups.empty() ? "" : ",") + g;
    Engine::Debug::Log("TAEventTracker SetSuperProp abTestGroups: " + groups);
    Platform::ThinkingAnalytics::Client().SetDynamicSuperProperties(std::move(prop));
}

void TAEventTracker::OnAppOpen(const TrackEvent&) { SetSuperProp(); }

void TAEventTracker::OnRemoteConfigFetchDone(const TrackEvent&) {
    const bool organic = DataMng::Instance().OtherData->IsOrganic;
    if (organic == isOrganic) return;
    isOrganic = organic;
    UpdateSuperProp();
}

void TAEventTracker::OnPlayerInit(const TrackEvent& e) {
    SetSuperProp();
    TAHelp::Track("app_install", {}, DataMng::Instance().PlayerData->FirstAccessTime);
    const auto* r = Tracking::RecordAs<PlayerInitTrackEvent>(e, "OnPlayerInit Error Type:");
    if (!r) return;
    LogGet("init", std::string(), r->RewardCash, r->HintNum, r->UndoNum, r->FreezeNum, r->ShuffleNum, r->AddTimeNum,
           r->StormNum);
}

// ---- economy ----

namespace {

const char* LevelKindName(LevelKind kind) {
    switch (kind) {
    case LevelKind::Regular: return "Regular";
    case LevelKind::DC: return "DC";
    case LevelKind::None: break;
    }
    return "None";
}

const char* KindName(ItemKind kind) {
    switch (kind) {
    case ItemKind::None: return "None";
    case ItemKind::Cash: return "Cash";
    case ItemKind::Shuffle: return "Shuffle";
    case ItemKind::Hint: return "Hint";
    case ItemKind::Freeze: return "Freeze";
    case ItemKind::AddTime: return "AddTime";
    case ItemKind::Storm: return "Storm";
    case ItemKind::Undo: return "Undo";
    case ItemKind::UnlimitedLife: return "UnlimitedLife";
    case ItemKind::DoubleWeekly: return "DoubleWeekly";
    case ItemKind::UnlimitedHint: return "UnlimitedHint";
    case ItemKind::UnlimitedUndo: return "UnlimitedUndo";
    case ItemKind::UnlimitedShuffle: return "UnlimitedShuffle";
    case ItemKind::UnlimitedFreeze: return "UnlimitedFreeze";
    case ItemKind::UnlimitedStorm: return "UnlimitedStorm";
    case ItemKind::UnlimitedAddtime: return "UnlimitedAddtime";
    }
    return "None";
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

const char* FromName(InterstitialAdFrom from) {
    switch (from) {
    case InterstitialAdFrom::LevelSucc: return "LevelSucc";
    case InterstitialAdFrom::LevelFailTimeout: return "LevelFailTimeout";
    case InterstitialAdFrom::LevelFailOutOfCell: return "LevelFailOutOfCell";
    case InterstitialAdFrom::LevelQuit: return "LevelQuit";
    case InterstitialAdFrom::InLevel: return "InLevel";
    case InterstitialAdFrom::PKLevelFinish: return "PKLevelFinish";
    }
    return "";
}

const char* FromName(RewardedAdFrom from) {
    switch (from) {
    case RewardedAdFrom::Life: return "Life";
    case RewardedAdFrom::MoreStar: return "MoreStar";
    case RewardedAdFrom::DailyRewardDouble: return "DailyRewardDouble";
    case RewardedAdFrom::CloseIAPShop: return "CloseIAPShop";
    case RewardedAdFrom::LevelChestDouble: return "LevelChestDouble";
    case RewardedAdFrom::StarChestDouble: return "StarChestDouble";
    case RewardedAdFrom::OutOfTime: return "OutOfTime";
    case RewardedAdFrom::OutOfSpace: return "OutOfSpace";
    case RewardedAdFrom::PKStackRevive: return "PKStackRevive";
    }
    return "";
}

const char* SocialName(SocialType type) {
    switch (type) {
    case SocialType::Facebook: return "Facebook";
    case SocialType::Apple: return "Apple";
    case SocialType::None: break;
    }
    return "None";
}

/// Minus the duel's level, for the events of a duel.
int DuelPlayingLevel() { return PKGameCtrl::HasInstance() ? -PKGameCtrl::Instance().LevelID : 0; }

int Cash() { return DataMng::Instance().PlayerData->Cash; }

std::any Param(const std::optional<std::string>& param) { return param ? std::any(*param) : std::any(); }

} // namespace

int TAEventTracker::GetLevelDiff() {
    const auto& level = DataMng::Instance().LevelAdjustData->CurLevelData;
    if (!level) return 0;
    if (level->badge == "hard") return 1;
    if (level->badge == "extreme") return 2;
    return 0;
}

std::string TAEventTracker::GetLevelFileId() {
    const auto& level = DataMng::Instance().LevelAdjustData->CurLevelData;
    return level ? level->levelId : std::string();
}

void TAEventTracker::LogCashGet(std::string_view type, std::optional<std::string> param, int num) {
    TAHelp::Track("cash_get", {{"cash_get_amount", num},
                               {"cash_change_after", Cash()},
                               {"level_kind", std::string(LevelKindName(TrackHelper::GetLevelKind()))},
                               {"level_id", TrackHelper::GetPlayerLevel()},
                               {"playing_level_id", TrackHelper::GetRunningPuzzleLevel()},
                               {"type", std::string(type)},
                               {"level_diff", GetLevelDiff()},
                               {"param", Param(param)}});
}

void TAEventTracker::LogCashConsume(std::string_view type, std::optional<std::string> param, int num) {
    TAHelp::Track("cash_consume", {{"cash_consume_amount", num},
                                   {"cash_change_after", Cash()},
                                   {"level_kind", std::string(LevelKindName(TrackHelper::GetLevelKind()))},
                                   {"level_id", TrackHelper::GetPlayerLevel()},
                                   {"playing_level_id", TrackHelper::GetRunningPuzzleLevel()},
                                   {"type", std::string(type)},
                                   {"level_diff", GetLevelDiff()},
                                   {"param", Param(param)}});
}

void TAEventTracker::LogItemGet(ItemKind kind, std::string_view type, std::optional<std::string> param, int num) {
    TAHelp::Track("item_get", {{"item_get_amount", num},
                               {"item_change_after", TrackHelper::GetItemNumByKind(kind)},
                               {"level_kind", std::string(LevelKindName(TrackHelper::GetLevelKind()))},
                               {"level_id", TrackHelper::GetPlayerLevel()},
                               {"playing_level_id", TrackHelper::GetRunningPuzzleLevel()},
                               {"kind", std::string(KindName(kind))},
                               {"type", std::string(type)},
                               {"level_diff", GetLevelDiff()},
                               {"item_unit_cash", HintLogic::GetHintPrice(static_cast<int>(kind) - 1, num)},
                               {"param", Param(param)}});
}

void TAEventTracker::LogItemConsume(ItemKind kind, std::string_view type, std::optional<std::string> param, int num) {
    TAHelp::Track("item_consume", {{"item_consume_amount", num},
                                   {"item_change_after", TrackHelper::GetItemNumByKind(kind)},
                                   {"level_kind", std::string(LevelKindName(TrackHelper::GetLevelKind()))},
                                   {"level_id", TrackHelper::GetPlayerLevel()},
                                   {"playing_level_id", TrackHelper::GetRunningPuzzleLevel()},
                                   {"kind", std::string(KindName(kind))},
                                   {"type", std::string(type)},
                                   {"level_diff", GetLevelDiff()},
                                   {"item_unit_cash", HintLogic::GetHintPrice(static_cast<int>(kind) - 1, 0)},
                                   {"param", Param(param)}});
}

void TAEventTracker::LogGet(std::string_view type, const std::optional<std::string>& name, int rewardCash, int hintNum,
                            int undoNum, int freezeNum, int shuffleNum, int addTimeNum, int stormNum, int hintTime,
                            int undoTime, int shuffleTime, int freezeTime, int addTimeTime, int stormTime) {
    if (rewardCash != 0) LogCashGet(type, name, rewardCash);
    const std::pair<ItemKind, int> items[] = {
        {ItemKind::Hint, hintNum},
        {ItemKind::Freeze, freezeNum},
        {ItemKind::Shuffle, shuffleNum},
        {ItemKind::Undo, undoNum},
        {ItemKind::AddTime, addTimeNum},
        {ItemKind::Storm, stormNum},
        {ItemKind::UnlimitedHint, hintTime},
        {ItemKind::UnlimitedUndo, undoTime},
        {ItemKind::UnlimitedShuffle, shuffleTime},
        {ItemKind::UnlimitedFreeze, freezeTime},
        {ItemKind::UnlimitedAddtime, addTimeTime},
        {ItemKind::UnlimitedStorm, stormTime},
    };
    for (const auto& [kind, num] : items)
        if (num != 0) LogItemGet(kind, type, name, num);
}

void TAEventTracker::LogGet(std::string_view type, const std::optional<std::string>& name,
                            const TrackEventWithHintBase* se) {
    if (!se) return;
    LogGet(type, name, se->RewardCash, se->HintNum, se->UndoNum, se->FreezeNum, se->ShuffleNum, se->AddTimeNum,
           se->StormNum, se->HintTime, se->UndoTime, se->ShuffleTime, se->FreezeTime, se->AddTimeTime, se->StormTime);
}

template <class R>
void TAEventTracker::OnBooster(const TrackEvent& e, const char* errorText, ItemKind kind, std::string_view type) {
    const R* r = Tracking::RecordAs<R>(e, errorText);
    if (!r || TrackHelper::GetRunningPuzzleType() != PuzzleType::Regular) return;
    if (r->IsUseCash)
        LogCashConsume(type, "regular", r->CostCash);
    else
        LogItemConsume(kind, type, "regular", 1);
}

void TAEventTracker::OnShuffle(const TrackEvent& e) {
    OnBooster<ShuffleTrackEvent>(e, "OnShuffle Error Type:", ItemKind::Shuffle, "shuffle");
}
void TAEventTracker::OnHint(const TrackEvent& e) { OnBooster<HintTrackEvent>(e, "OnHint Error Type:", ItemKind::Hint, "hint"); }
void TAEventTracker::OnFreeze(const TrackEvent& e) {
    OnBooster<FreezeTrackEvent>(e, "OnFreeze Error Type:", ItemKind::Freeze, "freeze");
}
void TAEventTracker::OnUndo(const TrackEvent& e) { OnBooster<UndoTrackEvent>(e, "OnUndo Error Type:", ItemKind::Undo, "undo"); }
void TAEventTracker::OnAddTime(const TrackEvent& e) {
    OnBooster<AddTimeTrackEvent>(e, "OnAddTime Error Type:", ItemKind::AddTime, "addtime");
}
void TAEventTracker::OnStorm(const TrackEvent& e) {
    OnBooster<StormTrackEvent>(e, "OnStorage Error Type:", ItemKind::Storm, "storm");
}

void TAEventTracker::OnOutOfCellContinue(const TrackEvent& e) {
    const auto* r = Tracking::RecordAs<OutOfCellContinueTrackEvent>(e, "OnOutOfCellContinue Error Type:");
    if (r && r->CostCash > 0) LogCashConsume("outOfCellContinue", "regular", r->CostCash);
}

void TAEventTracker::OnTimeoutContinue(const TrackEvent& e) {
    const auto* r = Tracking::RecordAs<TimeoutContinueTrackEvent>(e, "OnTimeoutContinue Error Type:");
    if (r && r->CostCash > 0) LogCashConsume("outOfTimeContinue", "regular", r->CostCash);
}

void TAEventTracker::OnRefillEnergy(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<RefillEnergyTrackEvent>(e, "OnRefillEnergy Error Type:"))
        LogCashConsume("life", "regular", r->CostCash);
}

void TAEventTracker::OnExchangeItem(const TrackEvent& e) {
    const auto* r = Tracking::RecordAs<ExchangeItemTrackEvent>(e, "OnExchangeItem Error Type:");
    if (!r) return;
    LogCashConsume(Lower(KindName(r->ItemKind)), "regular", r->CostCash);
    LogItemGet(r->ItemKind, "cashPurchase", std::string(), r->BuyNum);
}

void TAEventTracker::OnDailyReward(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<DailyRewardTrackEvent>(e, "onDailyReward Error Type:"))
        LogGet("daily", r->YmdDate, r);
}

void TAEventTracker::OnStarChestReward(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<StarChestRewardTrackEvent>(e, "OnStarChestReward Error Type:"))
        LogGet("starChest", std::to_string(r->StarLimit), r);
}

void TAEventTracker::OnLevelChestReward(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<LevelChestRewardTrackEvent>(e, "OnLevelChestReward Error Type:"))
        LogGet("levelChest", std::to_string(r->ClaimCount), r);
}

void TAEventTracker::OnRankReward(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<RankRewardTrackEvent>(e, "onRankReward Error Type:"))
        LogGet("rank", std::to_string(r->Rank), r->RewardCash, r->HintNum, r->UndoNum, r->FreezeNum, r->ShuffleNum,
               r->AddTimeNum, r->StormNum);
}

void TAEventTracker::OnRateReward(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<RateRewardTrackEvent>(e, "onRateReward Error Type:"))
        LogCashGet("rate", std::to_string(r->Level), r->RewardCash);
}

void TAEventTracker::OnUpdateVersionReward(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<UpdateVersionRewardTrackEvent>(e, "OnUpdateVersionReward Error Type:"))
        LogCashGet("updateVersion", std::to_string(AppConfig::Version), r->RewardCash);
}

void TAEventTracker::OnATTReward(const TrackEvent& e) {
    // Only the coins and the freezes of this reward are reported.
    if (const auto* r = Tracking::RecordAs<ATTRewardTrackEvent>(e, "onATTReward Error Type:"))
        LogGet("att", std::string(), r->RewardCash, 0, 0, r->FreezeNum, 0, 0, 0);
}

// ---- ads, sync and the daily reward ----

void TAEventTracker::OnRewardedAdReward(const TrackEvent& e) {
    const auto* r = Tracking::RecordAs<RewardedAdRewardTrackEvent>(e, "onRewardedAdReward Error Type:");
    if (!r) return;
    LogGet("rewardedAd", std::string(FromName(r->From)), r);
    const bool duel = r->From == RewardedAdFrom::PKStackRevive;
    TAHelp::Track("ad_rewarded",
                  {{"level_id", TrackHelper::GetPlayerLevel()},
                   {"playing_level_id", duel ? DuelPlayingLevel() : TrackHelper::GetRunningPuzzleLevel()},
                   {"ad_rewarded_from", std::string(FromName(r->From))},
                   {"level_kind", std::string(duel ? "PK" : LevelKindName(TrackHelper::GetLevelKind()))}});
}

void TAEventTracker::OnInterstitialAd(const TrackEvent& e) {
    const auto* r = Tracking::RecordAs<InterstitialAdTrackEvent>(e, "OnInterstitialAd Error Type:");
    if (!r || !r->IsShow) return;
    const bool duel = r->From == InterstitialAdFrom::PKLevelFinish;
    TAHelp::Track("ad_interstitial",
                  {{"level_kind", std::string(duel ? "PK" : LevelKindName(TrackHelper::GetLevelKind()))},
                   {"level_id", TrackHelper::GetPlayerLevel()},
                   {"playing_level_id", duel ? DuelPlayingLevel() : TrackHelper::GetRunningPuzzleLevel()},
                   {"ad_interstitial_from", std::string(FromName(r->From))}});
}

void TAEventTracker::OnSyncSave(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<SyncSaveTrackEvent>(e, "OnSyncSave Error Type:"))
        TAHelp::Track("sync_save",
                      {{"is_succ", r->IsSucc}, {"sync_account_type", std::string(SocialName(r->SyncAccountType))}});
}

void TAEventTracker::OnSyncLoad(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<SyncLoadTrackEvent>(e, "OnSyncLoad Error Type:"))
        TAHelp::Track("sync_load",
                      {{"is_succ", r->IsSucc}, {"sync_account_type", std::string(SocialName(r->SyncAccountType))}});
}

void TAEventTracker::OnDailyRewardOpen(const TrackEvent& e) {
    const auto* r = Tracking::RecordAs<DailyRewardOpenTrackEvent>(e, "OnDailyRewardOpen Error Type:");
    if (!r) return;
    ObjectMap params{{"daily_reward_track_id", Engine::Random::Range(1000000, 10000000)},
                     {"level_id", TrackHelper::GetPlayerLevel()},
                     {"is_have_rv_double_button", r->IsHaveRVDoubleButton},
                     {"daily_bonus_id", r->DailyBonusId}};
    dailyRewardParams = params;
    TAHelp::Track("daily_reward_open", params);
}

void TAEventTracker::OnDailyRewardRVClick(const TrackEvent& e) {
    if (!Tracking::RecordAs<DailyRewardRVClickTrackEvent>(e, "OnDailyRewardRVClick Error Type:")) return;
    TAHelp::Track("daily_reward_rv_click", dailyRewardParams.value_or(ObjectMap{}));
}

void TAEventTracker::OnAdImpressionData(const TrackEvent& e) {
    const auto* r = Tracking::RecordAs<AdImpressionDataTrackEvent>(e, "OnAdImpressionData Error Type:");
    if (!r || !r->Data.is_object()) return;
    const nlohmann::ordered_json& data = r->Data;
    // Each key is read only with its expected type; anything else is left out.
    auto text = [&](const char* key) -> std::any {
        auto it = data.find(key);
        return it != data.end() && it->is_string() ? std::any(it->get<std::string>()) : std::any();
    };
    auto number = [&](const char* key) -> std::optional<double> {
        auto it = data.find(key);
        if (it == data.end() || !it->is_number()) return std::nullopt;
        return it->get<double>();
    };
    std::optional<int64_t> conversion;
    if (auto it = data.find("conversionValue"); it != data.end() && it->is_number_integer())
        conversion = it->get<int64_t>();
    const std::any unit = text("adUnit");
    if (const auto* u = std::any_cast<std::string>(&unit); u && (*u == "banner" || *u == "Banner")) return;
    std::any segment = text("segmentName");
    if (const auto* name = std::any_cast<std::string>(&segment); name && name->empty()) segment.reset();
    TAHelp::Track("ad_revenue", {{"level_id", DataMng::Instance().PlayerData->Level},
                                 {"playing_level_id", TrackHelper::GetRunningPuzzleLevel()},
                                 {"level_diff", GetLevelDiff()},
                                 {"ad_revenue", number("revenue")},
                                 {"ad_instance_name", text("instanceName")},
                                 {"ad_unit", unit},
                                 {"ad_network", text("adNetwork")},
                                 {"ad_placement", text("placement")},
                                 {"ad_lifetime_revenue", number("lifetimeRevenue")},
                                 {"ad_instance_id", text("instanceId")},
                                 {"ad_ab", text("ab")},
                                 {"ad_precision", text("precision")},
                                 {"ad_country", text("country")},
                                 {"ad_conversion_value", conversion},
                                 {"ad_segment_name", segment}});
}
