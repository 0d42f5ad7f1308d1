// GameCtrl: the win, the clear screens and the next level; the level-start dialog; in-level queries.
#include <algorithm>
#include <functional>

#include "board/HintLogic.h"
#include "board/MatchLogic.h"
#include "core/flow/AsyncHelp.h"
#include "core/time/DateTimeUtil.h"
#include "core/track/LevelTrackEvents.h"
#include "core/storage/StorageHelp.h"
#include "core/event/YarvEventManager.h"
#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "data/records/LevelStatLogic.h"
#include "data/tables/StarChestTable.h"
#include "engine/Debug.h"
#include "levels/LevelEventParams.h"
#include "levels/ToyAssetsLoader.h"
#include "levels/WinContinuityLogic.h"
#include "play/ctrl/GameCtrl.h"
#include "play/ctrl/GuideGameSelectToyEventParams.h"
#include "play/ctrl/ILevelGuide.h"
#include "play/ctrl/ILevelScreen.h"
#include "play/ctrl/LevelDialogs.h"
#include "play/ctrl/LevelServices.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace {

// The callers in this file pass the address of a local object, so a listener has to read `params`
// during the call and must not keep the pointer.
void SendEvent(std::string_view name, BaseEventParams* params = nullptr) {
    Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(name, params);
}

/// Player levels at which the clear screen's continue goes home instead of into the next level.
bool IsHomeLevelAfterClear(int level) { return level == 15 || level == GameConfig::WinContinuity::UnlockLevel; }

} // namespace

// ---- the level-start dialog ----

Orvane::UI::BaseUI* GameCtrl::OpenLevelStartUI() {
    auto& streak = LogicMng::Instance().WinContinuityLogic;
    // With no streak logic running, a temporary one answers whether the feature is unlocked, so
    // the choice of dialog does not depend on that service being there.
    const bool unlocked = streak ? streak->IsUnlock() : WinContinuityLogic().IsUnlock();
    return UIHelp::Open(unlocked ? UIName::LevelStartWithWinContinuityUI : UIName::LevelStartUI);
}

void GameCtrl::checkLevelStartUI() {
    const int level = DataMng::Instance().PlayerData->Level;
    // The dialog is skipped only while Storm is still locked and the level is an ordinary one. A
    // hard or extreme level brings it up even before Storm is unlocked.
    if (!HintLogic::isUnLock(static_cast<int>(ItemType::Storm)) && !IsLevelHardOrExtreme(level)) {
        startPuzzle();
        return;
    }
    Orvane::UI::BaseUI* opened = OpenLevelStartUI();
    // The cast gives null both when nothing opened and when the opened screen is of another class;
    // the branch below handles the two together.
    auto* ui = dynamic_cast<ILevelStartDialog*>(opened);
    if (!ui) {
        // No dialog to choose boosters in (a placeholder): the level starts as it would without one.
        if (opened) opened->Close().Forget();
        startPuzzle();
        return;
    }
    // The dialog gets two ways out: start the level, or quit it and go to the main screen. Both
    // capture this controller, which therefore has to be alive when one is called.
    ui->SetWays([this] { startPuzzle(); },
                [this] {
                    Quit();
                    UIHelp::Open(UIName::MainUI);
                });
}

// ---- in-level services ----

std::vector<ToyDataPtr> GameCtrl::AddWinContinuityToys() {
    std::vector<ToyDataPtr> list;
    auto& streak = LogicMng::Instance().WinContinuityLogic;
    // A missing or locked streak gives an empty list, so callers need no check of their own.
    if (!streak || !streak->IsUnlock()) return list;
    const int lightnings = streak->GetCurWCLevel_LightningRewardCount();
    for (int i = 0; i < lightnings; ++i)
        list.push_back(CreateSpecialToy(SpecialItemType::Lightning, static_cast<int>(list.size())));
    // The clocks go on with the numbering of the lightnings, since the index is the list's size so
    // far: two lightnings get 0 and 1, and the first clock gets 2.
    const int clocks = streak->GetCurWCLevel_ClockRewardCount();
    for (int i = 0; i < clocks; ++i)
        list.push_back(CreateSpecialToy(SpecialItemType::Clock, static_cast<int>(list.size())));
    return list;
}

void GameCtrl::selectToy(const ToyDataPtr& toyData) {
    // Without a tutorial nobody listens.
    if (!guide_) return;
    // The first running guide in the order of ToyPickingGuides sends the event and ends the
    // search, so one pick is reported once even if several guides are running.
    for (GuideType type : ToyPickingGuides) {
        if (!guide_->IsGuidingType(type)) continue;
        GuideGameSelectToyEventParams picked;
        picked.toyData = toyData;
        SendEvent("GuideGameSelectToy", &picked);
        return;
    }
}

// Stops the picking guides without asking which are running; finish() calls it so that none stays
// up over a won board.
void GameCtrl::stopToyPickingGuides() {
    if (!guide_) return;
    for (GuideType type : ToyPickingGuides) guide_->StopGuideType(type);
}

void GameCtrl::resetOutlineHint() {
    if (screen_) screen_->ResetOutlineHint();
}

bool GameCtrl::IsTargetViewMoving() { return screen_ && screen_->IsTargetViewMoving(); }

bool GameCtrl::checkRewardForLevel() const {
    const auto& player = *DataMng::Instance().PlayerData;
    // The comparison is strict: if rewardForEveryLevels were 10, a lead of 10 levels would not be
    // enough and 11 would.
    return player.Level - player.ChapterGotLevel > GameConfig::rewardForEveryLevels;
}

bool GameCtrl::checkRewardForStar() const {
    auto table = GameTable::GetTable<StarChestTable>();
    if (!table) return false;
    const auto& rows = table->GetAllElement();
    // This has to come before the clamp, whose upper bound would be -1 for an empty table, below
    // its lower bound.
    if (rows.empty()) return false;
    const auto& player = *DataMng::Instance().PlayerData;
    // A player past the last row keeps being measured against it: with 5 rows, a
    // StarRewardGotLevel of 7 uses index 4.
    const int at = std::clamp(player.StarRewardGotLevel, 0, static_cast<int>(rows.size()) - 1);
    return player.checkStar(rows[static_cast<size_t>(at)]->ProgressLimit);
}

void GameCtrl::GM_RefreshAllToysScale(float scaleMultipiler) {
    if (screen_) screen_->RefreshAllToysScale(scaleMultipiler);
}

// ---- the win ----

int GameCtrl::StarsForTime(int usedSeconds, float durationSeconds) {
    // Guards the division below; a level without a duration still earns one star.
    if (durationSeconds <= 0) return 1;
    // The limits belong to the lower grade. For a 60 second level, 23 seconds give 3 stars, 24
    // give 2 because the ratio is exactly 0.4, and 42 give 1.
    const float ratio = static_cast<float>(usedSeconds) / durationSeconds;
    if (ratio < 0.4f) return 3;
    if (ratio < 0.7f) return 2;
    return 1;
}

void GameCtrl::RecordAttemptStats(int stars) {
    auto& stat = LogicMng::Instance().LevelStatLogic;
    if (!stat) return;
    // Without a running match the goal and board counts stay as they were, while the finish time
    // is still recorded.
    if (MatchLogic* rules = MatchLogic::instance) {
        stat->SetTrackInfoLeftTargetNum(rules->LeftGoals());
        stat->SetTrackInfoLeftBoardNum(rules->LeftBoards());
    }
    stat->SetTrackInfoFinishTime(timeMgr.GetReadFinishTimeWithFreezeTime());
    // A negative count means there is no star result to record, and the stored one is left alone.
    if (stars >= 0) stat->SetTrackInfoStarCount(stars);
}

// Books the win and returns how much cash it put into the piggy bank. currentStar must be set
// beforehand, and the order of the steps matters: some of them need the player's values from
// before the win and others change those values.
int GameCtrl::ApplyWinRecords() {
    auto& player = *DataMng::Instance().PlayerData;
    // A kill inside this block must not keep half a win (a life back without the level, a streak
    // step without the stars): every record changed here is written once, together, at its end.
    Orvane::Data::StorageHelp::SaveBatch together;

    LevelCompletedEventParams completed;
    completed.completedLevel = PlayingLevel;
    // Time on the level clock alone; the statistics use a finish time that has the frozen seconds
    // added.
    completed.ConsumingTime = timeMgr.GetRealFinishTime();
    completed.CurLevelData = curLevelData;
    // The streak and the difficulty manager see the level before it is raised.
    SendEvent("LevelCompleted", &completed);

    RecordAttemptStats(currentStar);
    player.levelClearGiveBackLife();
    LevelSuccTrackEvent succ;
    // Read after the life has been given back, so the event reports the life count with which the
    // player leaves the level; -1 stands for unlimited life.
    succ.FinishEnergy = isUnlimitedLife ? -1 : player.getCurrentLife();
    succ.Trigger();

    const bool bankBought = player.hasGotPiggyBank;
    // Taken before the cash is added, so the difference returned at the end is this win's share,
    // or 0 when nothing was added.
    const int bankBefore = player.BankCash;
    // The home chest gets the old star and level counts as its starting point, so this must
    // precede addLevel and addStar. The raised counts follow later through SetChestTarget.
    if (auto h = home.lock()) h->SetChestCurrent(player.StarCount, player.Level - 1);
    player.addLevel();
    player.addStar(currentStar);
    // PlayingLevel is the level just won, not the raised player level, so the limit is tested
    // against what was actually played.
    if (!bankBought && PlayingLevel >= GameConfig::piggyBankLevelLimit && GameConfig::HasPiggyBank())
        player.addBankCash();
    // The score is only added here; finish() uploads it after the records have been written.
    if (auto l = league.lock()) l->AddLevelScore(currentStar);
    return player.BankCash - bankBefore;
}

Engine::Task<void> GameCtrl::finish() {
    Engine::Debug::Log("GameCtrl finish");
    try {
        // A freeze still running is ended first, before the clock is read for the stars and the
        // statistics.
        if (isFreezing) Thaw();
        if (auto p = pass.lock()) p->UpdateGameScoreAdd();
        // The duration includes added time, which makes the star limits more generous: 30 seconds
        // used of 60 give 2 stars, but of 60 plus 30 added they give 3.
        currentStar = StarsForTime(timeMgr.GetRealFinishTime(), timeMgr.GetRealLevelDurationWithAddons());
        int piggyCash = 0;
        {
            // The next level's difficulty record (made as the preload starts) goes with the win, so
            // that no start finds the level raised and the difficulty record of the level before.
            Orvane::Data::StorageHelp::SaveBatch together;
            piggyCash = ApplyWinRecords();
            // Preload runs LoadLevelData before its first wait, which is what brings the
            // difficulty record into this batch. A wait placed ahead of that call would let the
            // batch close without it.
            Engine::RunDetached([this] { return Preload(); }).Forget();
        }
        if (auto l = league.lock()) l->UploadLevelScore();

        isGaming = false;
        isGamingTouch = false;
        resetGameParams();
        stopToyPickingGuides();

        // This tests whether there is a count, not whether it is above zero. With 0 stars in
        // flight the congratulation and the delay still follow; without a count the whole block is
        // skipped.
        if (screen_ && screen_->StarsFlying()) {
            // Named: a lambda made into a function inside a co_await is destroyed twice by gcc 12.
            std::function<bool()> landed = [] {
                // Controller and screen are looked up at every poll, so a screen closed during the
                // wait, or a world reset, ends it instead of leaving a stale pointer in use.
                ILevelScreen* screen = GameCtrl::Instance().Screen();
                auto flying = screen ? screen->StarsFlying() : std::nullopt;
                return !flying || *flying < 1;
            };
            co_await AsyncHelp::WaitUntil(landed);
            // Checked again because the screen may have closed while the stars were flying.
            if (screen_) screen_->Congratulate();
            co_await AsyncHelp::Delay(2.0f);
        }
        // The ad is awaited so that the piggy bank and clear screens come after it, and the locked
        // pointer keeps the provider alive during that wait.
        if (auto a = ads.lock()) co_await a->ShowInterstitial(InterstitialAdFrom::LevelSucc);
        piggyBankUI(piggyCash);
    } catch (const Engine::TaskCanceled&) {
        // Cancellation is passed on so that the task ends as canceled and is not logged as an
        // error.
        throw;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("GameCtrl finish: ") + e.what());
    }
}

Engine::Task<void> GameCtrl::Preload() {
    try {
        LoadLevelData(DataMng::Instance().PlayerData->Level);
        co_await AsyncHelp::Delay(0.5f);
        if (auto* loader = ToyAssetsLoader::Instance()) {
            // The last level's assets are released before the next ones load, so the two sets need
            // not be held together.
            co_await loader->UnloadLastLevelAssets();
            co_await loader->PreLoadAssetsIfNeeded();
        }
    } catch (const Engine::TaskCanceled&) {
        throw;
    } catch (const std::exception& e) {
        // The next start reads and loads its level itself.
        Engine::Debug::LogError(std::string("GameCtrl Preload: ") + e.what());
    }
}

void GameCtrl::piggyBankUI(int piggyCash) {
    const auto& player = *DataMng::Instance().PlayerData;
    // A full bank is not offered again within a day of the last time its button was shown; a bank
    // that is not full has no such pause.
    const bool recentlyShownFull =
        player.IsBankCashFull && DateTimeUtil::CalcDiffDay(player.ShowBankBtnTime, DateTimeUtil::Now()) < 1;
    if (player.hasGotPiggyBank || PlayingLevel < GameConfig::piggyBankLevelLimit || !GameConfig::HasPiggyBank() ||
        recentlyShownFull)
        return levelClearUI();
    // Without a piggy bank (or when it does not open) the clear screen follows at once.
    auto bank = piggyBank.lock();
    // One of two routes leads to the clear screen: the bank calls back after it has opened, or the
    // direct call follows when it is missing or refuses to open.
    if (!bank || !bank->OpenPiggyBank(piggyCash, [this] { levelClearUI(); })) levelClearUI();
}

void GameCtrl::levelClearUI() {
    // Detached because the dialog's callback cannot wait for the next level to be prepared.
    auto next = [this] { Engine::RunDetached([this] { return startNextLevel(); }).Forget(); };
    auto goHome = [this] {
        Quit();
        const auto& player = *DataMng::Instance().PlayerData;
        if (auto h = home.lock()) h->SetChestTarget(player.StarCount, player.Level - 1);
        UIHelp::Open(UIName::MainUI);
    };
    // A clear screen of another class there (a placeholder) has no ways to set.
    ILevelClearDialog* ui = GameConfig::Ad::IsRVOpen::LevelClear()
                                ? OpenScreen<ILevelClearDialog>(UIName::LevelClearStarMultiUI)
                                : OpenScreen<ILevelClearDialog>(UIName::LevelClearUI);
    const bool opened = ui != nullptr;
    // The ways are the star multiplier, the next level and the way home; the first may add stars,
    // the other two leave this level.
    if (ui) ui->SetWays([this](int multiple) { addPlayerStar(multiple); }, next, goHome);
    if (screen_) screen_->PlayReset();
    // Without a clear screen the player goes on as its continue button would take them.
    if (!opened) next();
}

void GameCtrl::addPlayerStar(int extraMultiple) {
    // Zero or a negative multiple is ignored, since the formula below would otherwise take stars
    // away.
    if (extraMultiple <= 0) return;
    // The win has already added currentStar once, so only the surplus is due: 3 stars with a
    // multiple of 2 add 3 more, and a multiple of 1 adds 0.
    const int extra = (extraMultiple - 1) * currentStar;
    {
        Orvane::Data::StorageHelp::SaveBatch together;
        DataMng::Instance().PlayerData->addStar(extra);
        if (auto l = league.lock()) l->AddLevelScore(extra);
    }
    // The upload waits until the batch has closed, so the score is recorded locally before it is
    // sent.
    if (auto l = league.lock()) l->UploadLevelScore();
}

Engine::Task<void> GameCtrl::startNextLevel() {
    try {
        const auto& player = *DataMng::Instance().PlayerData;
        if (auto h = home.lock()) h->SetChestTarget(player.StarCount, player.Level - 1);
        // From this level on the player goes home between levels unless the configuration leads
        // straight on. This exit comes before the popups, so they are not shown here.
        if (player.Level >= GameConfig::LevelToMainUI && !GameConfig::IsNextLevelAfterClear()) {
            Quit();
            UIHelp::Open(UIName::MainUI);
            co_return;
        }
        if (auto p = popups.lock()) co_await p->PopUpIfNeeded(2);
        // Also set when there is no popup provider, so anyone waiting for the popups is released
        // in that case too.
        IsPopupFinish = true;
        // The level is read anew because the wait for the popups lies in between.
        if (IsHomeLevelAfterClear(DataMng::Instance().PlayerData->Level)) {
            Quit();
            UIHelp::Open(UIName::MainUI);
            co_return;
        }
        checkLevelStartUI();
    } catch (const Engine::TaskCanceled&) {
        throw;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("GameCtrl startNextLevel: ") + e.what());
    }
}
