// PKGameCtrl: start, settling, clock, resolution, hand-over, result, quit and booster effects.
#include "versus/PKGameCtrl.h"

#include <algorithm>
#include <cmath>

#include "board/HintLogic.h"
#include "core/event/YarvEventManager.h"
#include "core/flow/YarvTimer.h"
#include "core/time/NTPLocalTime.h"
#include "core/track/AppTrackEvents.h"
#include "core/track/TrackEventMng.h"
#include "core/track/VersusTrackEvents.h"
#include "core/util/Util.h"
#include "data/records/AvatarLogic.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "levels/ToyItems.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "shell/YarvEventName.h"
#include "versus/PKLevelReader.h"

namespace {

/// The trusted clock and the engine's timers.
class EngineDuelClock : public IPKDuelClock {
public:
    // Ticks are divided by ten million to give seconds: 25,000,000 ticks are 2.5. The duel's time
    // marks are all in this unit, so they can be subtracted directly.
    double Now() override {
        return static_cast<double>(NTPLocalTime::Instance().UtcNow().Ticks()) / 1e7;
    }
    // `CancelInterval` does not reach this timer, so a caller has to check in its callback whether
    // the duel it was set for still runs.
    void After(float seconds, std::function<void()> done) override { YarvTimer::RegisterOnceTime(seconds, std::move(done)); }
    // One interval runs at a time: starting a new one cancels the one before. The tick's float
    // argument is dropped, as the controller works out elapsed time from `Now`.
    void StartInterval(float seconds, float interval, std::function<void()> tick, std::function<void()> done) override {
        CancelInterval();
        timer = YarvTimer::RegisterIntervalTimer(seconds, interval, [tick = std::move(tick)](float) { tick(); }, std::move(done));
    }
    void CancelInterval() override {
        if (timer) timer->Cancel();
        timer.reset();
    }

private:
    std::shared_ptr<YarvTimer> timer;
};

} // namespace

void GamePlayer::Init(int avatarIndex, const std::string& nickName) {
    avatar = avatarIndex;
    nick = nickName.empty() ? "YOU" : nickName;
    addScore = 0;
}

// Without the avatar logic the player gets avatar 1 and the nick "YOU", which `Init` puts in for
// an empty name. The index is held to 1 to 30 whatever its source.
void GamePlayer::RandomInit() {
    if (LogicMng::HasInstance() && LogicMng::Instance().AvatarLogic) {
        auto& logic = *LogicMng::Instance().AvatarLogic;
        Init(logic.GetRandomAvatarIndex(), logic.GetRandomNickName());
    } else {
        Init(1, "");
    }
    avatar = std::clamp(avatar, 1, 30);
}

PKGameCtrl& PKGameCtrl::Instance() {
    if (!instance_) {
        instance_.reset(new PKGameCtrl());
        auto* self = instance_.get();
        // Both boards read the flag through this closure at the time they ask, so a change of
        // `isGamingTouch` reaches them with no further call. The captured pointer is the instance
        // that owns them.
        auto touch = [self] { return self->isGamingTouch; };
        self->selfMatchLogic.isGamingTouch = touch;
        self->otherMatchLogic.isGamingTouch = touch;
    }
    return *instance_;
}

void PKGameCtrl::ResetInstance() { instance_.reset(); }

// The hint and booster hosts and both event sources refer to this object, so they are detached
// before its members go.
PKGameCtrl::~PKGameCtrl() {
    HintDuel::Detach(this);
    DuelBoosterHost::Detach(this);
    UnregisterEvents();
}

// The `HasInstance` tests keep teardown from creating a bus just to remove listeners from it. Each
// handle is rebuilt from the same object and method as in `RegisterEvents`, so the two lists must
// be kept alike.
void PKGameCtrl::UnregisterEvents() {
    using Orvane::EventManager::YarvEventHandle;
    using Orvane::EventManager::YarvEventManager;
    if (YarvEventManager::HasInstance()) {
        auto& bus = YarvEventManager::Instance();
        bus.UnRegisterEventMessage(::YarvEventName::InternetConnected, YarvEventHandle(this, &PKGameCtrl::OnInternetConnected));
        bus.UnRegisterEventMessage(::YarvEventName::InternetDisconnected, YarvEventHandle(this, &PKGameCtrl::OnInternetDisconnected));
    }
    using Orvane::Track::TrackEventListener;
    using Orvane::Track::TrackEventMng;
    if (TrackEventMng::HasInstance()) {
        auto& track = TrackEventMng::Instance();
        track.RemoveEventListener(::TrackEventType::EnterBackground, TrackEventListener(this, &PKGameCtrl::OnBackground));
        track.RemoveEventListener(::TrackEventType::EnterForeground, TrackEventListener(this, &PKGameCtrl::OnForeground));
        track.RemoveEventListener(::TrackEventType::ApplicationQuit, TrackEventListener(this, &PKGameCtrl::OnApplicationQuit));
    }
}

void PKGameCtrl::RegisterEvents() {
    // Removing first keeps one registration when the start sequence reruns without a clear.
    UnregisterEvents();
    using Orvane::EventManager::YarvEventHandle;
    using Orvane::EventManager::YarvEventManager;
    auto& bus = YarvEventManager::Instance();
    bus.RegisterEventMessage(::YarvEventName::InternetConnected, YarvEventHandle(this, &PKGameCtrl::OnInternetConnected));
    bus.RegisterEventMessage(::YarvEventName::InternetDisconnected, YarvEventHandle(this, &PKGameCtrl::OnInternetDisconnected));
    using Orvane::Track::TrackEventListener;
    using Orvane::Track::TrackEventMng;
    auto& track = TrackEventMng::Instance();
    track.AddEventListener(::TrackEventType::EnterBackground, TrackEventListener(this, &PKGameCtrl::OnBackground));
    track.AddEventListener(::TrackEventType::EnterForeground, TrackEventListener(this, &PKGameCtrl::OnForeground));
    track.AddEventListener(::TrackEventType::ApplicationQuit, TrackEventListener(this, &PKGameCtrl::OnApplicationQuit));
}

// Falls back to a plain `IPKDuelScreen` when none was set, so the rules can call the screen
// without a null check. `Clock` does the same with the engine's timers.
IPKDuelScreen& PKGameCtrl::Screen() {
    if (!screen) screen = std::make_shared<IPKDuelScreen>();
    return *screen;
}

IPKDuelClock& PKGameCtrl::Clock() {
    if (!clock) clock = std::make_shared<EngineDuelClock>();
    return *clock;
}

double PKGameCtrl::Now() { return Clock().Now(); }

std::shared_ptr<IPKDuelClock> PKGameCtrl::SharedClock() {
    // Called for its effect: it creates the default clock when there is none, so the returned
    // pointer is never null.
    Clock();
    return clock;
}

// Leaves the two results, the toy list and the recording alone: `StartPKGame` sets those itself,
// and the result can still be read after `Quit`. With the level gone, `GetDuration` falls back to
// the configured length.
void PKGameCtrl::ResetState() {
    curLevelData.reset();
    isGaming = isPreparing = isGamingTouch = isWaitingRobot = false;
    canRevive = isDisconnected = isBackGround = isPlayingReadyAnim = false;
    reviveCount = 0;
    disconnectedTime.reset();
    enterBackgroundTime.reset();
    gameStartTime.reset();
    gameEndTime.reset();
    playReadyAnimStartTime.reset();
    hintNum = shuffleNum = undoNum = 0;
    levelResultSent = false;
}

// Turns the level's entries into toys, in whole triples of one item so that the boards can be
// cleared. A count of 7 gives 7 / 3 = 2 triples, so 6 toys; the remainder is dropped, and a count
// below 3 gives none.
std::vector<ToyDataPtr> PKGameCtrl::BuildToys(const LevelData& level, int levelId,
                                              const std::function<bool(const std::string&)>& hasTemplate) {
    std::vector<ToyDataPtr> toys;
    auto& items = ToyItems::Instance();
    std::vector<LevelItem> exclude;
    int next = 0;
    for (const auto& entry : level.board) {
        // "?" and ids starting with "!" pass without a lookup because `GetToyItem` resolves them
        // to an item below; another id must be a known one.
        bool usable = entry.id == "?" || (!entry.id.empty() && entry.id[0] == '!') || items.Find(entry.id);
        if (!usable || entry.count < 3) continue;
        for (int t = 0; t < entry.count / 3; ++t) {
            auto item = items.GetToyItem(entry.id, &exclude);
            if (!item) continue;
            LevelItem drawn;
            drawn.id = item->id;
            drawn.count = 3;
            // Every drawn item joins the list handed to the later draws, across entries as well as
            // within one.
            exclude.push_back(drawn);
            for (int k = 0; k < 3; ++k) {
                auto data = std::make_shared<ToyData>();
                data->toyItem = item;
                // Indices are given before the filter below, so they are unique but may have gaps:
                // if the first triple is dropped, the first toy left has index 3.
                data->index = next++;
                data->isSpecial = ToyItems::IsSpecialItem(item->id);
                data->isWeekly = ToyItems::IsWeeklyItem(item.get());
                toys.push_back(std::move(data));
            }
        }
    }
    // Remembers the ids already reported, so a kind without a template gets one error line instead
    // of one per toy. The filter looks at the item, which a triple shares, so triples go or stay
    // whole.
    std::vector<std::string> missing;
    std::erase_if(toys, [&](const ToyDataPtr& toy) {
        if (toy->isWeekly || toy->isSpecial) {
            Engine::Debug::LogError("Level:" + std::to_string(levelId) + "\tItemID:" + toy->id() + "\t is " +
                                    toy->toyItem->type + " type! exclude!");
            return true;
        }
        if (hasTemplate && !hasTemplate(toy->id())) {
            // Its toys could never spawn, so neither board could be cleared.
            if (std::find(missing.begin(), missing.end(), toy->id()) == missing.end()) {
                missing.push_back(toy->id());
                Engine::Debug::LogError("Level:" + std::to_string(levelId) + "\tItemID:" + toy->id() +
                                        "\t has no toy template! exclude!");
            }
            return true;
        }
        return false;
    });
    return toys;
}

// Sets up a duel in a fixed order: old callbacks cut off, state cleared, level and toys read,
// screen opened, fee taken, start event sent. Without info it returns before touching the running
// duel.
void PKGameCtrl::StartPKGame(const std::optional<PKGameInfo>& info, PKGameEnterType type) {
    if (!info) {
        Engine::Debug::LogError("pk game info is null!");
        return;
    }
    // Delayed callbacks keep the serial they were made under and compare it when they run; raising
    // it turns those of the earlier duel into no-ops.
    ++serial;
    Clock().CancelInterval();
    gameInfo = *info;
    enterType = type;
    LevelID = info->LevelID;
    ResetState();
    GameRecordInfo = info->operateQueue.value_or(PKOperateQueue{});
    selfGameResult = otherGameResult = PKGameResult::None;
    isPreparing = isWaitingRobot = true;
    toyDataList.clear();
    try {
        // A recording's own level wins over `LevelID`, since its operations fit that board: level
        // text "0012" reads "Level0012".
        if (info->operateQueue && info->operateQueue->levelId && !info->operateQueue->levelId->empty())
            curLevelData = PKLevelReader::ReadLevel("Level" + *info->operateQueue->levelId);
        else
            curLevelData = PKLevelReader::ReadLevel(LevelID);
        toyDataList = BuildToys(*curLevelData, LevelID, hasTemplate);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("pk level " + std::to_string(LevelID) + " cannot be read: " + e.what());
        // A read that fails leaves the toy list empty, as it was cleared above, and the duration
        // falls back to the configured one.
        curLevelData.reset();
    }
    // The recording's cost is in milliseconds and the expected time in seconds: 45000 becomes
    // 45.0. A `Simple` duel keeps the time it was given.
    if (type != PKGameEnterType::Simple) gameInfo.expRobotPlayTime = static_cast<float>(GameRecordInfo.timeCost) / 1000.0f;

    if (LogicMng::HasInstance() && LogicMng::Instance().HintLogic) LogicMng::Instance().HintLogic->OnGameStart();
    const auto& avatar = *DataMng::Instance().AvatarData;
    player.Init(avatar.AvatarIndex, avatar.AvatarName);
    Screen().OpenGameUI();

    int fee = GameConfig::PK::EntryFee();
    // A free entry is used before coins are. `fee` ends as what was really taken, so `entryFee`
    // and the start event hold 0 after a free entry or a refused `Spend`.
    if (versusEvent && versusEvent->CanUseFreeEntryChance()) {
        versusEvent->UseFreeEntryChance();
        fee = 0;
    } else if (fee > 0) {
        if (DataMng::Instance().PlayerData->Spend(fee)) {
            PKCostEntryFeeTrackEvent record;
            record.Cash = fee;
            record.PlayingLev = LevelID;
            record.StreakLevel = versusEvent ? versusEvent->WinningStreakLevel() : 0;
            record.Trigger();
        } else {
            fee = 0;
        }
    }
    entryFee = fee;
    rankUIOpenParams = PKRankUIOpenParams{};
    PKLevelStartTrackEvent start;
    start.PlayingLev = LevelID;
    start.PKCost = fee;
    start.Trigger();
}

void PKGameCtrl::StartPlayReadyAnim() {
    isPlayingReadyAnim = true;
    playReadyAnimStartTime = Now();
}

void PKGameCtrl::initLevelData() {
    selfMatchLogic.initLevelData(toyDataList);
    otherMatchLogic.initLevelData(toyDataList);
}

// The serial guards against another duel having begun in the meantime, and `isPreparing` against
// this one having moved on by itself or been left.
void PKGameCtrl::Preparing() {
    const int duel = serial;
    Clock().After(PreparingTime, [this, duel] {
        if (duel != serial || !isPreparing) return;
        isGamingTouch = isGaming = true;
        isPreparing = false;
    });
}

void PKGameCtrl::Start2Play() {
    isGamingTouch = isGaming = true;
    isPlayingReadyAnim = false;
    // Time beyond the animation's planned length comes out of the duel. With a length of 3, a call
    // 5 seconds after the animation began gives `passed` 2: the start is set 2 seconds back and a
    // 120 second duel has 118 left.
    double passed = playReadyAnimStartTime ? Now() - *playReadyAnimStartTime - gameUIReadyAnimLength : 0.0;
    gameStartTime = Now() - passed;
    const float left = GetDuration() - static_cast<float>(passed);
    if (left <= 0) {
        // The ready animation outlasted the whole duel.
        GameTimeOver();
        return;
    }
    StartGameCountDown(left);
    // The replay gets the time already passed, so that the opponent lines up with the shifted
    // start.
    if ((enterType == PKGameEnterType::Simple || enterType == PKGameEnterType::EditorPlay) && replay)
        replay->Start(gameInfo, curLevelData ? curLevelData->GetItemsCount() : 0, static_cast<float>(passed), enterType);
    if (enterType == PKGameEnterType::Simple || enterType == PKGameEnterType::EditorRecord) {
        // The recording's level text is used when there is one; a missing or empty one is replaced
        // by the text made from `LevelID`, so the recorder never starts without a level.
        const std::string level = GameRecordInfo.levelId.value_or(OfflinePKLogic::LevelText(LevelID));
        operateRecorder.Start(level.empty() ? OfflinePKLogic::LevelText(LevelID) : level);
        if (LogicMng::HasInstance() && LogicMng::Instance().OfflinePKLogic)
            LogicMng::Instance().OfflinePKLogic->recordGameStart(operateRecorder.OperateQueue.levelId.value_or(""));
    }
    // Comes last because a lost network can only pause the duel once `isGaming` is set and the
    // clock and replay run.
    CheckInternet();
}

// Two serials guard the callbacks: `serial` for the duel and `clockSerial` for this run of the
// clock. A late tick or end of a countdown that was since stopped or replaced is ignored, even
// within the same duel.
void PKGameCtrl::StartGameCountDown(float seconds) {
    const int duel = serial;
    const int mine = ++clockSerial;
    Clock().StartInterval(
        seconds, ClockInterval,
        [this, duel, mine] {
            if (duel == serial && mine == clockSerial) OnClockTick();
        },
        [this, duel, mine] {
            if (duel == serial && mine == clockSerial) GameTimeOver();
        });
}

// Elapsed time is taken from the clock, not by counting ticks, so late or skipped ticks do not
// shift the bar. At 30 of 120 seconds it stands at 0.25; a duration of 0 shows it full.
void PKGameCtrl::OnClockTick() {
    if (!gameStartTime) return;
    const float duration = GetDuration();
    float elapsed = std::clamp(static_cast<float>(Now() - *gameStartTime), 0.0f, duration);
    Screen().SetTimeBar(duration > 0 ? elapsed / duration : 1.0f);
}

// Lowering the flags makes later wins, time-overs and hand-overs return early. `UpdatePKData` must
// therefore run before this, or the duel's score is never handed over.
void PKGameCtrl::EndPlay() {
    if (replay) replay->Stop();
    isGaming = isGamingTouch = isWaitingRobot = false;
    // No revive once play is over.
    canRevive = false;
    Screen().ShowOutOfSpacePanel(false);
    ++clockSerial;
    Clock().CancelInterval();
}

// The first win stands: once either side has won, a later report changes nothing. The score is
// handed over before `EndPlay` lowers the flags it depends on.
void PKGameCtrl::SomeBodyWin(bool isSelf) {
    if (!isGaming && !isWaitingRobot) return; // no duel in play
    if (isSelf) {
        if (otherGameResult == PKGameResult::Win || selfGameResult == PKGameResult::Win) return;
        selfGameResult = PKGameResult::Win;
        // An opponent who had already failed keeps that result; `Fail` is for one who was still
        // playing.
        if (otherGameResult == PKGameResult::None) otherGameResult = PKGameResult::Fail;
        UpdatePKData(true);
        if (LogicMng::HasInstance() && LogicMng::Instance().OfflinePKLogic)
            LogicMng::Instance().OfflinePKLogic->recordGameWin(operateRecorder.OperateQueue.levelId.value_or(""));
        if (enterType == PKGameEnterType::EditorRecord) SaveRecord(GameRecordResult::Win);
    } else {
        if (selfGameResult == PKGameResult::Win || otherGameResult == PKGameResult::Win) return;
        if (selfGameResult == PKGameResult::None) selfGameResult = PKGameResult::Fail;
        otherGameResult = PKGameResult::Win;
        UpdatePKData(false);
    }
    EndPlay();
    ShowPKGameResult();
}

// For the player this is not yet the end: touch is locked and a revive offered, while `isGaming`
// stays set so that the clock and replay go on. `Revive` or `PlayerFailed` settles it.
void PKGameCtrl::SomeBodyOutOfSpace(bool isSelf) {
    if (isSelf) {
        if (selfGameResult != PKGameResult::None) return;
        selfGameResult = PKGameResult::OutOfSpace;
        isGamingTouch = false;
        isWaitingRobot = true;
        canRevive = true;
        Screen().ShowOutOfSpacePanel(true);
        return;
    }
    if (otherGameResult != PKGameResult::None) return;
    // A full row does not finish an opponent whose recording still has operations to play.
    if (replay && replay->HasOperationsLeft()) return; // the replay goes on
    RobotFailed();
}

// The duel ends here only when the player has failed too and the revive offer is gone. While the
// offer stands, `PlayerFailed` picks up this result later; a player still in play goes on alone.
void PKGameCtrl::RobotFailed() {
    if (otherGameResult == PKGameResult::Win) return;
    otherGameResult = PKGameResult::OutOfSpace;
    if (replay) replay->Stop();
    Screen().OpponentFailed(selfGameResult == PKGameResult::None);
    if (selfGameResult != PKGameResult::None && !canRevive) {
        EndPlay();
        ShowPKGameResult();
    }
}

PKGameResult PKGameCtrl::RecordResult(GameRecordResult result) {
    switch (result) {
    case GameRecordResult::Win:
    case GameRecordResult::WinWithItem: return PKGameResult::Win;
    case GameRecordResult::Timeout: return PKGameResult::OutOfTime;
    case GameRecordResult::OutOfSpace: return PKGameResult::OutOfSpace;
    // Other recorded results give `None`, which `GameTimeOver` then turns into `OutOfTime`.
    default: return PKGameResult::None;
    }
}

void PKGameCtrl::GameTimeOver() {
    // A player who gave up and watches has `gameEndTime` set but `isGaming` still up, so the time
    // can still run out for that duel. One whose play has ended is turned away.
    if ((gameEndTime && !isGaming) || (!isGaming && !isWaitingRobot)) return; // already over or left
    Screen().SetTimeBar(1);
    // A recording due to finish within the duration settles the opponent by its stored result,
    // even if the replay has not reported it. With a duration of 120 and a recorded 95, a stored
    // win makes the player fail.
    if (GetDuration() > gameInfo.expRobotPlayTime && gameInfo.operateQueue && otherGameResult != PKGameResult::Win)
        otherGameResult = RecordResult(GameRecordInfo.gameResult);
    if (otherGameResult == PKGameResult::Win) {
        if (selfGameResult != PKGameResult::Win) selfGameResult = PKGameResult::Fail;
        UpdatePKData(false);
    } else if (otherGameResult == PKGameResult::None) {
        otherGameResult = PKGameResult::OutOfTime;
    }
    // `UpdatePKData` may be reached here for a loss that giving up already handed over; its
    // `gameEndTime` check makes the second call do nothing.
    if (selfGameResult == PKGameResult::OutOfSpace) {
        UpdatePKData(false);
        if (enterType == PKGameEnterType::EditorRecord) SaveRecord(GameRecordResult::OutOfSpace);
    } else if (selfGameResult == PKGameResult::None) {
        selfGameResult = PKGameResult::OutOfTime;
        UpdatePKData(false);
        if (enterType == PKGameEnterType::EditorRecord) SaveRecord(GameRecordResult::Timeout);
    }
    EndPlay();
    ShowPKGameResult();
}

// `gameEndTime` doubles as the mark that the duel was handed over, so the score is updated once
// per duel whichever path gets here first. It also fixes the end that `GetDurationConsume`
// measures to.
void PKGameCtrl::UpdatePKData(bool win) {
    if (gameEndTime) return;
    // A duel already left was handed over on the way out.
    if (!isGaming && !isWaitingRobot) {
        Engine::Debug::LogWarning("PKGameCtrl: no duel in play to hand over");
        return;
    }
    if (versusEvent) versusEvent->UpdateGameScore(win, rankUIOpenParams);
    gameEndTime = Now();
}

void PKGameCtrl::SaveRecord(GameRecordResult result) { Engine::Debug::Log(operateRecorder.Save(result)); }

// Sends one result event per duel. `ResetState` lowers the flag again, so the paths that leave
// must call this before `QuitGame`.
void PKGameCtrl::TriggerLevelResult() {
    if (levelResultSent) return;
    levelResultSent = true;
    PKLevelResultTrackEvent record;
    record.PlayingLev = LevelID;
    record.Trigger();
}

void PKGameCtrl::ShowPKGameResult() {
    // Covers a caller that has not ended play itself; otherwise the flags are already down.
    if (isGaming || isGamingTouch || isWaitingRobot) EndPlay();
    TriggerLevelResult();
    ++clockSerial;
    Clock().CancelInterval();
    Screen().CancelKeepPlayingTimer();
    Screen().ShowResult();
}

// Does not hand over a score: a caller leaving an undecided duel must call `UpdatePKData` first,
// because `Quit` clears the flags and `gameEndTime` it relies on.
void PKGameCtrl::QuitGame() {
    isWaitingRobot = false;
    ++clockSerial;
    Clock().CancelInterval();
    if (replay) replay->Stop();
    Quit();
}

// Raises the serial before clearing, so pending callbacks of this duel find a mismatch. The joined
// flag is asked for only while the event is active, and is false otherwise.
void PKGameCtrl::Quit() {
    ++serial; // nothing of the left duel runs on
    ResetState();
    selfMatchLogic.ClearToys();
    otherMatchLogic.ClearToys();
    Clock().CancelInterval();
    const bool active = versusEvent && versusEvent->isActive(-1);
    Screen().LeaveToHome(active, active && versusEvent->HasJoinedRank());
}

void PKGameCtrl::ShowQuitEnsureMessagebox() {
    if (selfGameResult == PKGameResult::OutOfSpace && !canRevive) {
        // Given up and watching: the loss was handed over already.
        TriggerLevelResult();
        QuitGame();
        return;
    }
    const int duel = serial;
    // The box is given twice the entry fee: 200 for a fee of 100. On confirming, the loss and the
    // result event go out before `QuitGame` resets what they read.
    const bool opened = Screen().OpenQuitBox(2 * GameConfig::PK::EntryFee(), [this, duel] {
        if (duel != serial) return; // a box of an earlier duel
        UpdatePKData(false);
        TriggerLevelResult();
        QuitGame();
    });
    if (!opened) Engine::Debug::LogError("PKQuitMsgBoxUI open failed!!");
}

bool PKGameCtrl::Revive() {
    if (!canRevive) return false;
    // Once play ended or the loss was handed over, the coins would pay for a duel already lost.
    if (!isGaming || gameEndTime) {
        Engine::Debug::LogWarning("PKGameCtrl: no revive once the duel is decided");
        return false;
    }
    // The payment is the last check, so coins are taken only when the revive goes ahead. If it is
    // refused, `canRevive` stays set and the player can try again.
    if (!DataMng::Instance().PlayerData->Spend(GameConfig::PK::ReviveCost)) return false;
    canRevive = false;
    isGaming = isGamingTouch = true;
    ++reviveCount;
    selfGameResult = PKGameResult::None;
    // The revive is recorded with the kinds of the toys that were moved; when none moved, nothing
    // is added to the recording.
    auto moved = selfMatchLogic.findToyMatch(selfMatchLogic.FindIdxsForRevive(), 1);
    if (moved && !moved->empty()) {
        std::vector<std::string> kinds;
        for (int index : *moved)
            if (auto toy = selfMatchLogic.Find(index)) kinds.push_back(toy->id());
        operateRecorder.AddOperate(EPKOprate::Revive, PKOperateRecorder::RevivePayload(kinds));
    }
    PKReviveTrackEvent record;
    record.ReviveCount = reviveCount;
    try {
        // The level text "0012" gives 12; empty, non-numeric or out-of-range text makes `stoi`
        // throw, and `LevelID` is used instead.
        record.LevelID = std::stoi(GameRecordInfo.levelId.value_or(std::to_string(LevelID)));
    } catch (const std::exception&) {
        record.LevelID = LevelID;
    }
    record.Trigger();
    return true;
}

// Giving up: the loss is handed over before the animation, so leaving while it plays cannot change
// the outcome. With `canRevive` down, an opponent failing from here on ends the duel in
// `RobotFailed`.
Engine::Task<void> PKGameCtrl::PlayerFailed() {
    if (selfGameResult != PKGameResult::OutOfSpace || !canRevive || !isGaming) co_return;
    const int duel = serial;
    std::weak_ptr<int> alive = alive_;
    if (enterType == PKGameEnterType::EditorRecord) SaveRecord(GameRecordResult::OutOfSpace);
    UpdatePKData(false);
    canRevive = false;
    co_await Screen().PlaySelfFailed();
    // The duel may have ended (or another begun) while the animation played.
    if (alive.expired() || duel != serial || !isGaming) co_return;
    // The opponent had failed while the revive was still on offer, so `RobotFailed` left the end
    // of the duel to this point.
    if (otherGameResult != PKGameResult::None) {
        EndPlay();
        ShowPKGameResult();
        co_return;
    }
    ShowFailedMessagebox();
}

// Exit hands over no score, as `PlayerFailed` did so already. Both actions ignore a duel that
// ended or was replaced while the box was open.
void PKGameCtrl::ShowFailedMessagebox() {
    const int duel = serial;
    const bool opened = Screen().OpenFailedBox(
        [this, duel] {
            if (duel != serial || !isGaming) return;
            // The full row takes no toy; the opponent's replayed boosters move toys again.
            isGamingTouch = true;
        },
        [this, duel] {
            if (duel != serial || !isGaming) return;
            TriggerLevelResult();
            QuitGame();
        });
    if (!opened) Engine::Debug::LogError("PKFailedMsgBoxUI open failed!!");
}

// Calls a handler only when the network differs from what `isDisconnected` says, so a repeated
// check does not open a second box or restart the clock.
void PKGameCtrl::CheckInternet() {
    const bool reachable = Util::IsInternetReachable();
    if (!reachable && !isDisconnected) OnInternetDisconnected(nullptr);
    else if (reachable && isDisconnected) OnInternetConnected(nullptr);
}

void PKGameCtrl::ShowDisconnectedMsgBox() {
    if (Screen().HasDisconnectedBox()) return;
    // The box gets the seconds left at the moment of the loss, rounded down: 120 minus 30.4 played
    // is 89.6, so 89. Before the duel has a start time it gets the full duration.
    double left = GetDuration();
    if (gameStartTime && disconnectedTime) left -= *disconnectedTime - *gameStartTime;
    const int duel = serial;
    std::weak_ptr<int> alive = alive_;
    const bool opened = Screen().OpenDisconnectedBox(static_cast<int>(std::floor(left)), [this, duel, alive] {
        if (!alive.expired()) OnDisconnectedQuit(duel);
    });
    if (!opened) Engine::Debug::LogError("PKDisconnectedMsgBoxUI open failed!!");
}

void PKGameCtrl::CloseDisconnectedMsgBox() { Screen().CloseDisconnectedBox(); }

// Acts only for the same duel, still offline and undecided. The animation speed is put back to 1
// because the loss may have stopped it, and the hand-over comes before `QuitGame` clears the
// state.
void PKGameCtrl::OnDisconnectedQuit(int duel) {
    if (duel != serial || !isDisconnected || (!isGaming && !isWaitingRobot)) {
        Engine::Debug::LogWarning("PKGameCtrl: a disconnect box outlived its disconnection");
        return;
    }
    UpdatePKData(false);
    Screen().SetReadyAnimSpeed(1);
    TriggerLevelResult();
    QuitGame();
}

// Applies a booster to the player's own board and adds it to the recording, so that a replay can
// repeat it. Other item types do nothing here.
void PKGameCtrl::applyItemEffect(ItemType type) {
    switch (type) {
    case ItemType::Shuffle:
        Screen().PlaySound("Shuffle");
        selfMatchLogic.shuffleToys();
        operateRecorder.AddOperate(EPKOprate::Shuffle, "");
        Screen().RestartKeepPlayingTimer();
        break;
    case ItemType::Undo:
        Screen().PlaySound("Eject");
        selfMatchLogic.Undo();
        operateRecorder.AddOperate(EPKOprate::Undo, "");
        Screen().RestartKeepPlayingTimer();
        break;
    case ItemType::Hint: {
        Screen().PlaySound("Hint");
        auto moved = selfMatchLogic.findToyMatch(selfMatchLogic.GetHintToys(), 1);
        // A hint that moved nothing is not recorded. Otherwise the payload holds the kind of the
        // first toy moved and the number of toys.
        if (moved && !moved->empty()) {
            auto first = selfMatchLogic.Find(moved->front());
            operateRecorder.AddOperate(EPKOprate::Hint,
                                       PKOperateRecorder::HintPayload(first ? first->id() : "", static_cast<int>(moved->size())));
        }
        break;
    }
    default: break;
    }
}

// These counts feed `GetHintItemUsedCount` and `GetCashConsumeAmount`; the effect itself is
// applied by `applyItemEffect`.
void PKGameCtrl::OnUseItem(ItemType type) {
    if (type == ItemType::Shuffle) ++shuffleNum;
    if (type == ItemType::Hint) ++hintNum;
    if (type == ItemType::Undo) ++undoNum;
}

bool PKGameCtrl::IsTargetViewMoving() { return Screen().IsTargetViewMoving(); }

// A result other than `None` blocks presses, including running out of space; `Revive` sets it back
// to `None` and so lifts the block.
bool PKGameCtrl::IsPressBlocked() { return selfGameResult != PKGameResult::None || IsTargetViewMoving(); }

void PKGameCtrl::LogSomeVal() {
    if (!versusEvent) return;
    versusEvent->LogMsg("游戏数据: LevelID=" + std::to_string(LevelID) +
                        " GameRecordInfo=" + nlohmann::json(GameRecordInfo).dump());
    auto b = [](bool v) { return std::string(v ? "True" : "False"); };
    versusEvent->LogMsg("游戏状态: isPreparing=" + b(isPreparing) + " isGaming=" + b(isGaming) +
                        " isGamingTouch=" + b(isGamingTouch) + " isWaitingRobot=" + b(isWaitingRobot));
}

float PKGameCtrl::GetDuration() const {
    return curLevelData ? static_cast<float>(curLevelData->duration) : static_cast<float>(GameConfig::PK::GameLength);
}

// A recording that timed out has no finishing time, which is told by -1.
float PKGameCtrl::GetExpRobotTimeCost() const {
    return GameRecordInfo.gameResult == GameRecordResult::Timeout ? -1.0f : gameInfo.expRobotPlayTime;
}

std::string PKGameCtrl::GetGameResult() const {
    switch (selfGameResult) {
    case PKGameResult::Win: return "win";
    case PKGameResult::Fail: return "robotFinishFirst";
    case PKGameResult::OutOfSpace: return "outOfSpace";
    case PKGameResult::OutOfTime: return "outOfTime";
    // `None` means the duel was left before the player had a result.
    default: return "quit";
    }
}

// Counts from the configured fee, not from `entryFee`, so a duel entered for free wins the same
// amount.
int PKGameCtrl::GetRewardCash() const { return selfGameResult == PKGameResult::Win ? 2 * GameConfig::PK::EntryFee() : 0; }

int PKGameCtrl::GetLeftBoardNum() const {
    return static_cast<int>(selfMatchLogic.targetIndexList.size() + selfMatchLogic.groundIndexList.size());
}

// Runs to the hand-over if there was one, else to now, and is held between 0 and the duration,
// since time spent away can carry the clock past the end.
float PKGameCtrl::GetDurationConsume() {
    if (!gameStartTime) return 0;
    double end = gameEndTime ? *gameEndTime : Now();
    return std::clamp(static_cast<float>(end - *gameStartTime), 0.0f, GetDuration());
}

int PKGameCtrl::GetHintItemUsedCount(ItemType type) const {
    if (type == ItemType::Shuffle) return shuffleNum;
    if (type == ItemType::Hint) return hintNum;
    if (type == ItemType::Undo) return undoNum;
    return 0;
}

// Adds up uses times current price, plus the revives: two hints at 50 and one revive at 100 would
// give 200. The entry fee is not part of it.
int PKGameCtrl::GetCashConsumeAmount() const {
    return hintNum * HintLogic::GetHintPrice(static_cast<int>(ItemType::Hint), 0) +
           shuffleNum * HintLogic::GetHintPrice(static_cast<int>(ItemType::Shuffle), 0) +
           undoNum * HintLogic::GetHintPrice(static_cast<int>(ItemType::Undo), 0) + reviveCount * GameConfig::PK::ReviveCost;
}

void PKGameCtrl::PauseOperatePlayer() {
    if (replay) replay->Pause();
}

// Network loss and background each pause the replay, so it resumes only when both are over.
// Callers must lower their own flag before calling this.
void PKGameCtrl::ResumeOperatePlayer() {
    if (replay && isGaming && !isDisconnected && !isBackGround) replay->Resume();
}

// Time away counts as played, because `gameStartTime` is not moved. With 120 seconds, a loss at 30
// and a return at 50.4, 69.6 are left and the countdown gets 70.
void PKGameCtrl::RestartClockAfter(double since) {
    if (!gameStartTime) return;
    const double played = since - *gameStartTime;
    const double away = Now() - since;
    const double left = GetDuration() - played - away;
    // Taking off a millionth before rounding up keeps floating-point residue from adding a whole
    // second: 70.0000001 gives 70, not 71.
    if (left > 0) StartGameCountDown(static_cast<float>(std::ceil(left - 1e-6)));
    else GameTimeOver();
}

void PKGameCtrl::OnInternetConnected(BaseEventParams*) {
    // Network events in the background are left out; `OnForeground` ends with `CheckInternet`,
    // which catches up on the change.
    if (isBackGround) return;
    const bool wasDisconnected = isDisconnected;
    isDisconnected = false;
    if (isPlayingReadyAnim) {
        Screen().SetReadyAnimSpeed(1);
        CloseDisconnectedMsgBox();
    }
    // A connected event without a loss before it must not restart a clock that is running.
    if (!isGaming || !wasDisconnected) return;
    ResumeOperatePlayer();
    // The box goes whenever the network is back, so that its countdown never ends a duel that resumed.
    CloseDisconnectedMsgBox();
    if (gameStartTime && disconnectedTime) RestartClockAfter(*disconnectedTime);
}

// The flag and time are set even before play starts, as the ready animation is held too. In play
// the box needs `disconnectedTime` for its seconds, so it opens after that is set.
void PKGameCtrl::OnInternetDisconnected(BaseEventParams*) {
    if (isBackGround) return;
    if (isPlayingReadyAnim) Screen().SetReadyAnimSpeed(0);
    isDisconnected = true;
    disconnectedTime = Now();
    if (!isGaming) return;
    ShowDisconnectedMsgBox();
    PauseOperatePlayer();
    // Stops the countdown but not the duel's time: `RestartClockAfter` takes the seconds offline
    // off what is left.
    ++clockSerial;
    Clock().CancelInterval();
}

void PKGameCtrl::OnBackground(const Orvane::Track::TrackEvent&) {
    if (isPlayingReadyAnim) Screen().SetReadyAnimSpeed(0);
    isBackGround = true;
    enterBackgroundTime = Now();
    if (!isGaming) return;
    PauseOperatePlayer();
    // Once handed over the duel is counted; a second mark would count it again.
    if (!gameEndTime && versusEvent) versusEvent->ApplicationInterrupt();
    ++clockSerial;
    Clock().CancelInterval();
}

// While the network is still marked as lost, the clock stays stopped here. `CheckInternet` then
// finds it back, if it is, and `OnInternetConnected` restarts from the time of the loss, which
// covers the time in the background too.
void PKGameCtrl::OnForeground(const Orvane::Track::TrackEvent&) {
    if (isPlayingReadyAnim) Screen().SetReadyAnimSpeed(1);
    isBackGround = false;
    if (!isGaming) return;
    if (versusEvent) versusEvent->ApplicationResume();
    if (!isDisconnected && gameStartTime && enterBackgroundTime) {
        ResumeOperatePlayer();
        RestartClockAfter(*enterBackgroundTime);
        // A time-over on return ends play; nothing is left to check.
        if (!isGaming) return;
    }
    CheckInternet();
}

void PKGameCtrl::OnApplicationQuit(const Orvane::Track::TrackEvent&) {
    // Leaving the application mid-duel counts as a loss; a duel given up and watched was handed
    // over already, but its result record still goes out.
    if (!isGaming && !isWaitingRobot) return;
    // Must come while a play flag is still set, or the loss would be refused. For a duel already
    // given up it returns at once, as `gameEndTime` is set.
    UpdatePKData(false);
    TriggerLevelResult();
    // The loss is counted now, not again at the next start.
    if (versusEvent) versusEvent->ApplicationResume();
}
