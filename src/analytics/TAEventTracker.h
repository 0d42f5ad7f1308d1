// ThinkingAnalytics events from the tracking bus, and the super properties every event carries.
#pragma once
#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "core/track/RewardTrackEvents.h"
#include "core/track/TrackEvent.h"
#include "core/track/TrackHelper.h"
#include "core/util/Util.h"

class TAEventTracker {
public:
    using TrackEvent = Orvane::Track::TrackEvent;
    using ObjectMap = Util::ObjectMap;

    ObjectMap onPKLevelStartProperties;
    std::optional<ObjectMap> shopParams, limitedSaleParams, removeAdParams;
    std::optional<ObjectMap> simpleShopParams;
    std::optional<ObjectMap> buySuccParams;
    std::optional<ObjectMap> dailyRewardParams;
    std::optional<ObjectMap> piggyBankParams;
    bool isSetSuperProp = false;
    bool isOrganic = true;
    ObjectMap levelStartProperties;

    /// While AppConfig::TAIsLog: reads the organic flag and subscribes.
    void Init();
    void RegisterEvents();

    /// Once per run: the super properties, then the automatic app-end event.
    void SetSuperProp();
    /// Registers a new provider with the values of this moment.
    void UpdateSuperProp();

    void OnAppOpen(const TrackEvent& e);
    void OnPlayerInit(const TrackEvent& e);
    void OnRemoteConfigFetchDone(const TrackEvent& e);

    // Economy: one event each, with the game context of the moment.
    void LogCashGet(std::string_view type, std::optional<std::string> param, int num);
    void LogCashConsume(std::string_view type, std::optional<std::string> param, int num);
    void LogItemGet(ItemKind kind, std::string_view type, std::optional<std::string> param, int num);
    void LogItemConsume(ItemKind kind, std::string_view type, std::optional<std::string> param, int num);
    /// A reward's non-zero counts, coins first, each with `name` as its "param".
    void LogGet(std::string_view type, const std::optional<std::string>& name, int rewardCash, int hintNum, int undoNum,
                int freezeNum, int shuffleNum, int addTimeNum, int stormNum, int hintTime = 0, int undoTime = 0,
                int shuffleTime = 0, int freezeTime = 0, int addTimeTime = 0, int stormTime = 0);
    void LogGet(std::string_view type, const std::optional<std::string>& name, const TrackEventWithHintBase* se);

    /// 1 for a "hard" current level, 2 for "extreme", else 0.
    static int GetLevelDiff();
    static std::string GetLevelFileId();

    void OnShuffle(const TrackEvent& e);
    void OnHint(const TrackEvent& e);
    void OnFreeze(const TrackEvent& e);
    void OnUndo(const TrackEvent& e);
    void OnAddTime(const TrackEvent& e);
    void OnStorm(const TrackEvent& e);
    void OnOutOfCellContinue(const TrackEvent& e);
    void OnTimeoutContinue(const TrackEvent& e);
    void OnRefillEnergy(const TrackEvent& e);
    void OnExchangeItem(const TrackEvent& e);
    void OnDailyReward(const TrackEvent& e);
    void OnStarChestReward(const TrackEvent& e);
    void OnLevelChestReward(const TrackEvent& e);
    void OnRankReward(const TrackEvent& e);
    void OnRateReward(const TrackEvent& e);
    void OnUpdateVersionReward(const TrackEvent& e);
    void OnATTReward(const TrackEvent& e);
    void OnRewardedAdReward(const TrackEvent& e);
    void OnInterstitialAd(const TrackEvent& e);
    /// "ad_revenue" of every impression but a banner's.
    void OnAdImpressionData(const TrackEvent& e);
    void OnSyncSave(const TrackEvent& e);
    void OnSyncLoad(const TrackEvent& e);
    void OnDailyRewardOpen(const TrackEvent& e);
    /// Repeats the last open's set; without an open it is sent with no properties.
    void OnDailyRewardRVClick(const TrackEvent& e);

    // Levels: the start set is stored and sent with the end event.
    void OnLevelStart(const TrackEvent& e);
    void OnLevelSucc(const TrackEvent& e);
    void OnLevelFailTimeout(const TrackEvent& e);
    void OnLevelFailOutOfCell(const TrackEvent& e);
    void OnLevelQuit(const TrackEvent& e);
    /// The stored start set, the end set, then the banner counts per tier since the last end.
    void LogLevel(std::string_view eventName, const TrackEvent& e);

    // The payment funnel: an opening's set is stored per screen, a click's set for the purchase.
    void OnOpenShopUI(const TrackEvent& e);
    void OnOpenLimitedSaleUI(const TrackEvent& e);
    void OnOpenRemoveAdUI(const TrackEvent& e);
    void OnOpenSimpleShopUI(const TrackEvent& e);
    void OnOpenPiggyBankUI(const TrackEvent& e);
    void OnBattlePassOpen(const TrackEvent& e);
    void OnClickShopItem(const TrackEvent& e);
    void OnClickLimitedSaleItem(const TrackEvent& e);
    void OnClickRemoveAdItem(const TrackEvent& e);
    void OnClickSimpleShopItem(const TrackEvent& e);
    void OnClickPiggyBankItem(const TrackEvent& e);
    void OnBattlePassClick(const TrackEvent& e);
    void OnClickRemoveAdItemInMain(const TrackEvent& e);
    /// "payment_succ", then the purchase's contents.
    void OnIAPBuySucc(const TrackEvent& e);
    void LogOpenUI(std::string_view from, std::string_view name, std::optional<ObjectMap>& slot);
    /// A click on a screen whose opening was not seen is sent with its own keys only.
    void LogClickItem(const std::optional<ObjectMap>& slot, const std::string& name);
    /// A product without a shop row is sent without "kind".
    void LogIapBuySucc(const std::string& name, const std::string& transactionId, float price);

    // The battle pass.
    /// The cell's rewards, then "battle_pass_claim".
    void OnBattlePassReward(const TrackEvent& e);
    void OnBattlePassBuy(const TrackEvent& e);
    void OnBattlePassUnlock(const TrackEvent& e);

    // Versus: the duel start set is stored and sent with the result; economy events carry "PK"
    // and minus the duel level (left out when the duel level is unknown).
    void OnPKRevive(const TrackEvent& e);
    void OnPKCollectRankRewards(const TrackEvent& e);
    void OnPKWinGameCash(const TrackEvent& e);
    void OnPKCostEntryFee(const TrackEvent& e);
    void OnPKCostReviveStreakLevel(const TrackEvent& e);
    void OnPKUseItem(const TrackEvent& e);
    void OnPKLevelStart(const TrackEvent& e);
    void OnPKLevelEnd(const TrackEvent& e);
    /// "pk_activity_start"; "activity_group_id" only when the season has a group.
    void OnPKJoinRank(const TrackEvent& e);
    void OnPKActivityFinish(const TrackEvent& e);
    void PKLogCashGet(std::optional<int> playingLev, std::string_view level_kind, std::string_view type,
                      std::optional<std::string> param, int num);
    void PKLogCashConsume(std::optional<int> playingLev, std::string_view level_kind, std::string_view type,
                          std::optional<std::string> param, int num);
    void PKLogItemGet(ItemKind kind, std::optional<int> playingLev, std::string_view level_kind, std::string_view type,
                      std::optional<std::string> param, int num);
    void PKLogItemConsume(std::optional<int> playingLev, std::string_view level_kind, ItemKind kind,
                          std::string_view type, std::optional<std::string> param, int num);
    void PKLogGet(std::optional<int> playingLev, std::string_view level_kind, std::string_view type,
                  const std::optional<std::string>& name, const TrackEventWithHintBase* se);

private:
    /// What an economy event says of the game: "level_kind" and "playing_level_id".
    struct EconomyContext {
        std::string levelKind;
        std::any playingLevelId;
    };
    static EconomyContext LevelContext();
    static EconomyContext DuelContext(std::optional<int> playingLev, std::string_view levelKind);
    void SendCash(std::string_view eventName, const EconomyContext& context, std::string_view type,
                  const std::optional<std::string>& param, int num);
    void SendItem(std::string_view eventName, const EconomyContext& context, ItemKind kind, std::string_view type,
                  const std::optional<std::string>& param, int num, int unitCash);
    void FanOut(const EconomyContext& context, std::string_view type, const std::optional<std::string>& name,
                int rewardCash, int hintNum, int undoNum, int freezeNum, int shuffleNum, int addTimeNum, int stormNum,
                int hintTime, int undoTime, int shuffleTime, int freezeTime, int addTimeTime, int stormTime);

    template <class R>
    void OnBooster(const TrackEvent& e, const char* errorText, ItemKind kind, std::string_view type);
};
