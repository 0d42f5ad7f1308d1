// Event-type names of the tracking bus: the core library's and the game's; each is its own name.
#pragma once
#include <string_view>

// The value is spelled by the preprocessor from the constant, so the two cannot drift apart.
#define ORVANE_TRACK_EVENT_TYPE(name) static constexpr std::string_view name = #name;

namespace Orvane::Track {

// Defines the event-type names that tie a record to its listeners: a record passes one to its
// constructor, and the bus looks up the listener list by that text. There are two classes with the
// same name. Code inside Orvane::Track that writes TrackEventType gets this core one; the game's
// records, in the global namespace, get the derived one below, which adds the game's names and
// inherits these. The bus sees only text, so equal names from either class lead to the same list.
class TrackEventType {
public:
    // This line becomes a constant EnterForeground with the value "EnterForeground". Renaming a
    // constant therefore also changes the text sent as the record's Type and the key its listeners
    // are registered under. The views point at string literals, so they stay valid for the whole
    // run. The macro supplies the semicolon.
    ORVANE_TRACK_EVENT_TYPE(EnterForeground)
    ORVANE_TRACK_EVENT_TYPE(EnterBackground)
    ORVANE_TRACK_EVENT_TYPE(ApplicationQuit)
    ORVANE_TRACK_EVENT_TYPE(Screen)
    ORVANE_TRACK_EVENT_TYPE(CheckBanner)
    ORVANE_TRACK_EVENT_TYPE(BannerAd)
    ORVANE_TRACK_EVENT_TYPE(CrossPromotionUpdateServerInfoFinished)
    ORVANE_TRACK_EVENT_TYPE(CrossPromotionMainImpression)
    ORVANE_TRACK_EVENT_TYPE(CrossPromotionMainClick)
    ORVANE_TRACK_EVENT_TYPE(CrossPromotionClearImpression)
    ORVANE_TRACK_EVENT_TYPE(CrossPromotionClearClick)
};

} // namespace Orvane::Track

/// The game's names beside the core ones.
class TrackEventType : public Orvane::Track::TrackEventType {
public:
    // Core names are reachable through this class too: the global ScreenTrackEvent uses the
    // inherited Screen, so it shares the type "Screen" with the core record of the same class
    // name, and a listener for that type can be handed either class. Repeating a core name here
    // would compile, hiding the inherited constant while keeping the same text, so both would
    // still reach one listener list. Repeating a name within this class does not compile.
    ORVANE_TRACK_EVENT_TYPE(AppOpen)
    ORVANE_TRACK_EVENT_TYPE(RemoteConfigFetchDone)
    ORVANE_TRACK_EVENT_TYPE(LevelUp)
    ORVANE_TRACK_EVENT_TYPE(LevelStart)
    ORVANE_TRACK_EVENT_TYPE(LevelSucc)
    ORVANE_TRACK_EVENT_TYPE(LevelFailTimeout)
    ORVANE_TRACK_EVENT_TYPE(LevelFailOutOfCell)
    ORVANE_TRACK_EVENT_TYPE(LevelQuit)
    ORVANE_TRACK_EVENT_TYPE(IAPBuySucc)
    ORVANE_TRACK_EVENT_TYPE(IAPReceipt)
    ORVANE_TRACK_EVENT_TYPE(Shuffle)
    ORVANE_TRACK_EVENT_TYPE(Hint)
    ORVANE_TRACK_EVENT_TYPE(Freeze)
    ORVANE_TRACK_EVENT_TYPE(Undo)
    ORVANE_TRACK_EVENT_TYPE(AddTime)
    ORVANE_TRACK_EVENT_TYPE(Storm)
    ORVANE_TRACK_EVENT_TYPE(OutOfCellContinue)
    ORVANE_TRACK_EVENT_TYPE(TimeoutContinue)
    ORVANE_TRACK_EVENT_TYPE(RefillEnergy)
    ORVANE_TRACK_EVENT_TYPE(ExchangeItem)
    ORVANE_TRACK_EVENT_TYPE(PlayerInit)
    ORVANE_TRACK_EVENT_TYPE(DailyReward)
    ORVANE_TRACK_EVENT_TYPE(StarChestReward)
    ORVANE_TRACK_EVENT_TYPE(LevelChestReward)
    ORVANE_TRACK_EVENT_TYPE(RewardedAdReward)
    ORVANE_TRACK_EVENT_TYPE(RankReward)
    ORVANE_TRACK_EVENT_TYPE(RateReward)
    ORVANE_TRACK_EVENT_TYPE(UpdateVersionReward)
    ORVANE_TRACK_EVENT_TYPE(ATTReward)
    ORVANE_TRACK_EVENT_TYPE(SetBought)
    ORVANE_TRACK_EVENT_TYPE(SetRemoveAd)
    ORVANE_TRACK_EVENT_TYPE(SetRated)
    ORVANE_TRACK_EVENT_TYPE(SetNotification)
    ORVANE_TRACK_EVENT_TYPE(RemoteConfigFetch)
    ORVANE_TRACK_EVENT_TYPE(OpenShopUI)
    ORVANE_TRACK_EVENT_TYPE(CloseShopUI)
    ORVANE_TRACK_EVENT_TYPE(ClickShopItem)
    ORVANE_TRACK_EVENT_TYPE(OpenLimitedSaleUI)
    ORVANE_TRACK_EVENT_TYPE(CloseLimitedSaleUI)
    ORVANE_TRACK_EVENT_TYPE(ClickLimitedSaleItem)
    ORVANE_TRACK_EVENT_TYPE(OpenRemoveAdUI)
    ORVANE_TRACK_EVENT_TYPE(CloseRemoveAdUI)
    ORVANE_TRACK_EVENT_TYPE(ClickRemoveAdItem)
    ORVANE_TRACK_EVENT_TYPE(OpenSimpleShopUI)
    ORVANE_TRACK_EVENT_TYPE(CloseSimpleShopUI)
    ORVANE_TRACK_EVENT_TYPE(ClickSimpleShopItem)
    ORVANE_TRACK_EVENT_TYPE(ClickRemoveAdItemInMain)
    ORVANE_TRACK_EVENT_TYPE(OpenPiggyBankUI)
    ORVANE_TRACK_EVENT_TYPE(ClickPiggyBankItem)
    ORVANE_TRACK_EVENT_TYPE(DailyRewardOpen)
    ORVANE_TRACK_EVENT_TYPE(DailyRewardRVClick)
    ORVANE_TRACK_EVENT_TYPE(InterstitialAd)
    ORVANE_TRACK_EVENT_TYPE(RewardedAd)
    ORVANE_TRACK_EVENT_TYPE(AdImpressionData)
    ORVANE_TRACK_EVENT_TYPE(ConversionData)
    ORVANE_TRACK_EVENT_TYPE(SyncSave)
    ORVANE_TRACK_EVENT_TYPE(SyncLoad)
    ORVANE_TRACK_EVENT_TYPE(BattlePassReward)
    ORVANE_TRACK_EVENT_TYPE(BattlePassBuy)
    ORVANE_TRACK_EVENT_TYPE(BattlePassUnlock)
    ORVANE_TRACK_EVENT_TYPE(BattlePassOpen)
    ORVANE_TRACK_EVENT_TYPE(BattlePassClick)
    ORVANE_TRACK_EVENT_TYPE(PKRevive)
    ORVANE_TRACK_EVENT_TYPE(PKCollectRankRewards)
    ORVANE_TRACK_EVENT_TYPE(PKWinGameCash)
    ORVANE_TRACK_EVENT_TYPE(PKCostEntryFee)
    ORVANE_TRACK_EVENT_TYPE(PKCostReviveStreakLevel)
    // No record carries the next two; they are never sent.
    ORVANE_TRACK_EVENT_TYPE(PKRVReviveStreakLevel)
    ORVANE_TRACK_EVENT_TYPE(PKWatchInterstitial)
    ORVANE_TRACK_EVENT_TYPE(PKUseItem)
    ORVANE_TRACK_EVENT_TYPE(PKLevelStart)
    ORVANE_TRACK_EVENT_TYPE(PKLevelResult)
    ORVANE_TRACK_EVENT_TYPE(PKJoinRank)
    ORVANE_TRACK_EVENT_TYPE(PKActivityEnd)
};

#undef ORVANE_TRACK_EVENT_TYPE
