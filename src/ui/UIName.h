// The screen names: each is also the name of the screen's template under "UI/".
#pragma once
#include <array>
#include <string_view>

#define UI_NAME(name) static constexpr std::string_view name = #name;

class UIName {
public:
    // Application shell.
    UI_NAME(LoadingUI)
    UI_NAME(NoticeUI)
    UI_NAME(TipUI)
    UI_NAME(WaitingUI)
    // Records, settings and cloud save.
    UI_NAME(SettingUI)
    UI_NAME(SignInUI)
    UI_NAME(CloudDataSelectUI)
    UI_NAME(SaveLoadUI)
    UI_NAME(SaveLoadConfirmUI)
    UI_NAME(EditProfileUI)
    // Levels.
    UI_NAME(WinContinuityInfoUI)
    // Level play.
    UI_NAME(GameUI)
    UI_NAME(GuideUI)
    UI_NAME(PauseUI)
    UI_NAME(LevelStartUI)
    UI_NAME(LevelStartWithWinContinuityUI)
    UI_NAME(LevelQuitUI)
    UI_NAME(LevelFailUI)
    /// The level-clear screen's template is spelled with a lower-case "c".
    static constexpr std::string_view LevelClearUI = "LevelclearUI";
    UI_NAME(LevelClearStarMultiUI)
    UI_NAME(LastChanceUI)
    UI_NAME(MoreStarUI)
    UI_NAME(OutOfUI)
    UI_NAME(BuyItemUI)
    // Home screen, rewards and popups.
    UI_NAME(MainUI)
    UI_NAME(FlyCashUI)
    UI_NAME(DailyRewardUI)
    UI_NAME(LevelChestUI)
    UI_NAME(StarChestUI)
    UI_NAME(OpenBoxUI)
    UI_NAME(RewardCollectUI)
    UI_NAME(RewardGridCollectUI)
    UI_NAME(RewardInfoUI)
    UI_NAME(LifeBuyUI)
    UI_NAME(LifeBuyWithRVUI)
    UI_NAME(RateUI)
    UI_NAME(RateCashUI)
    UI_NAME(RateRewardUI)
    UI_NAME(UpdateAppUI)
    UI_NAME(UpdateAppRewardUI)
    UI_NAME(NotificationGuideUI)
    UI_NAME(NotificationTurnOnUI)
    // Ads and tracking consent.
    UI_NAME(AllowTrackingUI)
    UI_NAME(TrackRewardUI)
    UI_NAME(RewardedVideoUI)
    UI_NAME(RewardedVideoDoneUI)
    // Shop.
    UI_NAME(ShopUI)
    UI_NAME(OfferUI)
    UI_NAME(RemoveAdUI)
    UI_NAME(PiggyBankUI)
    // Battle pass.
    UI_NAME(GoldenPassStartUI)
    UI_NAME(GoldenPassProgressUI)
    UI_NAME(GoldenPassHelpUI)
    UI_NAME(GoldenPassBuyUI)
    UI_NAME(GoldenPassBuyCompletedUI)
    UI_NAME(GoldenPassRewardUI)
    UI_NAME(GoldenPassBonusRewardUI)
    UI_NAME(GoldenPassFinishUI)
    UI_NAME(GoldenPassRewardGridCollectUI)
    // Versus match.
    UI_NAME(PKGameUI)
    UI_NAME(PKGameResultUI)
    UI_NAME(PKQuitMsgBoxUI)
    UI_NAME(PKFailedMsgBoxUI)
    UI_NAME(PKDisconnectedMsgBoxUI)
    // Versus event and league.
    UI_NAME(PKActivityUI)
    UI_NAME(PKRankUI)
    UI_NAME(PKOpenBoxUI)
    UI_NAME(PKTryAgainMsgBoxUI)
    UI_NAME(RankGameUI)
    UI_NAME(RankResultUI)
    /// A name no code opens; it has no template.
    UI_NAME(DCUnlockUI)
#ifndef NDEBUG
    /// The praise overlay of the debug tools; not among All.
    UI_NAME(CongratulationUI)
#endif

    /// Every name above, in order.
    static constexpr std::array<std::string_view, 71> All = {
        LoadingUI, NoticeUI, TipUI, WaitingUI, SettingUI, SignInUI, CloudDataSelectUI, SaveLoadUI,
        SaveLoadConfirmUI, EditProfileUI, WinContinuityInfoUI, GameUI, GuideUI, PauseUI, LevelStartUI,
        LevelStartWithWinContinuityUI, LevelQuitUI, LevelFailUI, LevelClearUI, LevelClearStarMultiUI,
        LastChanceUI, MoreStarUI, OutOfUI, BuyItemUI, MainUI, FlyCashUI, DailyRewardUI, LevelChestUI,
        StarChestUI, OpenBoxUI, RewardCollectUI, RewardGridCollectUI, RewardInfoUI, LifeBuyUI,
        LifeBuyWithRVUI, RateUI, RateCashUI, RateRewardUI, UpdateAppUI, UpdateAppRewardUI,
        NotificationGuideUI, NotificationTurnOnUI, AllowTrackingUI, TrackRewardUI, RewardedVideoUI,
        RewardedVideoDoneUI, ShopUI, OfferUI, RemoveAdUI, PiggyBankUI, GoldenPassStartUI,
        GoldenPassProgressUI, GoldenPassHelpUI, GoldenPassBuyUI, GoldenPassBuyCompletedUI,
        GoldenPassRewardUI, GoldenPassBonusRewardUI, GoldenPassFinishUI, GoldenPassRewardGridCollectUI,
        PKGameUI, PKGameResultUI, PKQuitMsgBoxUI, PKFailedMsgBoxUI, PKDisconnectedMsgBoxUI, PKActivityUI,
        PKRankUI, PKOpenBoxUI, PKTryAgainMsgBoxUI, RankGameUI, RankResultUI, DCUnlockUI};
};

#undef UI_NAME
