// The level controller.
#include "play/ctrl/GameCtrl.h"
#include "play/ctrl/ILevelScreen.h"
#include "play/ctrl/LevelServices.h"

#include <string>

#include "board/HintLogic.h"
#include "core/event/YarvEventManager.h"
#include "core/storage/SecurityUtil.h"
#include "core/time/DateTimeUtil.h"
#include "core/track/LevelTrackEvents.h"
#include "core/track/TrackHelper.h"
#include "core/util/AudioMng.h"
#include "data/records/DataMng.h"
#include "data/records/LevelStatLogic.h"
#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "levels/LevelAdjustmentLogic.h"
#include "levels/LoopLevelLogic.h"
#include "levels/ToyAssetsLoader.h"
#include "levels/ToyItems.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace {

constexpr const char* kStartFailedNotice = "This level could not be loaded. Please try again later.";

void SendEvent(std::string_view name, BaseEventParams* params = nullptr) {
    Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(name, params);
}

/// The logic owner's difficulty manager; one made and initialised on demand where no start-up ran.
LevelAdjustmentLogic& Adjust() {
    // Bound by reference, so a manager made here is stored with the logic owner and the next
    // caller gets the same one.
    auto& logic = LogicMng::Instance().LevelAdjustmentLogic;
    if (!logic) logic = std::make_shared<LevelAdjustmentLogic>();
    // Tested apart from the null check: a manager that exists but has no scheme yet is initialised
    // here too.
    if (!logic->currentSchame) logic->Init();
    return *logic;
}

} // namespace

GameCtrl::GameCtrl() {
    // Reached through Instance at each read: the controller is replaced when the world is reset.
    TrackHelper::SetRunningLevelSource({
        .PlayingLevel = [] { return GameCtrl::Instance().PlayingLevel; },
        .Fingerprint = [] { return GameCtrl::Instance().calcMd5(); },
    });
}

std::string GameCtrl::calcMd5() const { return SecurityUtil::CalcMD5(std::to_string(PlayingLevel)); }

// Does not touch curLevelData, timerStarted_ or the two revive counts; BeginLevel and
// initGameParams set those at each start. currentCombo is 0 here and becomes 1 once a level is set
// up.
void GameCtrl::Init() {
    PlayingLevel = 0;
    isGaming = false;
    currentStar = 0;
    currentCombo = 0;
    comboQueue.clear();
    isGamingTouch = false;
    stormOnLevelStart = isUnlimitedLife = extraTime = isFreezing = false;
    failType = FAIL_TYPE::NONE;
    failCount = 0;
    isPause = false;
    IsPopupFinish = false;
    goldenPassScore = 0;
    timeMgr.Init();
}

// The order of the tests matters. timerStarted_ keeps its value after a level ends, so isGaming is
// asked first; and BeginLevel sets isPause before the clock has ever run, so without the second
// test a level still being set up would read "Paused".
std::string GameCtrl::StateName() const {
    if (!isGaming) return "Idle";
    if (!timerStarted_) return "Starting";
    return isPause ? "Paused" : "Running";
}

void GameCtrl::startPuzzle() {
    if (auto p = pass.lock()) p->InitActivityInfo();
    // Detached: the button that asked for the start closes while the level is set up.
    Engine::RunDetached([&] { return startPuzzleByLevel(DataMng::Instance().PlayerData->Level); }).Forget();
}

bool GameCtrl::processExceedLastLevel(int levelId) {
    // MaxLevel itself is still an ordinary level; the check for loop levels begins with the one
    // after it.
    if (levelId <= GameConfig::LevelAdjustment::MaxLevel) return false;
    auto& loop = LogicMng::Instance().LoopLevelLogic;
    // Without a logic owner's LoopLevelLogic a temporary one answers, so the check does not depend
    // on start-up having run.
    if (loop ? loop->checkLoopLevelUnlock() : LoopLevelLogic().checkLoopLevelUnlock()) return false;
    // Reached from a clear screen too: the won level's screen must not stay under the home screen.
    if (!isGaming) Quit();
    UIHelp::Open(UIName::MainUI);
    UIHelp::Prompt("You have completed all levels. New levels are coming soon!", "NOTICE", nullptr, "OK");
    return true;
}

bool GameCtrl::checkDelPlayLife(int count) {
    auto& player = *DataMng::Instance().PlayerData;
    if (!player.checkLife(count)) return false;
    player.delLife(1);
    return true;
}

// Folds three kinds of failure into one text: an exception while loading, no data, and a complaint
// from CheckBounds. An empty text means the level can be played. FailStart is told that no life
// was taken, because BeginLevel calls this before it takes one.
std::optional<LevelData> GameCtrl::ReadStartLevel(int level) {
    std::optional<LevelData> data;
    std::string why;
    try {
        data = LoadLevelData(level);
        if (!data) why = "no level file";
        else why = data->CheckBounds();
    } catch (const std::exception& e) {
        why = e.what();
    }
    if (why.empty()) return data;
    FailStart("level " + std::to_string(level) + ": " + why, false);
    return std::nullopt;
}

Engine::Task<void> GameCtrl::startPuzzleByLevel(int level) {
    if (processExceedLastLevel(level)) co_return;
    // Drops a second start while one is under way. This works because BeginLevel raises isGaming
    // before its first co_await, so no other start can slip in between the check and the flag.
    if (isGaming) co_return;
    co_await BeginLevel(level, false);
}

// Goes past the isGaming check of startPuzzleByLevel on purpose: after quitOrRetry the flag is
// still set when the player chooses to retry, and that check would refuse the attempt.
Engine::Task<void> GameCtrl::restartGame() { co_await BeginLevel(PlayingLevel, true); }

Engine::Task<void> GameCtrl::BeginLevel(int level, bool retry) {
    auto& player = *DataMng::Instance().PlayerData;
    // The count before the charge. It serves twice: to see whether a life was really taken, and as
    // the starting energy in the tracking event.
    const int lives = player.getCurrentLife();
    // Read the level before the life is taken: a level that cannot be played costs nothing.
    if (!player.checkLife(1)) co_return;
    std::optional<LevelData> data = ReadStartLevel(level);
    if (!data) co_return;
    if (!checkDelPlayLife(1)) co_return;
    // Compares counts instead of trusting the call's result, which is also true when unlimited
    // lives let the player in. From 5 to 4 gives true, and a failed start returns the life; from 5
    // to 5 gives false, and a failed start must not hand out an extra one.
    const bool lifeTaken = player.getCurrentLife() < lives;
    // Kept beyond this coroutine for StartFailed, which the in-level screen may call later.
    startLifeTaken_ = lifeTaken;

    // From here until gameTimerStart the state is "Starting": in a level, clock stopped.
    // IsPopupFinish must be lowered before the screen opens or restarts, since the screen waits
    // for it before spawning toys, and PlayingLevel must be set before initGameParams, which hands
    // it to the clock.
    isGaming = true;
    isPause = true;
    IsPopupFinish = false;
    timerStarted_ = false;
    PlayingLevel = level;
    initGameParams(std::move(data));
    co_await RunLevelStart(lives, lifeTaken, retry);
}

// Success leaves through the co_return inside the try block, so the FailStart at the end is
// reached only after a caught exception. The message is carried out of the handler in `failure`.
Engine::Task<void> GameCtrl::RunLevelStart(int lives, bool lifeTaken, bool retry) {
    std::string failure;
    try {
        if (auto* loader = ToyAssetsLoader::Instance()) co_await loader->UnloadLastLevelAssets();
        TrackHelper::StartLevel(LevelKind::Regular);
        // A first start needs the screen, so failing to open it fails the start and returns the
        // life. A retry reuses the screen that is already open, and goes on without the restart
        // call if none is attached.
        if (!retry) {
            if (!UIHelp::Open(UIName::GameUI)) throw std::runtime_error("the in-level screen did not open");
        } else if (screen_) {
            screen_->RestartGame();
        }
        // No popup queue: no popups.
        if (auto p = popups.lock()) co_await p->PopUpIfNeeded(1);
        IsPopupFinish = true;

        LevelStartTrackEvent start;
        // -1 marks unlimited lives. Otherwise this is the count before the charge: a player who
        // starts with 5 lives is reported with 5, not 4.
        start.StartEnergy = isUnlimitedLife ? -1 : lives;
        start.Trigger();
        if (auto& stat = LogicMng::Instance().LevelStatLogic; stat && curLevelData) {
            stat->SetTrackInfoTargetNumRequire(curLevelData->GetGoalsCount());
            stat->SetTrackInfoBoardNumRequire(curLevelData->GetBoardsCount());
            stat->SetTrackInfoStartTime(static_cast<int>(timeMgr.GetRealLevelDuration()));
            stat->SetTrackInfoStartFailCount(DataMng::Instance().RecordData->FailCount);
        }

        // A booster chosen for coins is only played when it was really paid for.
        if (extraTime) {
            // initGameParams has already added the booster's time to the clock. If nothing could
            // be spent, the same amount is taken off again, so the net change is zero. The two
            // calls must keep using the same constant.
            if (UsePreLevelItem(ItemType::UnlimitedAddtime, ItemType::AddTime)) {
                SendEvent("UseItem");
            } else {
                extraTime = false;
                timeMgr.AddExtraTime(-GameConfig::ItemAddTime, false);
            }
        }
        if (stormOnLevelStart) {
            // The controller has granted nothing in advance for the storm, so clearing the flag is
            // enough when the spend fails.
            if (UsePreLevelItem(ItemType::UnlimitedStorm, ItemType::Storm)) SendEvent("UseItem");
            else stormOnLevelStart = false;
        }
        co_return;
    } catch (const Engine::TaskCanceled&) {
        // Cancellation is passed on and not treated as a failed start: no life is returned and no
        // notice is shown here.
        throw;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    FailStart("level " + std::to_string(PlayingLevel) + ": " + failure, lifeTaken);
}

bool GameCtrl::UsePreLevelItem(ItemType unlimited, ItemType stock) {
    auto& hint = HintLogic::Instance();
    // Unlimited use is tried first, so the player's stock is left alone while it lasts.
    if (hint.ItemCanUseUnlimited(static_cast<int>(unlimited))) {
        hint.UseUnlimitedItem(static_cast<int>(unlimited));
        return true;
    }
    return HintLogic::UseItem(static_cast<int>(stock));
}

void GameCtrl::FailStart(const std::string& why, bool lifeTaken) {
    Engine::Debug::LogError("GameCtrl level start failed: " + why);
    if (lifeTaken) DataMng::Instance().PlayerData->addLife(1);
    // Runs before Quit, because Quit closes the in-level screen and ClearBoard needs it still
    // attached. It also drops the boosters chosen for this start.
    resetGameParams();
    Quit();
    IsPopupFinish = false;
    UIHelp::Open(UIName::MainUI);
    UIHelp::Prompt(kStartFailedNotice, "NOTICE", nullptr, "OK");
}

void GameCtrl::StartFailed(const std::string& why) {
    // Quit clears isGaming, so a second report about the same attempt ends here and cannot return
    // the life twice.
    if (!isGaming) return;
    FailStart("level " + std::to_string(PlayingLevel) + ": " + why, startLifeTaken_);
}

void GameCtrl::initGameParams() { initGameParams(LoadLevelData(PlayingLevel)); }

void GameCtrl::initGameParams(std::optional<LevelData> data) {
    curLevelData = std::move(data);
    // The clock is set up for the level before any booster time is added to it further down.
    timeMgr.OnLevelStart(PlayingLevel);
    // Every attempt, retries included, begins its continue offers again at the first price.
    timeOutReviveCount = spaceOutReviveCount = 0;
    // Read once per attempt. The start and loss events use this flag, so an unlimited period that
    // runs out during play does not change what the loss reports.
    isUnlimitedLife = DataMng::Instance().PlayerData->isUnlimitedLifeTime();
    HintLogic::Instance().OnGameStart();
    if (auto p = pass.lock()) p->InitGame();
    if (extraTime) timeMgr.AddExtraTime(GameConfig::ItemAddTime, false);
    currentStar = 0;
    currentCombo = 1;
    comboQueue.clear();
    if (auto a = ads.lock()) a->SetMatchShowInterstitialTime(0);
}

std::optional<LevelData> GameCtrl::LoadLevelData(int lev) { return Adjust().LoadLevel(lev); }

std::optional<LevelData> GameCtrl::GetCurLevelData() { return Adjust().GetCurLevelData(); }

std::string GameCtrl::GetLevelDiffuclty(int level) {
    // Reads the "normal" set directly and does not ask the difficulty manager, so the badge can be
    // looked up for any level number. A level without data gives an empty badge, which counts as
    // neither hard nor extreme.
    auto data = LevelData::Load("normal", level);
    return data ? data->badge : std::string();
}

bool GameCtrl::IsLevelHardOrExtreme(int level) {
    auto badge = GetLevelDiffuclty(level);
    return badge == "hard" || badge == "extreme";
}

int GameCtrl::GetCurLevelHardOrExtreme() const {
    // Answers from the stored adjustment record, not from this controller's curLevelData.
    const auto& record = *DataMng::Instance().LevelAdjustData;
    if (!record.CurLevelData) return 0;
    if (record.CurLevelData->badge == "hard") return 1;
    if (record.CurLevelData->badge == "extreme") return 2;
    return 0;
}

void GameCtrl::gameTimerStart() {
    // Moves StateName out of "Starting". Pausing and resuming later leave this flag as it is.
    timerStarted_ = true;
    isGamingTouch = true;
    isPause = false;
    timeMgr.OnTimerStart();
}

void GameCtrl::gameTimerPause() {
    Engine::Debug::Log("GameCtrl gameTimerPause");
    if (!isFreezing) isGamingTouch = false;
    isPause = true;
}

void GameCtrl::gameTimerResume() {
    Engine::Debug::Log("GameCtrl gameTimerResume");
    isGamingTouch = true;
    isPause = false;
}

// Leaves isGaming, PlayingLevel and curLevelData alone, so a retry after a loss still knows which
// level to load.
void GameCtrl::resetGameParams() {
    isFreezing = extraTime = stormOnLevelStart = false;
    isPause = true;
    goldenPassScore = 0;
    if (screen_) screen_->ClearBoard();
}

void GameCtrl::Quit() {
    // Lets startPuzzleByLevel accept the next level and makes lastChanceSlot, lastChanceTime and
    // StartFailed ignore late calls. No loss is counted or reported here; fail and quitOrRetry do
    // that themselves.
    isGaming = false;
    isGamingTouch = false;
    UIHelp::Close(UIName::GameUI);
    UIHelp::SetShopListType(0);
    Engine::Input::setMultiTouchEnabled(true);
}

std::vector<ToyDataPtr> GameCtrl::getLevelToysData() {
    // The seed must be set before the toys are chosen. Above MaxFiniteLevel it is the level
    // number, up to it the level's own randomSeed, and 0 without level data.
    Engine::Random::InitState(PlayingLevel > GameConfig::MaxFiniteLevel ? PlayingLevel
                                                                         : (curLevelData ? curLevelData->randomSeed : 0));
    std::vector<ToyDataPtr> list = curLevelData ? getLevelRandomToysData(*curLevelData) : std::vector<ToyDataPtr>();
    // Ends the fixed sequence, so that random draws made during play do not follow from the
    // level's seed.
    Engine::Random::InitState(DateTimeUtil::Now().Second());

    // Without a pass there are no weekly toys.
    auto p = pass.lock();
    if (p && p->IsUnlock() && !p->IsBonusFull()) {
        auto toy = ToyItems::Instance().Find(p->ItemId());
        int count = p->ItemCount();
        Engine::Debug::Log("GameCtrl weekly toy " + (toy ? toy->id : std::string("(none)")) + " x " + std::to_string(count));
        if (toy) {
            // Taken once before the loop, because the list grows inside it. With 30 level toys and
            // 3 weekly ones the new indices are 30, 31 and 32.
            const int base = static_cast<int>(list.size());
            for (int i = 0; i < count; ++i) {
                auto data = std::make_shared<ToyData>();
                data->toyItem = toy;
                data->index = base + i;
                data->isWeekly = ToyItems::IsWeeklyItem(toy.get());
                list.push_back(std::move(data));
            }
        }
    }
    return list;
}

std::vector<ToyDataPtr> GameCtrl::getLevelRandomToysData(const LevelData& levelData) {
    const ToyItems& catalogue = ToyItems::Instance();
    // Toys that goals ask for by name are excluded before the first pick, so a random goal listed
    // ahead of them is already drawn with those toys ruled out.
    std::vector<LevelItem> exclusion;
    for (const auto& goal : levelData.goals)
        if (!goal.IsRandom() && catalogue.Find(goal.id)) exclusion.push_back(goal);

    std::vector<ToyDataPtr> list;
    auto add = [&](const std::shared_ptr<const ToyItem>& toy, int count, bool isGoal) {
        for (int i = 0; i < count; ++i) {
            auto data = std::make_shared<ToyData>();
            data->toyItem = toy;
            // The size before the push, so a toy's index is its position in the list: goals of 3
            // and 6 toys get 0 to 2 and 3 to 8.
            data->index = static_cast<int>(list.size());
            data->isGoal = isGoal;
            data->isSpecial = ToyItems::IsSpecialItem(toy->id);
            list.push_back(std::move(data));
        }
    };
    for (const auto& goal : levelData.goals) {
        auto toy = catalogue.GetToyItem(goal.id, &exclusion);
        // A goal naming no catalogue toy is skipped like a board entry (the catalogue logs the miss).
        if (!toy) continue;
        add(toy, goal.count, true);
        // Uses the id of the toy that was picked, not the goal's: a random goal names no toy of
        // its own. Later goals and all board picks then exclude it.
        exclusion.push_back(LevelItem{toy->id, goal.count});
    }
    for (const auto& entry : levelData.board) {
        // Fewer than three toys cannot form a triple, so such an entry adds nothing.
        if (entry.count <= 2) continue;
        if (!entry.IsRandom() && !catalogue.Find(entry.id)) continue;
        // Only whole triples are placed: a count of 7 gives two triples, 6 toys. Each triple makes
        // its own pick, so a random entry can yield several kinds. Board picks are not added to
        // the exclusion list and may repeat.
        for (int t = 0; t < entry.count / 3; ++t) {
            auto toy = catalogue.GetToyItem(entry.id, &exclusion);
            // Ends this entry only; the next board entry is still tried.
            if (!toy) break;
            add(toy, 3, false);
        }
    }
    return list;
}

// Indices start at 0 in each call and are not joined to the level's toy list.
std::vector<ToyDataPtr> GameCtrl::AddSpecialItems(SpecialItemType type, int count) {
    std::vector<ToyDataPtr> list;
    for (int i = 0; i < count; ++i) list.push_back(CreateSpecialToy(type, i));
    return list;
}

ToyDataPtr GameCtrl::CreateSpecialToy(SpecialItemType type, int idx) {
    auto data = std::make_shared<ToyData>();
    // Every type other than Clock gets the lightning toy.
    data->toyItem = ToyItems::Instance().GetToyItem(type == SpecialItemType::Clock ? "extraTime" : "lightning", nullptr);
    data->index = idx;
    data->isSpecial = true;
    data->itemType = type;
    return data;
}

// Freeze is handled by the controller itself; the other boosters act on the board through the
// screen. Without a screen their sound and the event still happen.
void GameCtrl::applyItemEffect(ItemType type) {
    auto board = [&] {
        if (screen_) screen_->BoardItemEffect(type);
    };
    switch (type) {
    case ItemType::Shuffle:
        AudioMng::Instance().PlaySound("Shuffle", 0.02f);
        board();
        break;
    case ItemType::Hint:
        AudioMng::Instance().PlaySound("Hint", 0.02f);
        board();
        break;
    case ItemType::Freeze:
        AudioMng::Instance().PlaySound("FreezeTimeStart", 0.02f);
        freezeItemEffect(static_cast<float>(GameConfig::itemFreezeCountDown));
        break;
    case ItemType::Undo:
        AudioMng::Instance().PlaySound("Eject", 0.02f);
        board();
        break;
    default:
        break;
    }
    SendEvent("UseItem");
}

void GameCtrl::freezeItemEffect(float freezeTime) {
    // While this is set, gameTimerPause leaves taps on, so the player can go on picking toys with
    // the clock stopped.
    isFreezing = true;
    timeMgr.OnFrozen(freezeTime);
    Frozen();
}

void GameCtrl::Frozen() {
    if (screen_) screen_->ShowFrozen();
}

void GameCtrl::onFreezingCountdown() {
    if (!isFreezing) return;
    if (timeMgr.OnFreezingCountdown()) Thaw();
}

// Ends by resuming play, with taps on and the pause off. Code that ends a level during a freeze
// must therefore call this first and stop the level afterwards, as fail and quitOrRetry do; the
// other way round the level would be left running.
void GameCtrl::Thaw() {
    timeMgr.OnThaw();
    isFreezing = false;
    gameTimerResume();
    if (screen_) screen_->ShowThaw();
}

// The limit is inclusive: time left equal to GameTimeWarning already warns.
bool GameCtrl::isGameCountDownWarning() const { return GameConfig::GameTimeWarning >= timeMgr.GetGameLeftTime(); }

void GameCtrl::AddGoldenPassScore() {
    auto p = pass.lock();
    // Without a pass the score rises by 1.
    bool doubled = p && p->IsInWeeklyDoubleTime();
    goldenPassScore += doubled ? 2 : 1;
}
