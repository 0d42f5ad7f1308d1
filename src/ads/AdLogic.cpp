// AdLogic: the ad policy: interstitial gates, rewarded videos and their daily cap, the banner decision.
#include "ads/AdLogic.h"

#include <memory>
#include <string>

#include "ads/AdMng.h"
#include "core/flow/AsyncHelp.h"
#include "core/time/DateTimeUtil.h"
#include "core/util/Util.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "shell/GameConfig.h"
#include "shell/GameStart.h"
#include "ui/BaseUI.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"

void AdLogic::Init() {
    Orvane::Track::TrackEventMng::Instance().AddEventListener(
        TrackEventType::CheckBanner, Orvane::Track::TrackEventListener(this, &AdLogic::OnCheckBanner),
        Orvane::Track::TrackEventMng::Priority::High);
}

// ---- interstitials ----

namespace {
/// Asks the shop's offer; the flag stays true until an offer that opened has closed. Kept out of
/// the coroutine: gcc 12 destroys the callback's temporaries there twice.
std::shared_ptr<bool> OpenRemoveAdOffer() {
    // The flag is shared because the offer's callback can run long after this function has
    // returned.
    auto waiting = std::make_shared<bool>(true);
    IRemoveAdOffer* offer = RemoveAdOffer::Get();
    const bool opened = offer && offer->ActionShow([waiting] { *waiting = false; });
    // An offer that did not open runs no callback, so the flag is cleared here or the caller would
    // wait forever.
    if (!opened) *waiting = false;
    return waiting;
}
} // namespace

// The first gate that refuses sets the reason. The result says only whether an ad was shown;
// callers read the reason from the member right after the await.
Engine::Task<bool> AdLogic::InnerShowInterstitial() {
    // Cleared first, so that an ad that shows does not report the reason of an earlier refusal.
    interstitialNotShowReason = InterstitialNotShowReason::None;
    const auto& player = *DataMng::Instance().PlayerData;
    if (player.Level < GameConfig::Ad::Interstitial::Level()) {
        interstitialNotShowReason = InterstitialNotShowReason::Level;
        co_return false;
    }
    if (player.IsRemoveAd()) {
        interstitialNotShowReason = InterstitialNotShowReason::Remove;
        co_return false;
    }
    const int64_t now = DateTimeUtil::GetCurrentMillisecondsInUTC();
    // Both sides are milliseconds and the limit itself passes: with an interval of 30000, a
    // request after 29999 ms is refused and one after 30000 goes on.
    if (now - lastShowInterstitialTime < static_cast<int64_t>(GameConfig::Ad::Interstitial::Interval())) {
        interstitialNotShowReason = InterstitialNotShowReason::Interval;
        co_return false;
    }
    // Stamped before the ask, so a request that finds no ad also starts a new spacing.
    lastShowInterstitialTime = now;
    const bool shown = co_await AdMng::Instance().ShowInterstitial();
    if (!shown) interstitialNotShowReason = InterstitialNotShowReason::NoFill;
    co_return shown;
}

Engine::Task<bool> AdLogic::ShowInterstitial(InterstitialAdFrom from) {
    // Taken before the gates and the ad, so the record carries the time of the request and not of
    // the ad's end.
    const int64_t showTime = DateTimeUtil::GetCurrentMillisecondsInUTC();
    IsInterstitialShowed = co_await InnerShowInterstitial();
    InterstitialAdTrackEvent record;
    record.IsShow = IsInterstitialShowed;
    record.NotShowReason = interstitialNotShowReason;
    record.ShowTime = showTime;
    record.From = from;
    record.Trigger();

    // The offer is asked whether or not an ad was shown, even after a gate refused; it comes after
    // the record, so waiting for it does not delay the record.
    const std::shared_ptr<bool> waiting = OpenRemoveAdOffer();
    if (*waiting) {
        std::function<bool()> closed = [waiting] { return !*waiting; };
        co_await AsyncHelp::WaitUntil(closed);
    }
    co_return IsInterstitialShowed;
}

Engine::Task<bool> AdLogic::MatchShowInterstitial() {
    const int64_t now = DateTimeUtil::GetCurrentMillisecondsInUTC();
    // The in-level spacing is set in seconds and widened to 64 bits before scaling: 90 becomes
    // 90000 ms. A refusal here leaves no record, and the general gates still apply to what passes.
    if (now - lastMatchShowInterstitialTime < int64_t{GameConfig::matchShowInterstitialIntervalTime} * 1000)
        co_return false;
    const bool shown = co_await MatchInnerShowInterstitial();
    // Only a shown ad moves the base, so a refused or unfilled request can be tried again at once.
    // The base is the time of the request, so the ad's own duration counts towards the spacing.
    if (shown) lastMatchShowInterstitialTime = now;
    co_return shown;
}

// Records the request as ShowInterstitial does, but with a fixed placement and no offer
// afterwards.
Engine::Task<bool> AdLogic::MatchInnerShowInterstitial() {
    const int64_t showTime = DateTimeUtil::GetCurrentMillisecondsInUTC();
    IsInterstitialShowed = co_await InnerShowInterstitial();
    InterstitialAdTrackEvent record;
    record.IsShow = IsInterstitialShowed;
    record.NotShowReason = interstitialNotShowReason;
    record.ShowTime = showTime;
    record.From = InterstitialAdFrom::InLevel;
    record.Trigger();
    co_return IsInterstitialShowed;
}

// ---- rewarded videos ----

bool AdLogic::IsRVAvailable() {
    IRewardedShow* show = RewardedShow::Get();
    return show && show->IsRewardedAvailable();
}

Engine::Task<bool> AdLogic::WatchRV(RewardedAdFrom from) {
    // Checked before availability, so an offline player is told about the connection rather than
    // given the general notice.
    if (!Util::IsInternetReachable()) {
        UIHelp::Prompt("Please connect to the internet and try again.", "NETWORK UNAVAILABLE", nullptr, "OK");
        co_return false;
    }
    if (!IsRVAvailable()) {
        UIHelp::Prompt("Oh no! There was a problem with the network. Please try again.", "NOTICE", nullptr, "OK");
        co_return false;
    }
    co_return co_await ShowRewarded(from);
}

Engine::Task<bool> AdLogic::ShowRewarded(RewardedAdFrom from) {
    const int64_t showTime = DateTimeUtil::GetCurrentMillisecondsInUTC();
    IRewardedShow* show = RewardedShow::Get();
    // Without a back-end nothing is earned, yet the record below is still triggered.
    const bool earned = show && co_await show->ShowRewarded(from);
    RewardedAdTrackEvent shown;
    shown.ShowTime = showTime;
    // Zero marks a video that earned nothing.
    shown.earnedRewardTime = earned ? DateTimeUtil::GetCurrentMillisecondsInUTC() : 0;
    shown.Trigger();
    if (!earned) co_return false;

    // Counted only once the reward is earned, so a video that is broken off does not use up the
    // daily cap.
    AddTodayWatchedCount();
    switch (from) {
    // These placements count towards the day but give no coins and trigger no reward record here.
    case RewardedAdFrom::DailyRewardDouble:
    case RewardedAdFrom::LevelChestDouble:
    case RewardedAdFrom::StarChestDouble:
        break;
    case RewardedAdFrom::CloseIAPShop: {
        const int coins = CalcRVCash(from);
        DataMng::Instance().PlayerData->addCash(coins);
        RewardedAdRewardTrackEvent reward;
        reward.RewardCash = coins;
        reward.From = from;
        reward.Trigger();
        break;
    }
    // Other placements trigger a reward record without setting a coin amount, and no coins are
    // added.
    default: {
        RewardedAdRewardTrackEvent reward;
        reward.From = from;
        reward.Trigger();
    }
    }
    co_return true;
}

int AdLogic::CalcRVCash(RewardedAdFrom from) {
    const float rate = from == RewardedAdFrom::CloseIAPShop ? GameConfig::Ad::RewardedVideo::GameCash : 0.0f;
    return DataMng::Instance().PlayerData->GetMulitplierCoinsByTimeoutFirstCash(rate);
}

// The last entry whose level is reached wins, which relies on the map running in ascending level
// order. With entries 1 → 2 and 10 → 4, level 5 gives 2, level 12 gives 4 and level 0 gives 0.
int AdLogic::GetShowCountByLevel(int level) {
    int cap = 0;
    for (const auto& [from, count] : GameConfig::Ad::RewardedVideo::LevelCountMap)
        if (from <= level) cap = count;
    return cap;
}

void AdLogic::UpdateTodayWatchedData() {
    auto& other = *DataMng::Instance().OtherData;
    const Orvane::DateTime now = DateTimeUtil::Now();
    // On the same day nothing is written; any other day difference restarts the count and saves.
    // The per-day history in RVDateCounts is left alone.
    if (DateTimeUtil::CalcDiffDay(other.VideoRewardTime, now) == 0) return;
    other.VideoRewardTime = now;
    other.VideoRewardCount = 0;
    other.Save();
}

int AdLogic::GetTodayWatchedCount() {
    // Reading the count can therefore change and save the record, on the first call of a new day.
    UpdateTodayWatchedData();
    return DataMng::Instance().OtherData->VideoRewardCount;
}

void AdLogic::AddTodayWatchedCount() {
    // The day must roll over before the increment. If yesterday ended at 5, the count goes to 0
    // and then 1; the other way round, the new video would be wiped with the old count.
    UpdateTodayWatchedData();
    auto& other = *DataMng::Instance().OtherData;
    ++other.VideoRewardCount;
    const std::string day = DateTimeUtil::Now().DayKey();
    bool found = false;
    // The history keeps one entry per day key: a second video on the same day raises that entry
    // instead of adding another.
    for (auto& entry : other.RVDateCounts)
        if (entry.Date == day) {
            ++entry.Count;
            found = true;
            break;
        }
    if (!found) other.RVDateCounts.push_back({day, 1});
    other.Save();
}

bool AdLogic::IsOnlyBuyRemoveAd() { return DataMng::Instance().PlayerData->IsOnlyBuyRemoveAd(); }

bool AdLogic::IsBoughtExceptOnlyRemoveAd() { return DataMng::Instance().PlayerData->IsBoughtExceptOnlyRemoveAd(); }

bool AdLogic::CanWatchRV() {
    const auto& player = *DataMng::Instance().PlayerData;
    const int n = GetShowCountByLevel(player.Level);
    // Buyers get the paid cap only once their level allows at least 4 videos; at 3 they keep 3.
    // Players whose only purchase is remove-ads stay on the level's cap.
    const int cap =
        n >= 4 && player.IsBought() && !IsOnlyBuyRemoveAd() ? GameConfig::Ad::RewardedVideo::PaidUserCount : n;
    return GetTodayWatchedCount() < cap;
}

bool AdLogic::CanWatchRVInGame() {
    // Availability is asked last, after the cap and the coin limit have passed.
    return CanWatchRV() && DataMng::Instance().PlayerData->Cash < GameConfig::Ad::RewardedVideo::GameAppearCashLimit &&
           IsRVAvailable();
}

// ---- banner ----

void AdLogic::OnCheckBanner(const Orvane::Track::TrackEvent& record) {
    ++handled;
    if (!dynamic_cast<const Orvane::Track::CheckBannerTrackEvent*>(&record)) {
        Engine::Debug::LogError("OnCheckBanner Error Type:" + record.Type());
        return;
    }
    auto* ui = Orvane::UI::UIManager::Instance.get();
    Orvane::UI::BaseUI* top = ui ? ui->GetUIByName(ui->GetTopUIName()) : nullptr;
    // With no top screen, or before the game has started, no decision is taken and neither the
    // show nor the hide counter moves.
    if (!top || !GameStart::IsStarted) return;
    if (!top->IsShowBanner || !IsShowBannerAtUIStack() || !canShowBanner()) {
        ++bannerHides;
        hideBanner();
        return;
    }
    // A true result would end the check with neither counter moved; the header's inline body
    // returns false, so control goes on to the show.
    if (ProcessBlockAdUIBanner(top)) return;
    ++bannerShows;
    showBanner();
}

bool AdLogic::IsShowBannerAtUIStack() {
    auto* ui = Orvane::UI::UIManager::Instance.get();
    if (!ui) return true;
    // One screen that forbids the banner is enough, even when it lies beneath others; empty
    // entries are skipped.
    for (const Orvane::UI::BaseUI* screen : ui->uiStack)
        if (screen && !screen->IsShowBanner) return false;
    return true;
}

bool AdLogic::canShowBanner() {
    const auto& player = *DataMng::Instance().PlayerData;
    // The banner's own level is included: a player exactly at it qualifies, unless ads are
    // removed.
    return player.Level >= GameConfig::Ad::Banner::Level() && !player.IsRemoveAd();
}
