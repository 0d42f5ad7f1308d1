// TAEventTracker: super properties, the economy, level, versus, payment, battle-pass, ad, sync and
// daily-reward events.
#include "analytics/TAEventTracker.h"

#include <any>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "ads/AdMng.h"
#include "analytics/FirebaseSDK.h"
#include "analytics/TAHelp.h"
#include "analytics/TrackerSubscription.h"
#include "board/HintLogic.h"
#include "core/track/AdTrackEvents.h"
#include "core/track/AppTrackEvents.h"
#include "core/track/LevelTrackEvents.h"
#include "core/track/PassTrackEvents.h"
#include "core/track/ShopTrackEvents.h"
#include "data/records/IShopCatalogue.h"
#include "core/track/TrackHelper.h"
#include "core/track/VersusTrackEvents.h"
#include "data/records/DataMng.h"
#include "data/records/ItemType.h"
#include "data/records/LevelStatLogic.h"
#include "engine/Random.h"
#include "league/PKActivityLogic.h"
#include "levels/LevelAdjustmentLogic.h"
#include "levels/WinContinuityLogic.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "shell/AppConfig.h"
#include "shop/IAPSDK.h"
#include "versus/PKGameCtrl.h"

// Reads `IsOrganic` before subscribing because OnRemoteConfigFetchDone compares the later value
// against this baseline. When `TAIsLog` is off the method returns first, so no handler is
// subscribed and the baseline is not read either.
void TAEventTracker::Init() {
    if (!AppConfig::TAIsLog) return;
    isOrganic = DataMng::Instance().OtherData->IsOrganic;
    RegisterEvents();
}

// Binds event types to member handlers; from then on the handlers run when the game raises those
// events, and nothing else in this file calls them directly. A new event needs a handler declared
// on the class and a line here, otherwise it never reaches this tracker. The handlers receive the
// base `TrackEvent` and check the concrete record type themselves through `Tracking::RecordAs`.
void TAEventTracker::RegisterEvents() {
    constexpr std::string_view name = "TAEventTracker";
    using T = TAEventTracker;
    Tracking::Listen(this, name, TrackEventType::AppOpen, &T::OnAppOpen);
    Tracking::Listen(this, name, TrackEventType::LevelStart, &T::OnLevelStart);
    Tracking::Listen(this, name, TrackEventType::LevelSucc, &T::OnLevelSucc);
    Tracking::Listen(this, name, TrackEventType::LevelFailTimeout, &T::OnLevelFailTimeout);
    Tracking::Listen(this, name, TrackEventType::LevelFailOutOfCell, &T::OnLevelFailOutOfCell);
    Tracking::Listen(this, name, TrackEventType::LevelQuit, &T::OnLevelQuit);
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
    Tracking::Listen(this, name, TrackEventType::IAPBuySucc, &T::OnIAPBuySucc);
    Tracking::Listen(this, name, TrackEventType::PlayerInit, &T::OnPlayerInit);
    Tracking::Listen(this, name, TrackEventType::DailyReward, &T::OnDailyReward);
    Tracking::Listen(this, name, TrackEventType::StarChestReward, &T::OnStarChestReward);
    Tracking::Listen(this, name, TrackEventType::LevelChestReward, &T::OnLevelChestReward);
    Tracking::Listen(this, name, TrackEventType::RewardedAdReward, &T::OnRewardedAdReward);
    Tracking::Listen(this, name, TrackEventType::RankReward, &T::OnRankReward);
    Tracking::Listen(this, name, TrackEventType::RateReward, &T::OnRateReward);
    Tracking::Listen(this, name, TrackEventType::UpdateVersionReward, &T::OnUpdateVersionReward);
    Tracking::Listen(this, name, TrackEventType::ATTReward, &T::OnATTReward);
    Tracking::Listen(this, name, TrackEventType::InterstitialAd, &T::OnInterstitialAd);
    Tracking::Listen(this, name, TrackEventType::AdImpressionData, &T::OnAdImpressionData);
    Tracking::Listen(this, name, TrackEventType::OpenShopUI, &T::OnOpenShopUI);
    Tracking::Listen(this, name, TrackEventType::ClickShopItem, &T::OnClickShopItem);
    Tracking::Listen(this, name, TrackEventType::OpenLimitedSaleUI, &T::OnOpenLimitedSaleUI);
    Tracking::Listen(this, name, TrackEventType::ClickLimitedSaleItem, &T::OnClickLimitedSaleItem);
    Tracking::Listen(this, name, TrackEventType::OpenRemoveAdUI, &T::OnOpenRemoveAdUI);
    Tracking::Listen(this, name, TrackEventType::ClickRemoveAdItem, &T::OnClickRemoveAdItem);
    Tracking::Listen(this, name, TrackEventType::OpenSimpleShopUI, &T::OnOpenSimpleShopUI);
    Tracking::Listen(this, name, TrackEventType::ClickSimpleShopItem, &T::OnClickSimpleShopItem);
    Tracking::Listen(this, name, TrackEventType::ClickRemoveAdItemInMain, &T::OnClickRemoveAdItemInMain);
    Tracking::Listen(this, name, TrackEventType::OpenPiggyBankUI, &T::OnOpenPiggyBankUI);
    Tracking::Listen(this, name, TrackEventType::ClickPiggyBankItem, &T::OnClickPiggyBankItem);
    Tracking::Listen(this, name, TrackEventType::SyncSave, &T::OnSyncSave);
    Tracking::Listen(this, name, TrackEventType::SyncLoad, &T::OnSyncLoad);
    Tracking::Listen(this, name, TrackEventType::DailyRewardOpen, &T::OnDailyRewardOpen);
    Tracking::Listen(this, name, TrackEventType::DailyRewardRVClick, &T::OnDailyRewardRVClick);
    Tracking::Listen(this, name, TrackEventType::RemoteConfigFetchDone, &T::OnRemoteConfigFetchDone);
    Tracking::Listen(this, name, TrackEventType::BattlePassReward, &T::OnBattlePassReward);
    Tracking::Listen(this, name, TrackEventType::BattlePassOpen, &T::OnBattlePassOpen);
    Tracking::Listen(this, name, TrackEventType::BattlePassClick, &T::OnBattlePassClick);
    Tracking::Listen(this, name, TrackEventType::BattlePassBuy, &T::OnBattlePassBuy);
    Tracking::Listen(this, name, TrackEventType::BattlePassUnlock, &T::OnBattlePassUnlock);
    Tracking::Listen(this, name, TrackEventType::PKRevive, &T::OnPKRevive);
    Tracking::Listen(this, name, TrackEventType::PKCollectRankRewards, &T::OnPKCollectRankRewards);
    Tracking::Listen(this, name, TrackEventType::PKWinGameCash, &T::OnPKWinGameCash);
    Tracking::Listen(this, name, TrackEventType::PKCostEntryFee, &T::OnPKCostEntryFee);
    Tracking::Listen(this, name, TrackEventType::PKCostReviveStreakLevel, &T::OnPKCostReviveStreakLevel);
    Tracking::Listen(this, name, TrackEventType::PKUseItem, &T::OnPKUseItem);
    Tracking::Listen(this, name, TrackEventType::PKLevelStart, &T::OnPKLevelStart);
    // The handler's name differs from the event type here and for PKActivityEnd below, so a search
    // for `OnPKLevelResult` or `OnPKActivityEnd` finds nothing.
    Tracking::Listen(this, name, TrackEventType::PKLevelResult, &T::OnPKLevelEnd);
    Tracking::Listen(this, name, TrackEventType::PKJoinRank, &T::OnPKJoinRank);
    Tracking::Listen(this, name, TrackEventType::PKActivityEnd, &T::OnPKActivityFinish);
}

// A one-time latch. OnAppOpen and OnPlayerInit both call this, and whichever event comes first
// does the work while the other returns at once. Later refreshes go straight to UpdateSuperProp
// and bypass the latch.
void TAEventTracker::SetSuperProp() {
    if (isSetSuperProp) return;
    isSetSuperProp = true;
    UpdateSuperProp();
    // App-end tracking is switched on under the latch, so it happens at most once per tracker, and
    // only if the event name passes the same kind of validity check that TAHelp offers for names.
    if (TAHelp::IsValidEvent("ta_app_end")) Platform::ThinkingAnalytics::Client().EnableAppEndTracking();
}

// Builds a new property object on each call and hands it over whole instead of editing the earlier
// one. Version, test groups and player level are read at this moment, so a caller must run this
// after the data it wants reported has changed.
void TAEventTracker::UpdateSuperProp() {
    auto prop = std::make_shared<DynamicSuperProp>();
    prop->Version = AppConfig::Version;
    prop->ABTests = FirebaseSDK::Instance().GetABTestGroups();
    prop->LevelId = TrackHelper::GetPlayerLevel();
    std::string groups;
    // Joins the groups with commas for the log line: the separator is added only once `groups` has
    // text, so "a" and "b" give "a,b" with no leading comma.
    for (const std::string& g : prop->ABTests) groups += (groups.empty() ? "" : ",") + g;
    Engine::Debug::Log("TAEventTracker SetSuperProp abTestGroups: " + groups);
    // The move empties `prop`, so the loop over `ABTests` has to come before this line.
    Platform::ThinkingAnalytics::Client().SetDynamicSuperProperties(std::move(prop));
}

void TAEventTracker::OnAppOpen(const TrackEvent&) { SetSuperProp(); }

// Rebuilds the super properties only when the fetch has changed the organic flag since Init or
// since the last change. A fetch that leaves the flag as it was costs one comparison. If this runs
// before SetSuperProp, the latch is still open and SetSuperProp will build the properties again.
void TAEventTracker::OnRemoteConfigFetchDone(const TrackEvent&) {
    const bool organic = DataMng::Instance().OtherData->IsOrganic;
    if (organic == isOrganic) return;
    // The new value becomes the baseline for the next fetch; without this, later fetches with the
    // same flag would rebuild again and again.
    isOrganic = organic;
    UpdateSuperProp();
}

// Super properties are set first so that they are in place before "app_install" goes out. The
// install event does not depend on the record's type; the starting balances do, and they are sent
// through LogGet as gains of type "init".
void TAEventTracker::OnPlayerInit(const TrackEvent& e) {
    SetSuperProp();
    TAHelp::Track("app_install", {}, DataMng::Instance().PlayerData->FirstAccessTime);
    const auto* r = Tracking::RecordAs<PlayerInitTrackEvent>(e, "OnPlayerInit Error Type:");
    if (!r) return;
    // Seven amounts are passed, from cash to storms. The timed amounts that follow them in the
    // parameter list come from the default arguments of the declaration.
    LogGet("init", std::string(), r->RewardCash, r->HintNum, r->UndoNum, r->FreezeNum, r->ShuffleNum, r->AddTimeNum,
           r->StormNum);
}

// ---- economy ----

namespace {

// `None` and values outside the enumeration both end at the final return. There is no default
// label, so a compiler with switch warnings can point at an enumerator that was added but not
// named here.
const char* LevelKindName(LevelKind kind) {
    switch (kind) {
    case LevelKind::Regular: return "Regular";
    case LevelKind::DC: return "DC";
    case LevelKind::None: break;
    }
    return "None";
}

// ItemKindName can return null for a kind it does not name. Callers build a `std::string` from
// this result, and doing that from a null pointer is undefined behaviour, hence the fallback text.
const char* KindName(ItemKind kind) {
    const char* name = ItemKindName(kind);
    return name ? name : "None";
}

// Works on its own copy, so the caller's text is untouched. The cast to `unsigned char` is
// required because `std::tolower` is undefined for negative values other than EOF, which a plain
// `char` may hold. "AddTime" becomes "addtime".
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// One of several FromName overloads, picked by the enum type of the argument. The returned strings
// are the values the analytics side sees, so renaming one splits the history of that value even
// though the code still compiles.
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

// Supplies both the `param` of the reward events and "ad_rewarded_from" in OnRewardedAdReward, so
// the two can be matched by the same text.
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

// Used for saves and loads alike, so "sync_account_type" has the same set of values in both
// events.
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

// Reads the balance at the time of the call. SendCash reports it as the amount after the change,
// which holds only if the game updates the balance before it raises the event.
int Cash() { return DataMng::Instance().PlayerData->Cash; }

// Turns a missing optional into an empty `std::any` and a present one into a `std::string`. The
// optional itself is never stored in the map, so a reader of the value has to expect only those
// two forms.
std::any Param(const std::optional<std::string>& param) { return param ? std::any(*param) : std::any(); }

} // namespace

// Maps the badge of the current level to a number: "hard" is 1, "extreme" is 2, and any other
// badge is 0. A missing level is also 0, so 0 does not prove that a level was loaded. The
// comparison is case-sensitive.
int TAEventTracker::GetLevelDiff() {
    const auto& level = DataMng::Instance().LevelAdjustData->CurLevelData;
    if (!level) return 0;
    if (level->badge == "hard") return 1;
    if (level->badge == "extreme") return 2;
    return 0;
}

// Takes the id from the same current level data as GetLevelDiff. With no level loaded it returns a
// default-constructed string, where GetLevelDiff returns 0.
std::string TAEventTracker::GetLevelFileId() {
    const auto& level = DataMng::Instance().LevelAdjustData->CurLevelData;
    return level ? level->levelId : std::string();
}

// The context for events outside duels: the kind and number of the running puzzle at the time of
// the call. It is built per event and not cached, so it follows the player from level to level.
TAEventTracker::EconomyContext TAEventTracker::LevelContext() {
    return {LevelKindName(TrackHelper::GetLevelKind()), TrackHelper::GetRunningPuzzleLevel()};
}

// Negates the duel's level so that duel levels and ordinary levels cannot be confused in
// "playing_level_id": duel level 12 is sent as -12. Callers must therefore pass the plain positive
// number. With no level given the value is an empty `std::any`, not 0.
TAEventTracker::EconomyContext TAEventTracker::DuelContext(std::optional<int> playingLev, std::string_view levelKind) {
    return {std::string(levelKind), playingLev ? std::any(-*playingLev) : std::any()};
}

// The shared sender for cash gained and cash spent. The amount's key is built from the event name,
// so "cash_get" carries "cash_get_amount" and "cash_consume" carries "cash_consume_amount". `num`
// is sent as given; the direction lies in the event name, so callers pass spending as a positive
// number.
void TAEventTracker::SendCash(std::string_view eventName, const EconomyContext& context, std::string_view type,
                              const std::optional<std::string>& param, int num) {
    TAHelp::Track(eventName, {{std::string(eventName) + "_amount", num},
                              {"cash_change_after", Cash()},
                              {"level_kind", context.levelKind},
                              {"level_id", TrackHelper::GetPlayerLevel()},
                              {"playing_level_id", context.playingLevelId},
                              {"type", std::string(type)},
                              {"level_diff", GetLevelDiff()},
                              {"param", Param(param)}});
}

// The item counterpart of SendCash. `kind` says which item moved and `type` says why, for example
// a hint gained from "daily". The count after the change is read now, so the stock must already be
// updated when the event is raised. `unitCash` is worked out by the caller because gains and uses
// ask for it differently.
void TAEventTracker::SendItem(std::string_view eventName, const EconomyContext& context, ItemKind kind,
                              std::string_view type, const std::optional<std::string>& param, int num, int unitCash) {
    TAHelp::Track(eventName, {{std::string(eventName) + "_amount", num},
                              {"item_change_after", TrackHelper::GetItemNumByKind(kind)},
                              {"level_kind", context.levelKind},
                              {"level_id", TrackHelper::GetPlayerLevel()},
                              {"playing_level_id", context.playingLevelId},
                              {"kind", std::string(KindName(kind))},
                              {"type", std::string(type)},
                              {"level_diff", GetLevelDiff()},
                              {"item_unit_cash", unitCash},
                              {"param", Param(param)}});
}

// The four Log methods here attach the running level's context, and their PK twins below attach a
// duel's. Picking the wrong family still compiles but files the event under the wrong level and
// kind.
void TAEventTracker::LogCashGet(std::string_view type, std::optional<std::string> param, int num) {
    SendCash("cash_get", LevelContext(), type, param, num);
}

void TAEventTracker::LogCashConsume(std::string_view type, std::optional<std::string> param, int num) {
    SendCash("cash_consume", LevelContext(), type, param, num);
}

// GetHintPrice is given an index one lower than the `ItemKind` value; OnPKUseItem applies the same
// offset the other way when it turns an `ItemType` into an `ItemKind`. A gain passes the number of
// items gained as the second argument.
void TAEventTracker::LogItemGet(ItemKind kind, std::string_view type, std::optional<std::string> param, int num) {
    SendItem("item_get", LevelContext(), kind, type, param, num,
             HintLogic::GetHintPrice(static_cast<int>(kind) - 1, num));
}

// Uses the same index offset as LogItemGet, but passes 0 as the second argument of GetHintPrice
// instead of `num`. The amount used still reaches the event through `num`.
void TAEventTracker::LogItemConsume(ItemKind kind, std::string_view type, std::optional<std::string> param, int num) {
    SendItem("item_consume", LevelContext(), kind, type, param, num,
             HintLogic::GetHintPrice(static_cast<int>(kind) - 1, 0));
}

// Takes the duel's level as a plain positive number and leaves the negation to DuelContext.
// Negating it before the call would turn it back into what looks like an ordinary level.
void TAEventTracker::PKLogCashGet(std::optional<int> playingLev, std::string_view level_kind, std::string_view type,
                                  std::optional<std::string> param, int num) {
    SendCash("cash_get", DuelContext(playingLev, level_kind), type, param, num);
}

void TAEventTracker::PKLogCashConsume(std::optional<int> playingLev, std::string_view level_kind,
                                      std::string_view type, std::optional<std::string> param, int num) {
    SendCash("cash_consume", DuelContext(playingLev, level_kind), type, param, num);
}

// Here `kind` is the first parameter, whereas PKLogItemConsume takes it third, after the level
// kind. The price arguments follow LogItemGet.
void TAEventTracker::PKLogItemGet(ItemKind kind, std::optional<int> playingLev, std::string_view level_kind,
                                  std::string_view type, std::optional<std::string> param, int num) {
    SendItem("item_get", DuelContext(playingLev, level_kind), kind, type, param, num,
             HintLogic::GetHintPrice(static_cast<int>(kind) - 1, num));
}

// `kind` comes after the level and level kind, unlike in PKLogItemGet. The price arguments follow
// LogItemConsume.
void TAEventTracker::PKLogItemConsume(std::optional<int> playingLev, std::string_view level_kind, ItemKind kind,
                                      std::string_view type, std::optional<std::string> param, int num) {
    SendItem("item_consume", DuelContext(playingLev, level_kind), kind, type, param, num,
             HintLogic::GetHintPrice(static_cast<int>(kind) - 1, 0));
}

// Splits one reward into one event per non-zero part. A reward of 100 cash, 2 hints and a storm
// time of 30 gives three events: "cash_get" with 100, "item_get" with 2 for Hint, and "item_get"
// with 30 for UnlimitedStorm. Mind the order of the parameters: counts run hint, undo, freeze,
// shuffle, but times run hint, undo, shuffle, freeze. They are all `int`, so a swap compiles
// without complaint.
void TAEventTracker::FanOut(const EconomyContext& context, std::string_view type,
                            const std::optional<std::string>& name, int rewardCash, int hintNum, int undoNum,
                            int freezeNum, int shuffleNum, int addTimeNum, int stormNum, int hintTime, int undoTime,
                            int shuffleTime, int freezeTime, int addTimeTime, int stormTime) {
    // Zero means that the reward has no cash, so no event is sent. The test is for non-zero rather
    // than positive, so a negative amount would go out as it is.
    if (rewardCash != 0) SendCash("cash_get", context, type, name, rewardCash);
    // Pairs each amount with its item kind, which makes the order of sending independent of the
    // order of the parameters. Timed amounts go to the Unlimited kinds and are sent as separate
    // items, so 2 hints plus a hint time of 15 are two events, not one of 17.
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
        if (num != 0)
            SendItem("item_get", context, kind, type, name, num,
                     HintLogic::GetHintPrice(static_cast<int>(kind) - 1, num));
}

// Adds the running level's context and passes the amounts on in the same order. Since FanOut does
// the splitting, a reward whose amounts are all zero sends nothing.
void TAEventTracker::LogGet(std::string_view type, const std::optional<std::string>& name, int rewardCash, int hintNum,
                            int undoNum, int freezeNum, int shuffleNum, int addTimeNum, int stormNum, int hintTime,
                            int undoTime, int shuffleTime, int freezeTime, int addTimeTime, int stormTime) {
    FanOut(LevelContext(), type, name, rewardCash, hintNum, undoNum, freezeNum, shuffleNum, addTimeNum, stormNum,
           hintTime, undoTime, shuffleTime, freezeTime, addTimeTime, stormTime);
}

// Unpacks a record that carries the full set of reward fields. The handlers pass a pointer to
// their own record type, which converts to the base pointer and selects this overload over the one
// with separate amounts. A null record is ignored.
void TAEventTracker::LogGet(std::string_view type, const std::optional<std::string>& name,
                            const TrackEventWithHintBase* se) {
    if (!se) return;
    LogGet(type, name, se->RewardCash, se->HintNum, se->UndoNum, se->FreezeNum, se->ShuffleNum, se->AddTimeNum,
           se->StormNum, se->HintTime, se->UndoTime, se->ShuffleTime, se->FreezeTime, se->AddTimeTime, se->StormTime);
}

// The duel version of the record overload. It calls FanOut directly, because going through LogGet
// would attach the running level's context in place of the duel's.
void TAEventTracker::PKLogGet(std::optional<int> playingLev, std::string_view level_kind, std::string_view type,
                              const std::optional<std::string>& name, const TrackEventWithHintBase* se) {
    if (!se) return;
    FanOut(DuelContext(playingLev, level_kind), type, name, se->RewardCash, se->HintNum, se->UndoNum, se->FreezeNum,
           se->ShuffleNum, se->AddTimeNum, se->StormNum, se->HintTime, se->UndoTime, se->ShuffleTime, se->FreezeTime,
           se->AddTimeTime, se->StormTime);
}

// The common body of the six booster handlers; `R` needs the fields `IsUseCash` and `CostCash`.
// One use produces one event: paid with 50 cash, a hint is "cash_consume" of type "hint" with 50;
// taken from stock, it is "item_consume" of kind Hint with 1. Reporting both would count the same
// use twice.
template <class R>
void TAEventTracker::OnBooster(const TrackEvent& e, const char* errorText, ItemKind kind, std::string_view type) {
    const R* r = Tracking::RecordAs<R>(e, errorText);
    // Uses outside a Regular puzzle are dropped here. Items used in a duel have their own event
    // and are reported by OnPKUseItem.
    if (!r || TrackHelper::GetRunningPuzzleType() != PuzzleType::Regular) return;
    if (r->IsUseCash)
        LogCashConsume(type, "regular", r->CostCash);
    else
        LogItemConsume(kind, type, "regular", 1);
}

// The booster handlers differ only in record type, item kind and type text. The record type has to
// match the event that RegisterEvents bound to the handler, otherwise RecordAs yields null and the
// use is not reported.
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

// A continue that cost no cash is not a spend, so it sends nothing. One that cost 100 sends
// "cash_consume" with 100.
void TAEventTracker::OnOutOfCellContinue(const TrackEvent& e) {
    const auto* r = Tracking::RecordAs<OutOfCellContinueTrackEvent>(e, "OnOutOfCellContinue Error Type:");
    if (r && r->CostCash > 0) LogCashConsume("outOfCellContinue", "regular", r->CostCash);
}

// Follows the same rule on cost as OnOutOfCellContinue; the `type` text is what tells the two
// kinds of continue apart.
void TAEventTracker::OnTimeoutContinue(const TrackEvent& e) {
    const auto* r = Tracking::RecordAs<TimeoutContinueTrackEvent>(e, "OnTimeoutContinue Error Type:");
    if (r && r->CostCash > 0) LogCashConsume("outOfTimeContinue", "regular", r->CostCash);
}

// Has no test on the cost, unlike the two continue handlers: a record with a cost of 0 still sends
// an event with amount 0.
void TAEventTracker::OnRefillEnergy(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<RefillEnergyTrackEvent>(e, "OnRefillEnergy Error Type:"))
        LogCashConsume("life", "regular", r->CostCash);
}

// Buying items with cash is two movements, so it sends two events: first the cash spent, with the
// lower-case item name as its type, then the items gained as "cashPurchase". Three shuffles for
// 200 cash give "cash_consume" with 200 and "item_get" with 3. Both read balances when sent, so
// the purchase must be fully booked before the event is raised.
void TAEventTracker::OnExchangeItem(const TrackEvent& e) {
    const auto* r = Tracking::RecordAs<ExchangeItemTrackEvent>(e, "OnExchangeItem Error Type:");
    if (!r) return;
    LogCashConsume(Lower(KindName(r->ItemKind)), "regular", r->CostCash);
    LogItemGet(r->ItemKind, "cashPurchase", std::string(), r->BuyNum);
}

// The `param` of a reward event tells claims of the same type apart; here it is the day the reward
// belongs to.
void TAEventTracker::OnDailyReward(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<DailyRewardTrackEvent>(e, "onDailyReward Error Type:"))
        LogGet("daily", r->YmdDate, r);
}

// `StarLimit` becomes the `param`, so chests with different limits can be separated under the one
// type "starChest".
void TAEventTracker::OnStarChestReward(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<StarChestRewardTrackEvent>(e, "OnStarChestReward Error Type:"))
        LogGet("starChest", std::to_string(r->StarLimit), r);
}

// The claim count is the `param`, so the first and the fifth chest are reported as "1" and "5" of
// the same type.
void TAEventTracker::OnLevelChestReward(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<LevelChestRewardTrackEvent>(e, "OnLevelChestReward Error Type:"))
        LogGet("levelChest", std::to_string(r->ClaimCount), r);
}

// Passes the amounts one by one and no timed amounts, so those take the defaults of the
// declaration. The order has to be hint, undo, freeze, shuffle, add time, storm.
void TAEventTracker::OnRankReward(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<RankRewardTrackEvent>(e, "onRankReward Error Type:"))
        LogGet("rank", std::to_string(r->Rank), r->RewardCash, r->HintNum, r->UndoNum, r->FreezeNum, r->ShuffleNum,
               r->AddTimeNum, r->StormNum);
}

// Cash is the sole reward reported, so this skips LogGet and its test for zero: a reward of 0
// would still send an event.
void TAEventTracker::OnRateReward(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<RateRewardTrackEvent>(e, "onRateReward Error Type:"))
        LogCashGet("rate", std::to_string(r->Level), r->RewardCash);
}

// The version in `param` is the running build's, read from AppConfig and not from the record. Like
// OnRateReward, it sends the cash without a test for zero.
void TAEventTracker::OnUpdateVersionReward(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<UpdateVersionRewardTrackEvent>(e, "OnUpdateVersionReward Error Type:"))
        LogCashGet("updateVersion", std::to_string(AppConfig::Version), r->RewardCash);
}

// The zeros hold the places of hints, undos, shuffles, add-times and storms, so `FreezeNum` must
// stay the fourth amount counted from cash as the first.
void TAEventTracker::OnATTReward(const TrackEvent& e) {
    // Only the coins and the freezes of this reward are reported.
    if (const auto* r = Tracking::RecordAs<ATTRewardTrackEvent>(e, "onATTReward Error Type:"))
        LogGet("att", std::string(), r->RewardCash, 0, 0, r->FreezeNum, 0, 0, 0);
}

// ---- ads, sync and the daily reward ----

void TAEventTracker::OnRewardedAdReward(const TrackEvent& e) {
    const auto* r = Tracking::RecordAs<RewardedAdRewardTrackEvent>(e, "onRewardedAdReward Error Type:");
    if (!r) return;
    // The reward's contents go out first as gains, then "ad_rewarded" records the view itself. The
    // view is reported even when the record holds no amounts, because FanOut skips the zeros
    // without affecting the second event.
    LogGet("rewardedAd", std::string(FromName(r->From)), r);
    // An ad watched to revive in a duel is filed under the duel: for duel level 7
    // "playing_level_id" is -7 and "level_kind" is "PK". If the duel controller is gone by then,
    // the level is 0. Other sources use the running puzzle's level and kind.
    const bool duel = r->From == RewardedAdFrom::PKStackRevive;
    TAHelp::Track("ad_rewarded",
                  {{"level_id", TrackHelper::GetPlayerLevel()},
                   {"playing_level_id", duel ? DuelPlayingLevel() : TrackHelper::GetRunningPuzzleLevel()},
                   {"ad_rewarded_from", std::string(FromName(r->From))},
                   {"level_kind", std::string(duel ? "PK" : LevelKindName(TrackHelper::GetLevelKind()))}});
}

void TAEventTracker::OnInterstitialAd(const TrackEvent& e) {
    const auto* r = Tracking::RecordAs<InterstitialAdTrackEvent>(e, "OnInterstitialAd Error Type:");
    // The event is raised whether or not the ad appeared, and `IsShow` tells which. Only ads that
    // were shown are counted.
    if (!r || !r->IsShow) return;
    // The ad after a duel is filed under the duel's level and kind, by the same rule as in
    // OnRewardedAdReward. A further duel source would have to be added to this test, or it would
    // be reported with the ordinary level.
    const bool duel = r->From == InterstitialAdFrom::PKLevelFinish;
    TAHelp::Track("ad_interstitial",
                  {{"level_kind", std::string(duel ? "PK" : LevelKindName(TrackHelper::GetLevelKind()))},
                   {"level_id", TrackHelper::GetPlayerLevel()},
                   {"playing_level_id", duel ? DuelPlayingLevel() : TrackHelper::GetRunningPuzzleLevel()},
                   {"ad_interstitial_from", std::string(FromName(r->From))}});
}

// Failed saves are reported as well, with "is_succ" false, so the event counts attempts and not
// successes.
void TAEventTracker::OnSyncSave(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<SyncSaveTrackEvent>(e, "OnSyncSave Error Type:"))
        TAHelp::Track("sync_save",
                      {{"is_succ", r->IsSucc}, {"sync_account_type", std::string(SocialName(r->SyncAccountType))}});
}

// Sends the same two keys as OnSyncSave under a different event name, so saves and loads can be
// compared key by key.
void TAEventTracker::OnSyncLoad(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<SyncLoadTrackEvent>(e, "OnSyncLoad Error Type:"))
        TAHelp::Track("sync_load",
                      {{"is_succ", r->IsSucc}, {"sync_account_type", std::string(SocialName(r->SyncAccountType))}});
}

// Starts a small funnel: this event and the later "daily_reward_rv_click" carry the same random
// id, which is what ties a click to the opening it came from.
void TAEventTracker::OnDailyRewardOpen(const TrackEvent& e) {
    const auto* r = Tracking::RecordAs<DailyRewardOpenTrackEvent>(e, "OnDailyRewardOpen Error Type:");
    if (!r) return;
    ObjectMap params{{"daily_reward_track_id", Engine::Random::Range(1000000, 10000000)},
                     {"level_id", TrackHelper::GetPlayerLevel()},
                     {"is_have_rv_double_button", r->IsHaveRVDoubleButton},
                     {"daily_bonus_id", r->DailyBonusId}};
    // Keeps a copy for OnDailyRewardRVClick. The next opening overwrites it, so a click is matched
    // with the latest opening.
    dailyRewardParams = params;
    TAHelp::Track("daily_reward_open", params);
}

// The record is checked only for its type; what is sent are the stored keys of the last opening.
// Repeated clicks therefore share one id, and a click with no opening before it sends an event
// without parameters.
void TAEventTracker::OnDailyRewardRVClick(const TrackEvent& e) {
    if (!Tracking::RecordAs<DailyRewardRVClickTrackEvent>(e, "OnDailyRewardRVClick Error Type:")) return;
    TAHelp::Track("daily_reward_rv_click", dailyRewardParams.value_or(ObjectMap{}));
}

void TAEventTracker::OnAdImpressionData(const TrackEvent& e) {
    const auto* r = Tracking::RecordAs<AdImpressionDataTrackEvent>(e, "OnAdImpressionData Error Type:");
    // The payload comes as JSON of unknown shape. Anything but an object is dropped here, before
    // the lookups by key below.
    if (!r || !r->Data.is_object()) return;
    const nlohmann::ordered_json& data = r->Data;
    // Each key is read only with its expected type; anything else is left out.
    auto text = [&](const char* key) -> std::any {
        // A missing key and a key with another type give the same result, an empty `std::any`.
        // Checking `is_string` first matters because `get<std::string>()` throws on a value of
        // another type.
        auto it = data.find(key);
        return it != data.end() && it->is_string() ? std::any(it->get<std::string>()) : std::any();
    };
    auto number = [&](const char* key) -> std::optional<double> {
        auto it = data.find(key);
        // Accepts integers and fractions alike and converts them to `double`; a number sent as
        // text, such as "0.01", is not accepted.
        if (it == data.end() || !it->is_number()) return std::nullopt;
        return it->get<double>();
    };
    // Read apart from the other numbers to keep it a whole number: 3 is accepted, while 3.5 and
    // "3" are left out. Going through `number` would have turned it into a `double`.
    std::optional<int64_t> conversion;
    if (auto it = data.find("conversionValue"); it != data.end() && it->is_number_integer())
        conversion = it->get<int64_t>();
    const std::any unit = text("adUnit");
    // Banner impressions are not reported as revenue events. Both spellings are tested because the
    // comparison is case-sensitive. The pointer form of `any_cast` gives null for a missing unit
    // instead of throwing, so an impression without a unit carries on and is reported.
    if (const auto* u = std::any_cast<std::string>(&unit); u && (*u == "banner" || *u == "Banner")) return;
    std::any segment = text("segmentName");
    // A segment name without text is treated like a missing one, so the two cases do not show up
    // as different values.
    if (const auto* name = std::any_cast<std::string>(&segment); name && name->empty()) segment.reset();
    // Here "level_id" is read straight from the player data, while most of the level events ask
    // TrackHelper for it. The duel case is not singled out, so "playing_level_id" is the running
    // puzzle's level.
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

// ---- levels ----

void TAEventTracker::OnLevelStart(const TrackEvent& e) {
    // Sends nothing. It stores the state at the start of an attempt, and LogLevel puts it in front
    // of the end state, so a single event shows both. The snapshot has to be taken now because
    // cash, items and energy change during play. The next start replaces it.
    const auto* r = Tracking::RecordAs<LevelStartTrackEvent>(e, "OnLevelStart Error Type:");
    if (!r) return;
    const auto& player = *DataMng::Instance().PlayerData;
    // Either logic object may be absent, and then the keys that depend on it get an empty value.
    // The ease and ability keys need `currentSchame` as well, so both are tested before the calls.
    auto adjust = LogicMng::Live(&LogicMng::LevelAdjustmentLogic);
    auto streak = LogicMng::Live(&LogicMng::WinContinuityLogic);
    // This is a reference to the pointer held by the data manager, not a copy, and it may be null;
    // "duration_show" is then empty.
    const auto& level = DataMng::Instance().LevelAdjustData->CurLevelData;
    using Config = GameConfig::LevelAdjustment;
    levelStartProperties = ObjectMap{
        {"level_id", TrackHelper::GetPlayerLevel()},
        {"playing_level_id", TrackHelper::GetRunningPuzzleLevel()},
        {"level_diff", GetLevelDiff()},
        {"start_cash", player.Cash},
        {"start_hint_num", player.HintNum()},
        {"start_freeze_num", player.FreezeNum()},
        {"start_shuffle_num", player.ShuffleNum()},
        {"start_undo_num", player.UndoNum()},
        {"start_add_time_num", player.AddTimeNum()},
        {"start_storm_num", player.StormNum()},
        {"start_energy", static_cast<int>(r->StartEnergy)},
        {"ease_num", adjust && adjust->currentSchame ? std::any(adjust->EaseNum()) : std::any()},
        {"streak_level", streak ? std::any(streak->GetCurWinContinuityLevel()) : std::any()},
        {"plan_group", static_cast<int>(Config::IsLevelNew)},
        {"user_ability_group", adjust && adjust->currentSchame ? std::any(adjust->GetAbilityGroup()) : std::any()},
        {"is_ease_for_every_failure", Config::IsEaseForEveryFailure()},
        {"is_plan_change_time", Config::IsPlanChangeTime()},
        {"duration_show", level ? std::any(level->duration) : std::any()},
        {"is_test_game_play_speed", Config::IsTestGamePlaySpeed()}};
}

// The four end handlers differ in record type and event name. Their type check is what makes the
// unchecked cast in LogLevel valid, so LogLevel must not be called with an event that has not
// passed one.
void TAEventTracker::OnLevelSucc(const TrackEvent& e) {
    if (Tracking::RecordAs<LevelSuccTrackEvent>(e, "OnLevelSucc Error Type:")) LogLevel("level_succ", e);
}
void TAEventTracker::OnLevelFailTimeout(const TrackEvent& e) {
    if (Tracking::RecordAs<LevelFailTimeoutTrackEvent>(e, "OnLevelFailTimeout Error Type:"))
        LogLevel("level_fail_timeout", e);
}
void TAEventTracker::OnLevelFailOutOfCell(const TrackEvent& e) {
    if (Tracking::RecordAs<LevelFailOutOfCellTrackEvent>(e, "OnLevelFailOutOfCell Error Type:"))
        LogLevel("level_fail_out_of_cell", e);
}
void TAEventTracker::OnLevelQuit(const TrackEvent& e) {
    if (Tracking::RecordAs<LevelQuitTrackEvent>(e, "OnLevelQuit Error Type:")) LogLevel("level_quit", e);
}

// Builds the single event of a finished attempt from three parts, in this order: the snapshot of
// OnLevelStart, the state at the end, and the banner records grouped by tier. Success, both
// failures and quitting share it, so they have the same keys and differ in the event name.
void TAEventTracker::LogLevel(std::string_view eventName, const TrackEvent& e) {
    // `FinishEnergy` lives in the common base of the end records. The cast does no check at run
    // time and relies on the caller having verified the type.
    const auto& end = static_cast<const LevelTrackEvent&>(e);
    auto statLogic = LogicMng::Live(&LogicMng::LevelStatLogic);
    // `stat` points into data obtained from `statLogic`, which stays in scope to the end of the
    // method. Both can be missing: no logic object, or no current statistics.
    const LevelStatInfo* stat = statLogic ? statLogic->GetCurLevelStatInfo() : nullptr;
    // Without the statistics of an attempt their keys are left out.
    auto of = [&](int LevelStatInfo::*field) { return stat ? std::any(stat->*field) : std::any(); };
    const auto& player = *DataMng::Instance().PlayerData;
    auto unlimited = [](ItemType type) -> std::any {
        // Checks for a live HintLogic before calling `Instance()`, so that a missing one gives an
        // empty value for the unlimited item keys.
        if (!LogicMng::Live(&LogicMng::HintLogic)) return {};
        return HintLogic::Instance().GetUnlimitedItemUseStatus(static_cast<int>(type));
    };
    // Works on a copy, so the stored snapshot remains as it was. If no start was seen, the
    // snapshot holds no keys and the event carries the end state alone.
    ObjectMap params = levelStartProperties;
    const ObjectMap endSet{
        {"duration_require", of(&LevelStatInfo::DurationRequire)},
        {"target_num_require", of(&LevelStatInfo::TargetNumRequire)},
        {"board_num_require", of(&LevelStatInfo::BoardNumRequire)},
        {"exp_star", LevelAdjustmentLogic::GetCurLevelPrePerformanceScore(TrackHelper::GetRunningPuzzleLevel())},
        {"play_num", of(&LevelStatInfo::PlayNum)},
        {"target_left_num", of(&LevelStatInfo::TargetNumLeft)},
        {"board_left_num", of(&LevelStatInfo::BoardNumLeft)},
        {"duration_consume", of(&LevelStatInfo::DurationConsume)},
        {"hint_num", of(&LevelStatInfo::HintNum)},
        {"freeze_num", of(&LevelStatInfo::FreezeNum)},
        {"shuffle_num", of(&LevelStatInfo::ShuffleNum)},
        {"undo_num", of(&LevelStatInfo::UndoNum)},
        {"add_time_num", of(&LevelStatInfo::AddTimeNum)},
        {"storm_num", of(&LevelStatInfo::StormNum)},
        {"out_of_cell_num", of(&LevelStatInfo::OutOfCellNum)},
        {"timeout_num", of(&LevelStatInfo::TimeoutNum)},
        {"star_num", of(&LevelStatInfo::StarNum)},
        {"cash_consume_amount", stat ? std::any(stat->CashConsumeAmount()) : std::any()},
        {"finish_cash", player.Cash},
        {"finish_hint_num", player.HintNum()},
        {"finish_freeze_num", player.FreezeNum()},
        {"finish_shuffle_num", player.ShuffleNum()},
        {"finish_undo_num", player.UndoNum()},
        {"finish_add_time_num", player.AddTimeNum()},
        {"finish_storm_num", player.StormNum()},
        {"finish_energy", static_cast<int>(end.FinishEnergy)},
        {"unlimited_hint_num", unlimited(ItemType::UnlimitedHint)},
        {"unlimited_undo_num", unlimited(ItemType::UnlimitedUndo)},
        {"unlimited_shuffle_num", unlimited(ItemType::UnlimitedShuffle)},
        {"unlimited_freeze_num", unlimited(ItemType::UnlimitedFreeze)},
        {"unlimited_storm_num", unlimited(ItemType::UnlimitedStorm)},
        {"unlimited_add_time_num", unlimited(ItemType::UnlimitedAddtime)},
        {"is_internet_reachable", Util::IsInternetReachable()},
        {"level_file_id", GetLevelFileId()}};
    // `ObjectMap` is a list of pairs, so appending does not replace an entry with the same key.
    // The start and end sets must keep their key names distinct, which is why balances are named
    // "start_cash" and "finish_cash".
    params.insert(params.end(), endSet.begin(), endSet.end());

    // Fetched once into a local because the result is needed twice, for the log line and for the
    // tier keys. It can be missing altogether as well as empty, and both cases add no keys.
    const Orvane::Ad::BannerRecords records = AdMng::Instance().FetchAndResetRecords();
    std::string listed;
    if (records)
        for (const auto& record : *records) listed += record.LevelName + ":" + record.AdUnitId + " ";
    Engine::Debug::Log("========bannerRecords:" + listed);
    if (records && !records->empty()) {
        std::vector<std::string> tiers;
        // For each tier this holds how many records it had and the ad unit of the latest one.
        // `std::map` sorts by name, so `tiers` separately remembers the order in which the tiers
        // first appeared.
        std::map<std::string, std::pair<int, std::string>> perTier;
        for (const auto& record : *records) {
            // `try_emplace` inserts only when the tier is new and otherwise returns the existing
            // entry. Records (A, x), (B, y), (A, z) give A a count of 2 with unit z and B a count
            // of 1 with unit y.
            auto [it, fresh] = perTier.try_emplace(record.LevelName, 0, std::string());
            if (fresh) tiers.push_back(record.LevelName);
            ++it->second.first;
            // Overwritten for each record, so the last ad unit of the tier wins.
            it->second.second = record.AdUnitId;
        }
        for (const std::string& tier : tiers) {
            // The tier name becomes part of the key: tier A adds "A_num" and "A_ad_unit_id". The
            // set of keys therefore depends on the records and can differ between two attempts.
            params.emplace_back(tier + "_num", perTier[tier].first);
            params.emplace_back(tier + "_ad_unit_id", perTier[tier].second);
        }
    }
    TAHelp::Track(eventName, params);
}

// ---- payment funnel ----

namespace {

// Further overloads of FromName for the payment screens. The text goes into the "from" key of
// "payment_open" and is carried along to the click and the purchase.
const char* FromName(OpenShopUIFrom from) {
    switch (from) {
    case OpenShopUIFrom::MainButton: return "MainButton";
    case OpenShopUIFrom::AddTimeWithoutCash: return "AddTimeWithoutCash";
    case OpenShopUIFrom::StormWithoutCash: return "StormWithoutCash";
    case OpenShopUIFrom::HintWithoutCash: return "HintWithoutCash";
    case OpenShopUIFrom::UndoWithoutCash: return "UndoWithoutCash";
    case OpenShopUIFrom::ShuffleWithoutCash: return "ShuffleWithoutCash";
    case OpenShopUIFrom::FreezeWithoutCash: return "FreezeWithoutCash";
    case OpenShopUIFrom::OutOfCellContinue: return "OutOfCellContinue";
    case OpenShopUIFrom::TimeoutContinue: return "TimeoutContinue";
    case OpenShopUIFrom::Energy: return "Energy";
    case OpenShopUIFrom::LevelFail: return "LevelFail";
    case OpenShopUIFrom::PKWithoutCash: return "PKWithoutCash";
    case OpenShopUIFrom::PKStreakReviveWithoutCash: return "PKStreakReviveWithoutCash";
    case OpenShopUIFrom::SimpleShopUI: return "SimpleShopUI";
    }
    return "";
}

// A separate overload is needed although `MainButton` also occurs in other enums, since each enum
// is its own type.
const char* FromName(OpenLimitedSaleUIFrom from) {
    switch (from) {
    case OpenLimitedSaleUIFrom::FirstPop: return "FirstPop";
    case OpenLimitedSaleUIFrom::MainButton: return "MainButton";
    case OpenLimitedSaleUIFrom::GameButton: return "GameButton";
    }
    return "";
}

// With a single named source a comparison is enough; a second enumerator would need its own text
// here, as no switch warning would point it out.
const char* FromName(OpenRemoveAdUIFrom from) { return from == OpenRemoveAdUIFrom::Pop ? "Pop" : ""; }

const char* FromName(OpenPiggyBankUIFrom from) {
    switch (from) {
    case OpenPiggyBankUIFrom::MainButton: return "MainButton";
    case OpenPiggyBankUIFrom::NextButton: return "NextButton";
    }
    return "";
}

// Also used by OnBattlePassBuy for "battle_pass_buy_ui", so a changed text affects that event too.
const char* FromName(BattlePassBuyUIFrom from) {
    switch (from) {
    case BattlePassBuyUIFrom::BattlePassUI: return "BattlePassUI";
    case BattlePassBuyUIFrom::Pop: return "Pop";
    case BattlePassBuyUIFrom::ShopUI: return "ShopUI";
    case BattlePassBuyUIFrom::SimpleShopUI: return "SimpleShopUI";
    case BattlePassBuyUIFrom::OutOfSpace: return "OutOfSpace";
    case BattlePassBuyUIFrom::OutOfTime: return "OutOfTime";
    }
    return "";
}

// The id that joins "payment_open", "payment_click" and "payment_succ" into one funnel. It is
// drawn at random with no check against earlier ids, so it is a joining aid and not a guaranteed
// unique key.
int PaymentTrackId() { return Engine::Random::Range(1000000, 10000000); }

// Returns the first "product_name" entry, or null when there is none or when its value is not a
// string. The pointer leads into `params`, so it must not be used after that list is changed or
// destroyed.
const std::string* ProductNameOf(const Util::ObjectMap& params) {
    for (const auto& [key, value] : params)
        if (key == "product_name") return std::any_cast<std::string>(&value);
    return nullptr;
}

} // namespace

// First step of the payment funnel: sends "payment_open" with a new id and keeps the same keys in
// the slot of that screen. Reopening the screen replaces the slot, so later clicks belong to the
// newest opening.
void TAEventTracker::LogOpenUI(std::string_view from, std::string_view name, std::optional<ObjectMap>& slot) {
    ObjectMap params{{"payment_track_id", PaymentTrackId()},
                     {"ui", std::string(name)},
                     {"level_kind", std::string(LevelKindName(TrackHelper::GetLevelKind()))},
                     {"level_id", TrackHelper::GetPlayerLevel()},
                     {"playing_level_id", TrackHelper::GetRunningPuzzleLevel()},
                     {"from", std::string(from)}};
    TAHelp::Track("payment_open", params);
    // The move comes after Track because it leaves `params` without its contents.
    slot = std::move(params);
}

// Second step: copies the screen's keys, adds the product and sends "payment_click". Because the
// slot itself stays unchanged, two clicks on one screen share the id and neither inherits the
// other's product. A click with no opening before it carries only the product name.
void TAEventTracker::LogClickItem(const std::optional<ObjectMap>& slot, const std::string& name) {
    ObjectMap params = slot.value_or(ObjectMap{});
    params.emplace_back("product_name", name);
    TAHelp::Track("payment_click", params);
    // One field serves all screens, so it holds the latest click wherever it was made.
    // LogIapBuySucc compares the product name before relying on it.
    buySuccParams = std::move(params);
}

// Last step of the funnel. The purchase's own facts are collected first, then joined with the
// latest click if that click was for the same product, or with the current level if there was no
// click at all.
void TAEventTracker::LogIapBuySucc(const std::string& name, const std::string& transactionId, float price) {
    // The first payment is recognised by the total spent being equal to this price, so the total
    // must already include this purchase. With a price of 5 the total is 5 and the result is true;
    // after a second purchase of 5 it is 10 and the result is false. The test for a positive price
    // keeps a free item bought at a total of 0 from counting.
    const bool isFirstPay = price > 0 && DataMng::Instance().StatData->Dollar == price;
    IShopCatalogue* catalogue = ShopCatalogue::Get();
    // Without a catalogue or a matching product `row` is null. The purchase is still reported,
    // with an empty "kind" and without the subscription keys.
    const auto row = catalogue ? catalogue->ShopElementByProductId(name) : nullptr;
    ObjectMap base{{"transaction_id", transactionId},
                   {"product_name", name},
                   {"price", price},
                   {"is_first_pay", isFirstPay},
                   {"kind", row ? std::any(row->Kind) : std::any()},
                   {"level_diff", GetLevelDiff()}};
    // The two trial keys are added for subscriptions alone. If the shop SDK is absent or knows
    // nothing about the product, both are sent as false, so false can also mean that the
    // information was not available.
    if (row && row->Kind == "subscription") {
        const auto info = IAPSDK::HasInstance() ? IAPSDK::Instance().GetSubscriptionInfo(name) : std::nullopt;
        base.emplace_back("is_free_trial", info && info->isFreeTrial);
        base.emplace_back("is_introductory", info && info->isIntroductoryPricePeriod);
    }
    ObjectMap params;
    if (buySuccParams) {
        // The match on the product name keeps the id and screen of one product's click from being
        // attached to the purchase of another. The clicked "product_name" is skipped in the copy
        // because `base` already has it and the list would otherwise hold the key twice.
        if (const std::string* clicked = ProductNameOf(*buySuccParams); clicked && *clicked == name) {
            for (const auto& entry : *buySuccParams)
                if (entry.first != "product_name") params.push_back(entry);
        }
        params.insert(params.end(), base.begin(), base.end());
    } else {
        // With no click on record there is no id or screen to add, so the level keys that a click
        // would have brought are read from the current state.
        params = std::move(base);
        params.emplace_back("level_kind", std::string(LevelKindName(TrackHelper::GetLevelKind())));
        params.emplace_back("level_id", TrackHelper::GetPlayerLevel());
        params.emplace_back("playing_level_id", TrackHelper::GetRunningPuzzleLevel());
    }
    TAHelp::Track("payment_succ", params);
}

// Each of the five open handlers from here on has its own slot, so opening one screen does not
// disturb the keys of another. The slot given here must be the one the matching click handler
// reads, or the click would carry the wrong id.
void TAEventTracker::OnOpenShopUI(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<OpenShopUITrackEvent>(e, "OnOpenShopUI Error Type:"))
        LogOpenUI(FromName(r->From), "ShopUI", shopParams);
}
void TAEventTracker::OnOpenLimitedSaleUI(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<OpenLimitedSaleUITrackEvent>(e, "OnOpenLimitedSaleUI Error Type:"))
        LogOpenUI(FromName(r->From), "LimitedSaleUI", limitedSaleParams);
}
void TAEventTracker::OnOpenRemoveAdUI(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<OpenRemoveAdUITrackEvent>(e, "OnOpenRemoveAdUI Error Type:"))
        LogOpenUI(FromName(r->From), "RemoveAdUI", removeAdParams);
}
void TAEventTracker::OnOpenSimpleShopUI(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<OpenSimpleShopUITrackEvent>(e, "OnOpenSimpleShopUI Error Type:"))
        LogOpenUI(FromName(r->From), "SimpleShopUI", simpleShopParams);
}
void TAEventTracker::OnOpenPiggyBankUI(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<OpenPiggyBankUITrackEvent>(e, "OnOpenPiggyBankUI Error Type:"))
        LogOpenUI(FromName(r->From), "PiggyBankUI", piggyBankParams);
}
void TAEventTracker::OnBattlePassOpen(const TrackEvent& e) {
    // The pass screen shares the shop's slot.
    if (const auto* r = Tracking::RecordAs<BattlePassOpenTrackEvent>(e, "OnBattlePassOpen Error Type:"))
        LogOpenUI(FromName(r->From), "BattlePass", shopParams);
}

// Reads the slot that OnOpenShopUI fills. OnBattlePassOpen writes to it too, so the click takes
// its keys from whichever of the two screens opened last.
void TAEventTracker::OnClickShopItem(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<ClickShopItemTrackEvent>(e, "OnClickShopItem Error Type:"))
        LogClickItem(shopParams, r->Name);
}
void TAEventTracker::OnClickLimitedSaleItem(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<ClickLimitedSaleItemTrackEvent>(e, "OnClickLimitedSaleItem Error Type:"))
        LogClickItem(limitedSaleParams, r->Name);
}
void TAEventTracker::OnClickRemoveAdItem(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<ClickRemoveAdItemTrackEvent>(e, "OnClickRemoveAdItem Error Type:"))
        LogClickItem(removeAdParams, r->Name);
}
// Reads the slot of the simple shop, which is separate from that of the full shop, so the two
// shops can be open in turn without mixing their ids.
void TAEventTracker::OnClickSimpleShopItem(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<ClickSimpleShopItemTrackEvent>(e, "OnClickSimpleShopItem Error Type:"))
        LogClickItem(simpleShopParams, r->Name);
}
void TAEventTracker::OnClickPiggyBankItem(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<ClickPiggyBankItemTrackEvent>(e, "OnClickPiggyBankItem Error Type:"))
        LogClickItem(piggyBankParams, r->Name);
}
// Has to read `shopParams`, because that is where OnBattlePassOpen stores the keys of the pass
// screen.
void TAEventTracker::OnBattlePassClick(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<BattlePassClickTrackEvent>(e, "OnBattlePassClick Error Type:"))
        LogClickItem(shopParams, r->Name);
}

// This button sits on the main screen and has no opening event, so the funnel starts with the
// click. It draws its own id and builds the keys itself, with "MainUI" as the screen and no
// "from".
void TAEventTracker::OnClickRemoveAdItemInMain(const TrackEvent& e) {
    const auto* r = Tracking::RecordAs<ClickRemoveAdItemInMainTrackEvent>(e, "OnClickRemoveAdItemInMain Error Type:");
    if (!r) return;
    ObjectMap params{{"payment_track_id", PaymentTrackId()},
                     {"ui", std::string("MainUI")},
                     {"level_kind", std::string(LevelKindName(TrackHelper::GetLevelKind()))},
                     {"level_id", TrackHelper::GetPlayerLevel()},
                     {"playing_level_id", TrackHelper::GetRunningPuzzleLevel()},
                     {"product_name", r->Name}};
    TAHelp::Track("payment_click", params);
    // Stored in the same field as the other clicks, so LogIapBuySucc joins the purchase to this
    // click in the same way.
    buySuccParams = std::move(params);
}

// A purchase is reported twice on purpose: once as a payment with its price, and once as the cash
// and items it brought, under type "iap" with the product name as `param`.
void TAEventTracker::OnIAPBuySucc(const TrackEvent& e) {
    const auto* r = Tracking::RecordAs<IAPBuySuccTrackEvent>(e, "onIAPBuySucc Error Type:");
    if (!r) return;
    LogIapBuySucc(r->Name, r->TransactionId, r->Price);
    // The four zeros stand for the hint, undo, shuffle and freeze times. They keep `AddTimeTime`
    // and `StormTime` in the last two places, where the add-time and storm times belong.
    LogGet("iap", r->Name, r->RewardCash, r->HintNum, r->UndoNum, r->FreezeNum, r->ShuffleNum, r->AddTimeNum,
           r->StormNum, 0, 0, 0, 0, r->AddTimeTime, r->StormTime);
}

// ---- battle pass ----

void TAEventTracker::OnBattlePassReward(const TrackEvent& e) {
    const auto* r = Tracking::RecordAs<BattlePassRewardTrackEvent>(e, "OnBattlePassReward Error Type:");
    if (!r) return;
    // The track of the pass becomes the `param` of each reward event, so free and paid gains can
    // be separated under the one type "battlePass".
    const std::string param = r->IsFree ? "free" : "paid";
    for (const auto& [kind, count] : r->rewards) {
        // Cash goes to the cash events because it has no item stock to report. It is sent whatever
        // its count, while an item is skipped unless its count is above zero.
        if (kind == ItemKind::Cash)
            LogCashGet("battlePass", param, count);
        else if (count > 0)
            LogItemGet(kind, "battlePass", param, count);
    }
    // The claim is sent once, after its rewards, and does not depend on how many there were. It
    // describes the state of the pass; the amounts are in the events before it.
    TAHelp::Track("battle_pass_claim", {{"battle_pass_id", r->BattlePassId},
                                        {"battle_pass_stage", r->BattlePassStage},
                                        {"battle_pass_price", r->BattlePassPrice},
                                        {"is_free", r->IsFree},
                                        {"chest_num", r->ChestNum},
                                        {"left_time", r->LeftTime},
                                        {"level_id", DataMng::Instance().PlayerData->Level},
                                        {"battle_pass_open_time", r->OpenTime}});
}

// Records the state of the pass at the time of purchase and the screen it was bought from. It
// moves no cash or items, so no economy event is sent from here.
void TAEventTracker::OnBattlePassBuy(const TrackEvent& e) {
    const auto* r = Tracking::RecordAs<BattlePassBuyTrackEvent>(e, "OnBattlePassBuy Error Type:");
    if (!r) return;
    TAHelp::Track("battle_pass_buy", {{"battle_pass_id", r->BattlePassId},
                                      {"battle_pass_stage", r->BattlePassStage},
                                      {"battle_pass_price", r->BattlePassPrice},
                                      {"battle_pass_buy_ui", std::string(FromName(r->BattlePassBuyUI))},
                                      {"left_time", r->LeftTime},
                                      {"level_id", DataMng::Instance().PlayerData->Level},
                                      {"battle_pass_open_time", r->OpenTime}});
}

// Carries the same pass keys as "battle_pass_buy" except for the screen, so the two events can be
// joined on the pass id.
void TAEventTracker::OnBattlePassUnlock(const TrackEvent& e) {
    const auto* r = Tracking::RecordAs<BattlePassUnlockTrackEvent>(e, "OnBattlePassUnlock Error Type:");
    if (!r) return;
    TAHelp::Track("battle_pass_unlock", {{"battle_pass_id", r->BattlePassId},
                                         {"battle_pass_stage", r->BattlePassStage},
                                         {"battle_pass_price", r->BattlePassPrice},
                                         {"left_time", r->LeftTime},
                                         {"level_id", DataMng::Instance().PlayerData->Level},
                                         {"battle_pass_open_time", r->OpenTime}});
}

// ---- versus ----

namespace {

// The level kind of duel events, and the `param` of some of them. The two ad handlers above spell
// the same text out on their own, so a change has to be made there as well.
constexpr std::string_view PKKind = "PK";

// An unnamed value falls back to "Default", the same text as the enumerator of that name, so the
// two cannot be told apart in the data.
const char* RecordResultName(GameRecordResult result) {
    switch (result) {
    case GameRecordResult::Default: return "Default";
    case GameRecordResult::Win: return "Win";
    case GameRecordResult::WinWithItem: return "WinWithItem";
    case GameRecordResult::Timeout: return "Timeout";
    case GameRecordResult::OutOfSpace: return "OutOfSpace";
    case GameRecordResult::End: return "End";
    }
    return "Default";
}

/// The versus logic, when the logic owner holds one.
std::shared_ptr<PKActivityLogic> VersusLogic() { return LogicMng::Live(&LogicMng::PKActivityLogic); }

/// A value of the duel controller, or none while no duel controller exists.
template <class F>
std::any OfDuel(F read) {
    // The `std::any` holds exactly the type that `read` returns. This is why the callers wrap
    // literals in `std::string` instead of returning a `const char*`, which would be a different
    // type to whoever unpacks the value.
    return PKGameCtrl::HasInstance() ? std::any(read(PKGameCtrl::Instance())) : std::any();
}

// Rounds down before converting: 12.9 seconds become 12. For negative values this differs from a
// plain cast, since -0.5 gives -1 and not 0.
int Floor(float seconds) { return static_cast<int>(std::floor(seconds)); }

/// The season keys of "pk_activity_start" and "pk_activity_finish".
Util::ObjectMap SeasonKeys() {
    // Shared by the start and finish events so that both describe the season with the same keys
    // and can be matched. The values are read from the stored season data at the time of the call,
    // so that data must still belong to the season being reported.
    const PKActivityData& data = *DataMng::Instance().PKActivityData;
    Util::ObjectMap keys{{"level_id", TrackHelper::GetPlayerLevel()},
                         {"activity_date", data.RaceBeginTime.ToString("yyyyMMdd")},
                         {"activity_times", data.RaceTimes}};
    // A season joined before its group was assigned has none to report.
    if (data.group) keys.emplace_back("activity_group_id", data.group->groupId);
    return keys;
}

} // namespace

void TAEventTracker::OnPKRevive(const TrackEvent& e) {
    // The configured price is reported, whatever the record carries.
    if (const auto* r = Tracking::RecordAs<PKReviveTrackEvent>(e, "PKReviveTrackEvent Error Type:"))
        PKLogCashConsume(r->LevelID, PKKind, "pkOutOfSpaceRevive", std::string(PKKind), GameConfig::PK::ReviveCost);
}

void TAEventTracker::OnPKCollectRankRewards(const TrackEvent& e) {
    const auto* r = Tracking::RecordAs<PKCollectRankRewardsTrackEvent>(e, "PKCollectRankRewardsTrackEvent Error Type:");
    if (!r) return;
    auto logic = VersusLogic();
    // The level comes from the versus logic because a rank reward is not tied to one duel. Without
    // that logic the level is left unset, and DuelContext turns it into an empty value.
    const std::optional<int> level = logic ? std::optional<int>(logic->GetCurPlayingLevel()) : std::nullopt;
    PKLogGet(level, PKKind, "pkRank", std::to_string(r->Rank), r);
}

// The streak level is the `param` here and in the two cost handlers below, so winnings and costs
// can be compared for the same streak.
void TAEventTracker::OnPKWinGameCash(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<PKWinGameCashTrackEvent>(e, "PKWinGameCashTrackEvent Error Type:"))
        PKLogCashGet(r->PlayingLev, PKKind, "pkWin", std::to_string(r->StreakLevel), r->Cash);
}

// The entry fee is a spend of type "pkStart", the counterpart of the "pkWin" gain. The amount is
// the record's `Cash`, sent as a positive number.
void TAEventTracker::OnPKCostEntryFee(const TrackEvent& e) {
    if (const auto* r = Tracking::RecordAs<PKCostEntryFeeTrackEvent>(e, "OnPKCostEntryFeeTrackEvent Error Type:"))
        PKLogCashConsume(r->PlayingLev, PKKind, "pkStart", std::to_string(r->StreakLevel), r->Cash);
}

// Paying to keep a streak has its own type, which separates it from "pkOutOfSpaceRevive", the cost
// of going on within a duel.
void TAEventTracker::OnPKCostReviveStreakLevel(const TrackEvent& e) {
    const auto* r =
        Tracking::RecordAs<PKCostReviveStreakLevelTrackEvent>(e, "PKCostReviveStreakLevelTrackEvent Error Type:");
    if (r) PKLogCashConsume(r->PlayingLev, PKKind, "pkStackRevive", std::to_string(r->StreakLevel), r->Cash);
}

// The duel counterpart of OnBooster: one use gives either a cash event or an item event, never
// both. Here the item comes from the record, so one handler covers the different items.
void TAEventTracker::OnPKUseItem(const TrackEvent& e) {
    const auto* r = Tracking::RecordAs<PKUseItemTrackEvent>(e, "PKUseItemTrackEvent Error Type:");
    if (!r) return;
    // An `ItemKind` is one higher than the matching `ItemType`. LogItemGet and its siblings
    // subtract the same one again when they ask for the price, so the offset has to change in all
    // of these places together.
    const auto kind = static_cast<ItemKind>(static_cast<int>(r->itemType) + 1);
    const std::string type = Lower(KindName(kind));
    if (r->IsUseCash)
        PKLogCashConsume(r->PlayingLev, PKKind, type, std::string(PKKind), r->CostCash);
    else
        PKLogItemConsume(r->PlayingLev, PKKind, kind, type, std::string(PKKind), 1);
}

// Sends nothing, like OnLevelStart. It stores the state at the start of the duel for OnPKLevelEnd,
// including the expected results that the duel controller gives at this moment.
void TAEventTracker::OnPKLevelStart(const TrackEvent& e) {
    const auto* r = Tracking::RecordAs<PKLevelStartTrackEvent>(e, "OnPKLevelStart Error Type:");
    if (!r) return;
    const auto& player = *DataMng::Instance().PlayerData;
    const PKActivityData& versus = *DataMng::Instance().PKActivityData;
    auto logic = VersusLogic();
    std::any levelFileId;
    // The duel's level file comes from the controller, not from the current level data that
    // GetLevelFileId reads. Either the controller or its level may be missing, and the value then
    // stays empty.
    if (PKGameCtrl::HasInstance() && PKGameCtrl::Instance().curLevelData)
        levelFileId = PKGameCtrl::Instance().curLevelData->levelId;
    // The level is negated here by hand because this event does not pass through DuelContext. The
    // lookup of "play_num" uses the plain number, so duel level 7 is looked up as 7 and reported
    // as -7.
    onPKLevelStartProperties = ObjectMap{
        {"level_id", TrackHelper::GetPlayerLevel()},
        {"playing_level_id", -r->PlayingLev},
        {"level_kind", std::string(PKKind)},
        {"level_file_id", levelFileId},
        {"pk_cost", r->PKCost},
        {"play_num", logic ? std::any(logic->GetLevelPlayedCount(r->PlayingLev)) : std::any()},
        {"pk_streak_level", versus.WinningStreakLevel},
        {"continuous_fail_num", versus.LosingStreakLevel},
        {"exp_result", OfDuel([](PKGameCtrl& c) { return std::string(c.GetExpPlayerWin() ? "win" : "lose"); })},
        {"exp_play_time", OfDuel([](PKGameCtrl& c) { return Floor(c.GetExpPlayerTimeCost()); })},
        {"robot_type", OfDuel([](PKGameCtrl& c) { return std::string(RecordResultName(c.GetExpResult())); })},
        {"robot_play_time", OfDuel([](PKGameCtrl& c) { return Floor(c.GetExpRobotTimeCost()); })},
        {"duration_require", OfDuel([](PKGameCtrl& c) { return c.GetDuration(); })},
        {"board_num_require", OfDuel([](PKGameCtrl& c) { return c.GetBoardNum(); })},
        {"start_cash", player.Cash},
        {"start_hint_num", player.HintNum()},
        {"start_shuffle_num", player.ShuffleNum()},
        {"start_undo_num", player.UndoNum()}};
}

// Joins the snapshot from OnPKLevelStart with the outcome and sends "pk_level_result". The record
// is checked for its type alone; the outcome is read from the duel controller, so the event has to
// be raised while the controller still exists. Afterwards those keys would be empty.
void TAEventTracker::OnPKLevelEnd(const TrackEvent& e) {
    if (!Tracking::RecordAs<PKLevelResultTrackEvent>(e, "PKLevelResultTrackEvent Error Type:")) return;
    const auto& player = *DataMng::Instance().PlayerData;
    auto logic = VersusLogic();
    // A copy, so the snapshot stays as it was until the next duel starts and replaces it.
    ObjectMap params = onPKLevelStartProperties;
    const ObjectMap endSet{
        {"pk_result", OfDuel([](PKGameCtrl& c) { return c.GetGameResult(); })},
        {"board_left_num", OfDuel([](PKGameCtrl& c) { return c.GetLeftBoardNum(); })},
        {"duration_consume", OfDuel([](PKGameCtrl& c) { return Floor(c.GetDurationConsume()); })},
        {"out_of_cell_num", OfDuel([](PKGameCtrl& c) { return c.GetReviveCount(); })},
        {"hint_num", OfDuel([](PKGameCtrl& c) { return c.GetHintItemUsedCount(ItemType::Hint); })},
        {"shuffle_num", OfDuel([](PKGameCtrl& c) { return c.GetHintItemUsedCount(ItemType::Shuffle); })},
        {"undo_num", OfDuel([](PKGameCtrl& c) { return c.GetHintItemUsedCount(ItemType::Undo); })},
        {"cash_consume_amount", OfDuel([](PKGameCtrl& c) { return c.GetCashConsumeAmount(); })},
        {"pk_income", OfDuel([](PKGameCtrl& c) { return c.GetRewardCash(); })},
        {"total_pk_times", logic ? std::any(logic->GetTotalPlayedCount()) : std::any()},
        {"finish_cash", player.Cash},
        {"finish_hint_num", player.HintNum()},
        {"finish_undo_num", player.UndoNum()},
        {"finish_shuffle_num", player.ShuffleNum()}};
    // The end keys are appended without replacing earlier ones, so they must not repeat a key of
    // the start snapshot.
    params.insert(params.end(), endSet.begin(), endSet.end());
    TAHelp::Track("pk_level_result", params);
}

// Nothing from the record is used beyond its type; the season is described by the stored versus
// data.
void TAEventTracker::OnPKJoinRank(const TrackEvent& e) {
    if (Tracking::RecordAs<PKJoinRankTrackEvent>(e, "PKJoinRankTrackEvent Error Type:"))
        TAHelp::Track("pk_activity_start", SeasonKeys());
}

// Sends the season keys of "pk_activity_start" again and adds the score, rank and totals. These
// are read from the stored data now, so the event must be raised before that data is reset for a
// new season.
void TAEventTracker::OnPKActivityFinish(const TrackEvent& e) {
    if (!Tracking::RecordAs<PKActivityEndTrackEvent>(e, "PKActivityEndTrackEvent Error Type:")) return;
    const PKActivityData& data = *DataMng::Instance().PKActivityData;
    ObjectMap params = SeasonKeys();
    params.emplace_back("activity_score", data.Score);
    params.emplace_back("activity_rank", data.Rank);
    params.emplace_back("activity_pk_times", data.PlayCount);
    params.emplace_back("activity_pk_wins", data.WinCount);
    TAHelp::Track("pk_activity_finish", params);
}
