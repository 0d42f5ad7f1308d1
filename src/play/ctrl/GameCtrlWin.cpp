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
#include "play/guide/GuideGameSelectToyEventParams.h"
#include "play/dialogs/LevelClearStarMultiUI.h"
#include "play/dialogs/LevelClearUI.h"
#include "play/dialogs/LevelStartUI.h"
#include "play/dialogs/LevelStartWithWinContinuityUI.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace {

void SendEvent(std::string_view name, BaseEventParams* params = nullptr) {
    Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(name, params);
}

/// Player levels at which the clear screen's continue goes home instead of into the next level.
bool IsHomeLevelAfterClear(int level) { return level == 15 || level == GameConfig::WinContinuity::UnlockLevel; }

} // namespace

// ---- the level-start dialog ----

Orvane::UI::BaseUI* GameCtrl::OpenLevelStartUI() {
    auto& streak = LogicMng::Instance().WinContinuityLogic;
    const bool unlocked = streak ? streak->IsUnlock() : WinContinuityLogic().IsUnlock();
    return UIHelp::Open(unlocked ? UIName::LevelStartWithWinContinuityUI : UIName::LevelStartUI);
}

void GameCtrl::checkLevelStartUI() {
    const int level = DataMng::Instance().PlayerData->Level;
    if (!HintLogic::isUnLock(static_cast<int>(ItemType::Storm)) && !IsLevelHardOrExtreme(level)) {
        startPuzzle();
        return;
    }
    Orvane::UI::BaseUI* opened = OpenLevelStartUI();
    auto* ui = dynamic_cast<LevelStartUI*>(opened);
    if (!ui) {
        // No dialog to choose boosters in (a placeholder): the level starts as it would without one.
        if (opened) opened->Close().Forget();
        startPuzzle();
        return;
    }
    ui->startGame = [this] { startPuzzle(); };
    ui->closeAction = [this] {
        Quit();
        UIHelp::Open(UIName::MainUI);
    };
}

// ---- in-level services ----

std::vector<ToyDataPtr> GameCtrl::AddWinContinuityToys() {
    std::vector<ToyDataPtr> list;
    auto& streak = LogicMng::Instance().WinContinuityLogic;
    if (!streak || !streak->IsUnlock()) return list;
    const int lightnings = streak->GetCurWCLevel_LightningRewardCount();
    for (int i = 0; i < lightnings; ++i)
        list.push_back(CreateSpecialToy(SpecialItemType::Lightning, static_cast<int>(list.size())));
    const int clocks = streak->GetCurWCLevel_ClockRewardCount();
    for (int i = 0; i < clocks; ++i)
        list.push_back(CreateSpecialToy(SpecialItemType::Clock, static_cast<int>(list.size())));
    return list;
}

void GameCtrl::selectToy(const ToyDataPtr& toyData) {
    if (!services.GuideIsGuidingByType) return;
    for (GuideType type : {GuideType::SelectToy, GuideType::Lightning, GuideType::Clock, GuideType::PassItem}) {
        if (!services.GuideIsGuidingByType(type)) continue;
        GuideGameSelectToyEventParams picked;
        picked.toyData = toyData;
        SendEvent("GuideGameSelectToy", &picked);
        return;
    }
}

void GameCtrl::resetOutlineHint() {
    if (services.GameUIResetOutlineHint) services.GameUIResetOutlineHint();
}

bool GameCtrl::IsTargetViewMoving() { return services.GameUIIsTargetViewMoving && services.GameUIIsTargetViewMoving(); }

bool GameCtrl::checkRewardForLevel() const {
    const auto& player = *DataMng::Instance().PlayerData;
    return player.Level - player.ChapterGotLevel > GameConfig::rewardForEveryLevels;
}

bool GameCtrl::checkRewardForStar() const {
    auto table = GameTable::GetTable<StarChestTable>();
    if (!table) return false;
    const auto& rows = table->GetAllElement();
    if (rows.empty()) return false;
    const auto& player = *DataMng::Instance().PlayerData;
    const int at = std::clamp(player.StarRewardGotLevel, 0, static_cast<int>(rows.size()) - 1);
    return player.checkStar(rows[static_cast<size_t>(at)]->ProgressLimit);
}

void GameCtrl::GM_RefreshAllToysScale(float scaleMultipiler) {
    if (services.GameUIRefreshAllToysScale) services.GameUIRefreshAllToysScale(scaleMultipiler);
}

// ---- the win ----

int GameCtrl::StarsForTime(int usedSeconds, float durationSeconds) {
    if (durationSeconds <= 0) return 1;
    const float ratio = static_cast<float>(usedSeconds) / durationSeconds;
    if (ratio < 0.4f) return 3;
    if (ratio < 0.7f) return 2;
    return 1;
}

void GameCtrl::RecordAttemptStats(int stars) {
    auto& stat = LogicMng::Instance().LevelStatLogic;
    if (!stat) return;
    if (MatchLogic* rules = MatchLogic::instance) {
        stat->SetTrackInfoLeftTargetNum(rules->LeftGoals());
        stat->SetTrackInfoLeftBoardNum(rules->LeftBoards());
    }
    stat->SetTrackInfoFinishTime(timeMgr.GetReadFinishTimeWithFreezeTime());
    if (stars >= 0) stat->SetTrackInfoStarCount(stars);
}

int GameCtrl::ApplyWinRecords() {
    auto& player = *DataMng::Instance().PlayerData;
    // A kill inside this block must not keep half a win (a life back without the level, a streak
    // step without the stars): every record changed here is written once, together, at its end.
    Orvane::Data::StorageHelp::SaveBatch together;

    LevelCompletedEventParams completed;
    completed.completedLevel = PlayingLevel;
    completed.ConsumingTime = timeMgr.GetRealFinishTime();
    completed.CurLevelData = curLevelData;
    // The streak and the difficulty manager see the level before it is raised.
    SendEvent("LevelCompleted", &completed);

    RecordAttemptStats(currentStar);
    player.levelClearGiveBackLife();
    LevelSuccTrackEvent succ;
    succ.FinishEnergy = isUnlimitedLife ? -1 : player.getCurrentLife();
    succ.Trigger();

    const bool bankBought = player.hasGotPiggyBank;
    const int bankBefore = player.BankCash;
    if (services.SetHomeChestCurrent) services.SetHomeChestCurrent(player.StarCount, player.Level - 1);
    player.addLevel();
    player.addStar(currentStar);
    if (!bankBought && PlayingLevel >= GameConfig::piggyBankLevelLimit && GameConfig::HasPiggyBank())
        player.addBankCash();
    if (services.RankAddGameScoreLocal) services.RankAddGameScoreLocal(currentStar);
    return player.BankCash - bankBefore;
}

Engine::Task<void> GameCtrl::finish() {
    Engine::Debug::Log("GameCtrl finish");
    try {
        if (isFreezing) Thaw();
        if (services.GoldenPassUpdateGameScoreAdd) services.GoldenPassUpdateGameScoreAdd();
        currentStar = StarsForTime(timeMgr.GetRealFinishTime(), timeMgr.GetRealLevelDurationWithAddons());
        const int piggyCash = ApplyWinRecords();
        Engine::RunDetached([this] { return Preload(); }).Forget();
        if (services.RankUploadScore) services.RankUploadScore();

        isGaming = false;
        isGamingTouch = false;
        resetGameParams();

        if (services.GameUIStarsFlying && services.GameUIStarsFlying()) {
            // Named: a lambda made into a function inside a co_await is destroyed twice by gcc 12.
            std::function<bool()> landed = [] {
                auto flying = services.GameUIStarsFlying ? services.GameUIStarsFlying() : std::nullopt;
                return !flying || *flying < 1;
            };
            co_await AsyncHelp::WaitUntil(landed);
            if (services.GameUICongratulate) services.GameUICongratulate();
            co_await AsyncHelp::Delay(2.0f);
        }
        if (services.ShowInterstitial) co_await services.ShowInterstitial(InterstitialAdFrom::LevelSucc);
        piggyBankUI(piggyCash);
    } catch (const Engine::TaskCanceled&) {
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
    const bool recentlyShownFull =
        player.IsBankCashFull && DateTimeUtil::CalcDiffDay(player.ShowBankBtnTime, DateTimeUtil::Now()) < 1;
    if (player.hasGotPiggyBank || PlayingLevel < GameConfig::piggyBankLevelLimit || !GameConfig::HasPiggyBank() ||
        recentlyShownFull || !services.OpenPiggyBank || !services.OpenPiggyBank(piggyCash, [this] { levelClearUI(); }))
        levelClearUI();
}

void GameCtrl::levelClearUI() {
    auto next = [this] { Engine::RunDetached([this] { return startNextLevel(); }).Forget(); };
    auto home = [this] {
        Quit();
        const auto& player = *DataMng::Instance().PlayerData;
        if (services.SetHomeChestTarget) services.SetHomeChestTarget(player.StarCount, player.Level - 1);
        UIHelp::Open(UIName::MainUI);
    };
    bool opened = false;
    if (GameConfig::Ad::IsRVOpen::LevelClear()) {
        if (auto* ui = OpenScreen<LevelClearStarMultiUI>(UIName::LevelClearStarMultiUI)) {
            ui->rvAction = [this](int multiple) { addPlayerStar(multiple); };
            ui->continueAction = next;
            ui->closeAction = home;
            opened = true;
        }
    } else if (auto* ui = OpenScreen<LevelClearUI>(UIName::LevelClearUI)) {
        ui->continueAction = next;
        ui->closeAction = home;
        opened = true;
    }
    if (services.GameUIReset) services.GameUIReset();
    // Without a clear screen the player goes on as its continue button would take them.
    if (!opened) next();
}

void GameCtrl::addPlayerStar(int extraMultiple) {
    if (extraMultiple <= 0) return;
    const int extra = (extraMultiple - 1) * currentStar;
    {
        Orvane::Data::StorageHelp::SaveBatch together;
        DataMng::Instance().PlayerData->addStar(extra);
        if (services.RankAddGameScoreLocal) services.RankAddGameScoreLocal(extra);
    }
    if (services.RankUploadScore) services.RankUploadScore();
}

Engine::Task<void> GameCtrl::startNextLevel() {
    try {
        const auto& player = *DataMng::Instance().PlayerData;
        if (services.SetHomeChestTarget) services.SetHomeChestTarget(player.StarCount, player.Level - 1);
        if (player.Level >= GameConfig::LevelToMainUI && !GameConfig::IsNextLevelAfterClear()) {
            Quit();
            UIHelp::Open(UIName::MainUI);
            co_return;
        }
        if (services.PopUpIfNeeded) co_await services.PopUpIfNeeded(2);
        IsPopupFinish = true;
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
