// GameCtrl: continue offers, the loss, the quit from the pause dialog and the life purchases.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "board/MatchLogic.h"
#include "core/util/AudioMng.h"
#include "core/track/LevelTrackEvents.h"
#include "core/event/YarvEventManager.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "levels/LevelEventParams.h"
#include "play/ctrl/GameCtrl.h"
#include "play/ctrl/ILevelGuide.h"
#include "play/ctrl/ILevelScreen.h"
#include "play/ctrl/LevelDialogs.h"
#include "play/ctrl/LevelServices.h"
#include "play/ctrl/TimerLogic.h"
#include "shell/GameConfig.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace {

void SendEvent(std::string_view name, BaseEventParams* params = nullptr) {
    Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(name, params);
}

/// The price of the offer numbered `count` in the attempt (1 the first).
int PriceForCount(int count, int first, int second, int third) {
    // 0 means that no offer has been made yet, so there is no price. From the third offer on the
    // price stays the same: counts 3 and 5 both give `third`.
    if (count <= 0) return 0;
    if (count == 1) return first;
    if (count == 2) return second;
    return third;
}

int LightningsForCount(int count, const std::array<int, 3>& table) {
    // Keeps the index within the table's three entries. Counts 0 and 1 give entry 0, 2 gives entry
    // 1, and 5 is cut to 3 and gives entry 2.
    const int n = std::min(count, 3);
    return table[static_cast<size_t>(n < 2 ? 0 : n - 1)];
}

/// A dialog callback that runs once: the dialog clears each of these after its first call.
template <class F>
std::function<void()> Once(F f) {
    // Held through a shared pointer because std::function can be copied: all copies of one
    // callback then share a single flag.
    auto spent = std::make_shared<bool>(false);
    return [spent, f = std::move(f)]() mutable {
        // The flag is set before f runs, so a call that comes back in while f is still working
        // does nothing.
        if (*spent) return;
        *spent = true;
        f();
    };
}

const char* FailTypeName(FAIL_TYPE t) {
    switch (t) {
    case FAIL_TYPE::SLOT: return "SLOT";
    case FAIL_TYPE::TIME: return "TIME";
    default: return "NONE";
    }
}

} // namespace

// ---- prices and bonuses ----

int GameCtrl::GetTimeOutCash() const {
    // Priced by the number of the offer now open. lastChanceTime raises the count before it opens
    // the dialog, so the first offer has count 1 and the first price.
    return PriceForCount(timeOutReviveCount, GameConfig::TimeoutFirstCash(), GameConfig::TimeoutSecondCash(),
                         GameConfig::TimeoutThirdCash());
}

int GameCtrl::GetSpaceOutCash() const {
    return PriceForCount(spaceOutReviveCount, GameConfig::SpaceOutFirstCash(), GameConfig::SpaceOutSecondCash(),
                         GameConfig::SpaceOutThirdCash());
}

int GameCtrl::GetTimeOutLightningCount() const {
    return LightningsForCount(timeOutReviveCount, GameConfig::TimeOutReviveLightnings);
}

int GameCtrl::GetSpaceOutLightningCount() const {
    return LightningsForCount(spaceOutReviveCount, GameConfig::SpaceOutReviveLightnings);
}

// Coins equal to the price are enough.
bool GameCtrl::checkLastChanceAddTime() const { return DataMng::Instance().PlayerData->Cash >= GetTimeOutCash(); }

bool GameCtrl::checkLastChanceClearSlot() const { return DataMng::Instance().PlayerData->Cash >= GetSpaceOutCash(); }

int GameCtrl::AlreadyReviveTimes(FAIL_TYPE type) const {
    switch (type) {
    case FAIL_TYPE::SLOT: return spaceOutReviveCount;
    case FAIL_TYPE::TIME: return timeOutReviveCount;
    default: return 0;
    }
}

int GameCtrl::AlreadyReviveTimes(OutType type) const {
    // Every type other than Space is counted as a time-out.
    return type == OutType::Space ? spaceOutReviveCount : timeOutReviveCount;
}

// ---- the offers ----

void GameCtrl::lastChanceSlot() {
    // Only a level in play can be continued or lost (the screen may be open without one).
    if (!isGaming) return;
    Engine::Debug::Log("GameCtrl lastChanceSlot, left " + std::to_string(timeMgr.GetGameLeftTime()));
    failType = FAIL_TYPE::SLOT;
    // Must come before the dialog opens: price, bonus lightnings and the number of continues are
    // all derived from this count.
    ++spaceOutReviveCount;
    AudioMng::Instance().PlaySound("Defeat", 0.02f);
    OpenOutOfUI(OutType::Space);
}

void GameCtrl::lastChanceTime() {
    Engine::Debug::Log("GameCtrl lastChanceTime");
    if (!isGaming) return;
    MatchLogic* rules = MatchLogic::instance;
    // A board already won when the time runs out is not a loss. Returning here leaves the offer
    // count, failType and the timeout flag unchanged.
    if (rules && rules->checkWin()) return;
    AudioMng::Instance().PlaySound("Defeat", 0.02f);
    // Stays set while the offer is open; GrantTimeContinue clears it.
    if (rules) rules->setIsTimeout(true);
    failType = FAIL_TYPE::TIME;
    ++timeOutReviveCount;
    OpenOutOfUI(OutType::Time);
    // The toy-selection tutorial is hidden behind the offer and shown again by GrantTimeContinue.
    if (guide_) guide_->SetGuideUIVisible(GuideType::SelectToy, false);
}

void GameCtrl::OpenOutOfUI(OutType type) {
    auto* ui = OpenScreen<ILevelContinueDialog>(UIName::OutOfUI);
    if (!ui) {
        // Without the dialog there is nothing to continue with: the level is lost.
        Engine::RunDetached([this] { return fail(); }).Forget();
        return;
    }
    ILevelContinueDialog::Ways ways;
    // Each way has its own run-once flag, and every opening of the dialog builds new ones. An
    // offer that returns after a failed charge can therefore be answered again in any way.
    ways.giveUp = Once([this] { Engine::RunDetached([this] { return fail(); }).Forget(); });
    if (type == OutType::Space) {
        ways.coins = Once([this] { OnBuySpaceOutRevive(); });
        ways.video = Once([this] { OnRVSpaceOutRevive(); });
        ways.pass = Once([this] { OnPassSpaceOutRevive(); });
    } else {
        ways.coins = Once([this] { OnBuyTimeOutRevive(); });
        ways.video = Once([this] { OnRVTimeOutRevive(); });
        ways.pass = Once([this] { OnPassTimeOutRevive(); });
    }
    ui->OfferContinue(type, std::move(ways));
}

// ---- continues ----

void GameCtrl::GrantTimeContinue(int seconds) {
    // Undoes what lastChanceTime set up. The timeout flag is cleared and the seconds are added
    // before play resumes, so the clock does not start again with nothing left on it.
    if (MatchLogic* rules = MatchLogic::instance) rules->setIsTimeout(false);
    timeMgr.AddExtraTime(seconds, true);
    gameTimerResume();
    if (screen_) screen_->RefreshTimer();
    if (guide_) guide_->SetGuideUIVisible(GuideType::SelectToy, true);
}

void GameCtrl::GrantSlotContinue() {
    // A continue after a full row also gives some time, besides clearing the row.
    timeMgr.AddExtraTime(GameConfig::ClearSlotTime, false);
    // The screen puts the row back and resumes; without it the level resumes here.
    if (screen_) screen_->PutbackTargetToys();
    else gameTimerResume();
}

bool GameCtrl::lastChanceAddTimeToGame(int giveTime) {
    // The grant is passed into Spend instead of following it, so the continue is tied to the
    // payment. The price is that of the current offer.
    return DataMng::Instance().PlayerData->Spend(GetTimeOutCash(), [&] { GrantTimeContinue(giveTime); });
}

bool GameCtrl::lastChanceClearSlotToGame() {
    return DataMng::Instance().PlayerData->Spend(GetSpaceOutCash(), [&] { GrantSlotContinue(); });
}

void GameCtrl::OnBuyTimeOutRevive() {
    // A charge that fails grants nothing; the offer comes back so the player can still give up.
    if (!lastChanceAddTimeToGame(GameConfig::TimeoutGiveTime)) {
        // Opens the dialog directly and not through lastChanceTime, so the offer count does not
        // rise and the player sees the same price again.
        OpenOutOfUI(OutType::Time);
        return;
    }
    TimeoutContinueTrackEvent track;
    // Still the amount just charged: granting the continue does not change the offer count that
    // the price is derived from.
    track.CostCash = GetTimeOutCash();
    track.Trigger();
    if (screen_) screen_->AddOutOfRewardLightnings(GetTimeOutLightningCount());
}

void GameCtrl::OnBuySpaceOutRevive() {
    // Works like the time-out purchase: a failed charge brings back the same offer at the same
    // price.
    if (!lastChanceClearSlotToGame()) {
        OpenOutOfUI(OutType::Space);
        return;
    }
    OutOfCellContinueTrackEvent track;
    track.CostCash = GetSpaceOutCash();
    track.Trigger();
    if (screen_) screen_->AddOutOfRewardLightnings(GetSpaceOutLightningCount());
}

// A video gives its own amount of time, costs no coins and adds no bonus lightnings. The offer
// still counts: after one video continue, the next time-out in this attempt is priced as the
// second.
void GameCtrl::OnRVTimeOutRevive() {
    GrantTimeContinue(GameConfig::TimeoutRVGiveTime);
    TimeoutContinueTrackEvent track;
    track.CostCash = 0;
    track.Trigger();
}

void GameCtrl::OnRVSpaceOutRevive() {
    // Gives the same continue as the paid way, but without bonus lightnings.
    GrantSlotContinue();
    OutOfCellContinueTrackEvent track;
    track.CostCash = 0;
    track.Trigger();
}

void GameCtrl::OnPassTimeOutRevive() {
    // The pass purchase is what the continue was bought with: no coins on top.
    GrantTimeContinue(GameConfig::TimeoutGiveTime);
    TimeoutContinueTrackEvent track;
    track.CostCash = 0;
    track.Trigger();
    if (screen_) screen_->AddOutOfRewardLightnings(GetTimeOutLightningCount());
}

void GameCtrl::OnPassSpaceOutRevive() {
    GrantSlotContinue();
    OutOfCellContinueTrackEvent track;
    track.CostCash = 0;
    track.Trigger();
    if (screen_) screen_->AddOutOfRewardLightnings(GetSpaceOutLightningCount());
}

// ---- the loss and the quit ----

void GameCtrl::FillResidual(LevelFailureEventParams& e) {
    // Without match rules the event keeps its own initial counts.
    if (MatchLogic* rules = MatchLogic::instance) {
        e.ResidualGoalCount = rules->LeftGoals();
        e.ResidualBoardCount = rules->LeftBoards();
    }
}

void GameCtrl::SetHomeChestNoAnimation() {
    const auto& player = *DataMng::Instance().PlayerData;
    // Current and target receive the same values, which leaves the home chest no difference to
    // animate.
    if (auto h = home.lock()) h->SetChestCurrent(player.StarCount, player.Level - 1);
    if (auto h = home.lock()) h->SetChestTarget(player.StarCount, player.Level - 1);
}

void GameCtrl::OpenLevelFailUI() {
    auto* ui = OpenScreen<ILevelFailDialog>(UIName::LevelFailUI);
    if (!ui) {
        // Without the dialog the player can only go home.
        Quit();
        UIHelp::Open(UIName::MainUI);
        return;
    }
    // Only the way home is limited to one call. Retry is not, because restartGame returns without
    // doing anything when no life is left, and the player must be able to choose it again.
    ui->SetWays(Once([this] {
                    Quit();
                    UIHelp::Open(UIName::MainUI);
                }),
                [this] { Engine::RunDetached([this] { return restartGame(); }).Forget(); });
}

Engine::Task<void> GameCtrl::fail() {
    Engine::Debug::Log(std::string("GameCtrl fail ") + FailTypeName(failType));
    try {
        // Comes first because Thaw turns play back on; the lines further down then switch it off
        // for good.
        if (isFreezing) Thaw();
        LevelFailureEventParams e;
        FillResidual(e);
        SendEvent("LevelFailure", &e);
        // A loss is recorded with 0 stars, whereas quitOrRetry passes -1 to leave the star count
        // out.
        RecordAttemptStats(0);
        const int energy = isUnlimitedLife ? -1 : DataMng::Instance().PlayerData->getCurrentLife();
        // Everything but TIME is reported as out of cells, including a loss with no type set.
        if (failType == FAIL_TYPE::TIME) {
            LevelFailTimeoutTrackEvent track;
            track.FinishEnergy = energy;
            track.Trigger();
        } else {
            LevelFailOutOfCellTrackEvent track;
            track.FinishEnergy = energy;
            track.Trigger();
        }
        // Cleared before the interstitial is awaited, so that lastChanceSlot and lastChanceTime do
        // nothing while the ad is on screen.
        isGaming = false;
        ++failCount;
        isGamingTouch = false;
        resetGameParams();
        stopToyPickingGuides();
        // Without the ad policy no interstitial.
        if (auto a = ads.lock(); a && failType != FAIL_TYPE::NONE)
            co_await a->ShowInterstitial(failType == FAIL_TYPE::SLOT ? InterstitialAdFrom::LevelFailOutOfCell
                                                                     : InterstitialAdFrom::LevelFailTimeout);
        // Follows the ad, so the fail dialog opens only when the ad has been dealt with.
        SetHomeChestNoAnimation();
        OpenLevelFailUI();
    } catch (const Engine::TaskCanceled&) {
        throw;
    } catch (const std::exception& ex) {
        // OpenOutOfUI runs this task detached, with no caller waiting for its outcome, so an error
        // is logged here and ends the task.
        Engine::Debug::LogError(std::string("GameCtrl fail: ") + ex.what());
    }
}

// Thaw must come before resetGameParams, which sets the pause again. Unlike fail, this leaves
// isGaming set: going home clears it through Quit, and a retry sets it anew. It sends "LevelQuit"
// and shows no interstitial.
void GameCtrl::quitOrRetry() {
    if (isFreezing) Thaw();
    resetGameParams();
    ++failCount;
    stopToyPickingGuides();
    LevelFailureEventParams e;
    FillResidual(e);
    SendEvent("LevelQuit", &e);
    RecordAttemptStats(-1);
    SetHomeChestNoAnimation();
    OpenLevelFailUI();
}

// ---- lives ----

bool GameCtrl::checkCanExchangeFullLife() const {
    const auto& player = *DataMng::Instance().PlayerData;
    // The price covers the full maximum, not just the missing lives. With a maximum of 5 at 100
    // coins each it is 500, even if 3 lives are left.
    return player.Cash >= GameConfig::ExchangePerLifeCash * player.getCurrentEnergyMax();
}

bool GameCtrl::exchangeFullLife() {
    auto& player = *DataMng::Instance().PlayerData;
    const int max = player.getCurrentEnergyMax();
    // Worked out once, so the coins charged and the cost in the tracking event are the same
    // number.
    const int price = max * GameConfig::ExchangePerLifeCash;
    if (!player.Spend(price, [&] { player.addLife(max); })) return false;
    RefillEnergyTrackEvent track;
    track.CostCash = price;
    track.Trigger();
    return true;
}

void GameCtrl::rvAddLife() { DataMng::Instance().PlayerData->addLife(1); }
