// The duel controller on fake surroundings: start, settling, clock and overrun, the resolution
// table, the single hand-over, stale callbacks, boosters, the bus subscriptions and a whole duel
// against a shipped recording.
#include <gtest/gtest.h>

#include "DuelSupport.h"
#include "VersusFixture.h"
#include "core/event/YarvEventManager.h"
#include "core/track/AppTrackEvents.h"
#include "core/track/TrackEventMng.h"
#include "data/records/DataMng.h"
#include "engine/Application.h"
#include "shell/GameConfig.h"
#include "shell/YarvEventName.h"
#include "versus/OfflinePKRecordReader.h"
#include "versus/PKGameCtrl.h"

namespace VersusTest {
namespace {

// Time stands still until a test moves it. Delayed calls and interval callbacks are stored, and
// the test fires them by hand, so it decides the order of events and can also fire one too late.
class FakeClock : public IPKDuelClock {
public:
    double now = 1000;
    std::vector<std::function<void()>> after;
    // The value -1 cannot come from a real start, so it shows that no interval has been started.
    float intervalSeconds = -1;
    std::function<void()> tick, done;
    int cancels = 0;
    double Now() override { return now; }
    // The delay is dropped: a queued call waits for RunAfter, however far the clock has moved.
    void After(float, std::function<void()> f) override { after.push_back(std::move(f)); }
    // A new interval overwrites the callbacks of the last one. A test that wants to fire an old
    // callback must copy it first.
    void StartInterval(float seconds, float, std::function<void()> t, std::function<void()> d) override {
        intervalSeconds = seconds;
        tick = std::move(t);
        done = std::move(d);
    }
    // Cancelling is counted but the callbacks stay, so the controller itself has to turn away one
    // that fires late.
    void CancelInterval() override { ++cancels; }
    void RunAfter() {
        // The list is moved out before it runs. A callback that calls After then adds to a fresh
        // list, which waits for the next RunAfter, and does not grow the vector being walked.
        auto list = std::move(after);
        after.clear();
        for (auto& f : list) f();
    }
};

// Counts what the controller asks of the screen and keeps the callbacks of the boxes, so a test
// can press their buttons. The counters run on through a test, also across several duels.
class FakeScreen : public IPKDuelScreen {
public:
    int opened = 0, results = 0, leaves = 0;
    bool panel = false;
    float bar = -1;
    bool moving = false;
    std::vector<std::string> sounds;
    void OpenGameUI() override { ++opened; }
    void SetTimeBar(float f) override { bar = f; }
    void ShowOutOfSpacePanel(bool show) override { panel = show; }
    void ShowResult() override { ++results; }
    void LeaveToHome(bool, bool) override { ++leaves; }
    bool IsTargetViewMoving() override { return moving; }
    void PlaySound(const std::string& name) override { sounds.push_back(name); }
    // When false, the quit, failed and disconnect boxes refuse to open: they return false, count
    // nothing and keep no callback.
    bool boxOpens = true;
    int boxCoins = -1;
    std::function<void()> leave;
    bool OpenQuitBox(int coins, std::function<void()> onLeave) override {
        if (!boxOpens) return false;
        boxCoins = coins;
        leave = std::move(onLeave);
        return true;
    }
    // The failed and disconnect boxes.
    int failedBoxes = 0, disconnectBoxes = 0, disconnectCloses = 0, selfFailedAnims = 0;
    int boxSeconds = -1;
    bool disconnectShown = false;
    float readySpeed = 1;
    // These outlive their box on purpose of the tests: a press kept from an earlier box or duel
    // can be played back against a later one.
    std::function<void()> keepWatching, exit, quit;
    bool OpenFailedBox(std::function<void()> watch, std::function<void()> out) override {
        if (!boxOpens) return false;
        ++failedBoxes;
        keepWatching = std::move(watch);
        exit = std::move(out);
        return true;
    }
    bool OpenDisconnectedBox(int seconds, std::function<void()> onQuit) override {
        if (!boxOpens) return false;
        ++disconnectBoxes;
        disconnectShown = true;
        boxSeconds = seconds;
        quit = std::move(onQuit);
        return true;
    }
    bool HasDisconnectedBox() override { return disconnectShown; }
    void CloseDisconnectedBox() override {
        // Counts a close just when a box was showing, so a needless call does not change the
        // number.
        if (disconnectShown) ++disconnectCloses;
        disconnectShown = false;
    }
    void SetReadyAnimSpeed(float speed) override { readySpeed = speed; }
    // The coroutine ends without waiting, so the animation takes no time and a test sees the
    // outcome of PlayerFailed right after the call.
    Engine::Task<void> PlaySelfFailed() override {
        ++selfFailedAnims;
        co_return;
    }
};

// Plays no moves. It notes start, stop, pause and resume, and the tests report the opponent's
// events to the controller themselves.
class FakeReplay : public IPKReplay {
public:
    // opsLeft tells whether the recording has moves to come. A full row of the opponent is final
    // when it has none; with moves left a revive may still follow.
    bool running = false, opsLeft = false;
    float passed = -1;
    void Start(const PKGameInfo&, int, float p, PKGameEnterType) override {
        running = true;
        passed = p;
    }
    void Stop() override { running = false; }
    void Pause() override { ++pauses; }
    void Resume() override { ++resumes; }
    bool HasOperationsLeft() override { return opsLeft; }
    int pauses = 0, resumes = 0;
};

// Each hand-over adds one entry, true for a win. The length of the list therefore shows whether a
// duel was handed over once, twice or not at all.
class FakeVersus : public IPKVersusEvent {
public:
    std::vector<bool> handed;
    bool freeChance = false;
    int freeUsed = 0;
    void UpdateGameScore(bool win, PKRankUIOpenParams&) override { handed.push_back(win); }
    bool CanUseFreeEntryChance() override { return freeChance; }
    void UseFreeEntryChance() override { ++freeUsed; }
    bool isActive(int) override { return false; }
    bool HasJoinedRank() override { return false; }
    int WinningStreakLevel() override { return 2; }
    void LogMsg(const std::string&) override {}
    // The mark stands for a duel left in the background. Coming back clears it; at the next start
    // a mark still set counts as a loss.
    void ApplicationInterrupt() override { marked = true; }
    void ApplicationResume() override { marked = false; }
    bool marked = false;
};

class PKGameCtrlTest : public VersusFixture {
protected:
    // The level bundle, the recordings' name map and the toy catalogue are set up before any duel,
    // since starting one reads them. The controller is renewed before the fakes go in, so no state
    // of an earlier test stays with it.
    void SetUp() override {
        VersusFixture::SetUp();
        LevelReader::levelBundle = TestSupport::BuildResources() / "levelData" / "levels";
        OfflinePKRecordReader::init();
        InstallCatalogue();
        PKGameCtrl::ResetInstance();
        auto& c = Ctrl();
        c.clock = clock;
        c.screen = screen;
        c.replay = replay;
        c.versusEvent = &versus;
        DataMng::Instance().PlayerData->Cash = 500;
        // Both types write into one list in the order they are sent, so records[0] is the fee and
        // records[1] the level start when a fee is paid.
        for (const char* type : {"PKCostEntryFee", "PKLevelStart"})
            Orvane::Track::TrackEventMng::Instance().AddEventListener(
                type, Orvane::Track::TrackEventListener(this, [this](const Orvane::Track::TrackEvent& e) {
                    records.push_back(e.ToJson().dump());
                }));
    }
    void TearDown() override {
        // The controller points at versus, a member of this fixture, so it is reset while the
        // fakes still exist.
        PKGameCtrl::ResetInstance();
        ToyItems::Reset();
        VersusFixture::TearDown();
    }
    static PKGameCtrl& Ctrl() { return PKGameCtrl::Instance(); }
    // An unset type leaves the info without a recording. The expected robot time of 100 s lies
    // within the 120 s of the duel, so a winning recording counts at time-over unless a test
    // changes it.
    static PKGameInfo Info(int level, std::optional<GameRecordResult> type = GameRecordResult::Win) {
        PKGameInfo info;
        info.LevelID = level;
        if (type) info.operateQueue = OfflinePKRecordReader::ReadRecord(OfflinePKLogic::LevelText(level), *type, 120);
        info.expRobotPlayTime = 100;
        return info;
    }
    /// A duel of level 1 started, settled and in play.
    void Play(std::optional<GameRecordResult> type = GameRecordResult::Win) {
        // The order is that of a real start. RunAfter ends the settling, which turns touch on, and
        // the clock then moves by exactly the length of the ready animation, so there is no
        // overrun and the interval gets the full 120 s.
        Ctrl().StartPKGame(Info(1, type), PKGameEnterType::Simple);
        Ctrl().initLevelData();
        Ctrl().Preparing();
        clock->RunAfter();
        Ctrl().StartPlayReadyAnim();
        clock->now += PKGameCtrl::gameUIReadyAnimLength;
        Ctrl().Start2Play();
    }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<FakeScreen> screen = std::make_shared<FakeScreen>();
    std::shared_ptr<FakeReplay> replay = std::make_shared<FakeReplay>();
    FakeVersus versus;
    std::vector<std::string> records;
};

// The 33 toys are eleven triples, with index equal to position as none was left out. The fee of 60
// takes the cash from 500 to 440. With a free chance the fee record is not sent, but the level
// start still is, with a cost of 0.
TEST_F(PKGameCtrlTest, StartBuildsWholeTriplesChargesTheFeeAndTriggersTheRecords) {
    Ctrl().StartPKGame(Info(1), PKGameEnterType::Simple);
    auto& toys = Ctrl().toyDataList;
    ASSERT_EQ(toys.size(), 33u);
    for (size_t i = 0; i < toys.size(); ++i) EXPECT_EQ(toys[i]->index, static_cast<int>(i));
    EXPECT_EQ(toys[0]->id(), toys[2]->id());
    EXPECT_EQ(DataMng::Instance().PlayerData->Cash, 440);
    EXPECT_TRUE(Ctrl().isPreparing && Ctrl().isWaitingRobot);
    EXPECT_EQ(screen->opened, 1);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_NE(records[0].find("\"Cash\":60"), std::string::npos) << records[0];
    EXPECT_NE(records[0].find("\"StreakLevel\":2"), std::string::npos) << records[0];
    EXPECT_NE(records[1].find("\"PKCost\":60"), std::string::npos) << records[1];

    records.clear();
    versus.freeChance = true;
    Ctrl().StartPKGame(Info(1), PKGameEnterType::Simple);
    EXPECT_EQ(versus.freeUsed, 1);
    EXPECT_EQ(DataMng::Instance().PlayerData->Cash, 440) << "the free chance costs nothing";
    ASSERT_EQ(records.size(), 1u) << "no fee record";
    EXPECT_NE(records[0].find("\"PKCost\":0"), std::string::npos);

    // An unset info stops the start before the screen opens, so the count stays at 2 from the two
    // starts above.
    Ctrl().StartPKGame(std::nullopt, PKGameEnterType::Simple);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "pk game info is null!"));
    EXPECT_EQ(screen->opened, 2) << "nothing starts";
}

// Indexes are handed out before a toy is dropped. Apple takes 0 to 2, lightning uses up 3 to 5
// without leaving toys, and dog gets 6 to 8. So an index is an identity and must not be used as a
// position in the list.
TEST_F(PKGameCtrlTest, WeeklySpecialAndTemplateLessToysLeaveGapsInTheIndexes) {
    LevelData level;
    level.board = {{"apple", 3}, {"lightning", 3}, {"dog", 4}, {"bear", 2}, {"kite", 3}};
    auto toys = PKGameCtrl::BuildToys(level, 7, [](const std::string& id) { return id != "kite"; });
    std::vector<int> indexes;
    for (auto& t : toys) indexes.push_back(t->index);
    EXPECT_EQ(indexes, std::vector<int>({0, 1, 2, 6, 7, 8})) << "lightning dropped; a pair and the 4th dog never built";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Level:7\tItemID:lightning\t is"));
    EXPECT_EQ(log.Count("ItemID:kite\t has no toy template"), 1u) << "one line for the kind";
}

// The second start happens while the first duel's wait is still queued, so RunAfter fires a
// callback of a duel that is gone. It must see that and leave the new duel preparing until that
// duel's own wait has run.
TEST_F(PKGameCtrlTest, SettlingTurnsTouchOnAfterThreeSecondsOfItsOwnDuelOnly) {
    Ctrl().StartPKGame(Info(1), PKGameEnterType::Simple);
    Ctrl().Preparing();
    Ctrl().StartPKGame(Info(1), PKGameEnterType::Simple); // a new duel before the wait ended
    clock->RunAfter();
    EXPECT_TRUE(Ctrl().isPreparing) << "the earlier duel's wait does nothing";
    Ctrl().Preparing();
    clock->RunAfter();
    EXPECT_FALSE(Ctrl().isPreparing);
    EXPECT_TRUE(Ctrl().isGaming && Ctrl().isGamingTouch);
}

// When the ready animation ran longer than its length, the extra time counts as played. An overrun
// of 2 s sets the start back by 2 s, leaves 118 of 120 s on the clock and tells the replay to skip
// ahead by 2 s.
TEST_F(PKGameCtrlTest, OverrunOfTheReadyAnimation) {
    Ctrl().StartPKGame(Info(1), PKGameEnterType::Simple);
    Ctrl().StartPlayReadyAnim();
    const double animStart = clock->now;
    clock->now += PKGameCtrl::gameUIReadyAnimLength + 2;
    Ctrl().Start2Play();
    EXPECT_NEAR(*Ctrl().gameStartTime, animStart + PKGameCtrl::gameUIReadyAnimLength, 1e-3) << "moved back 2 s";
    EXPECT_NEAR(clock->intervalSeconds, 118, 1e-3);
    EXPECT_NEAR(replay->passed, 2, 1e-3);
    // The clock has not moved since the start, so the bar shows just the overrun: 2 of 120 s.
    clock->tick();
    EXPECT_NEAR(screen->bar, 2.0 / 120, 1e-4);

    Ctrl().StartPKGame(Info(1), PKGameEnterType::Simple);
    Ctrl().StartPlayReadyAnim();
    // An overrun of 130 s is longer than the whole duel, so Start2Play ends it on the spot and no
    // tick or done is needed.
    clock->now += PKGameCtrl::gameUIReadyAnimLength + 130;
    Ctrl().Start2Play();
    EXPECT_EQ(Ctrl().selfGameResult, PKGameResult::Fail) << "a time-over at once; the winning recording is credited";
    EXPECT_EQ(Ctrl().otherGameResult, PKGameResult::Win);
    EXPECT_EQ(versus.handed, std::vector<bool>({false}));
    EXPECT_FALSE(Ctrl().isGaming);
}

// The events a case can feed to the controller; several in a row show which of them decides.
enum class Step { SelfWin, OtherWin, SelfFull, OtherFull, TimeOver };

// The first clear decides and fixes both results. A full row of the player leaves the duel
// running, and his OutOfSpace stays even at time-over. At time-over the opponent wins if its
// recording is a win expected within the time: 100 s counts, 120 s does not. Anything but the
// player's own clear is handed over as a loss.
TEST_F(PKGameCtrlTest, ResolutionTable) {
    struct Case {
        const char* what;
        GameRecordResult recording;
        float expRobot;
        bool opsLeft;
        std::vector<Step> steps;
        PKGameResult self, other;
        std::vector<bool> handed;
        bool over;
    } cases[] = {
        {"player clears first", GameRecordResult::Win, 100, true, {Step::SelfWin}, PKGameResult::Win, PKGameResult::Fail, {true}, true},
        {"opponent clears first", GameRecordResult::Win, 100, true, {Step::OtherWin}, PKGameResult::Fail, PKGameResult::Win, {false}, true},
        {"first clear wins", GameRecordResult::Win, 100, true, {Step::SelfWin, Step::OtherWin}, PKGameResult::Win, PKGameResult::Fail, {true}, true},
        {"opponent wins while the revive panel is open", GameRecordResult::Win, 100, true, {Step::SelfFull, Step::OtherWin},
         PKGameResult::OutOfSpace, PKGameResult::Win, {false}, true},
        {"player full: play goes on", GameRecordResult::Win, 100, true, {Step::SelfFull}, PKGameResult::OutOfSpace, PKGameResult::None, {}, false},
        {"opponent full with operations left", GameRecordResult::OutOfSpace, 100, true, {Step::OtherFull}, PKGameResult::None, PKGameResult::None, {}, false},
        {"player wins after the opponent filled for good", GameRecordResult::OutOfSpace, 100, false, {Step::OtherFull, Step::SelfWin},
         PKGameResult::Win, PKGameResult::OutOfSpace, {true}, true},
        {"time over, winning recording expected in time", GameRecordResult::Win, 100, true, {Step::TimeOver}, PKGameResult::Fail, PKGameResult::Win, {false}, true},
        {"time over, recording expected too late", GameRecordResult::Win, 120, true, {Step::TimeOver}, PKGameResult::OutOfTime, PKGameResult::OutOfTime, {false}, true},
        {"time over against a timeout recording", GameRecordResult::Timeout, 100, true, {Step::TimeOver}, PKGameResult::OutOfTime, PKGameResult::OutOfTime, {false}, true},
        {"time over after a full row", GameRecordResult::Timeout, 120, true, {Step::SelfFull, Step::TimeOver}, PKGameResult::OutOfSpace, PKGameResult::OutOfTime, {false}, true},
        {"two paths hand over once", GameRecordResult::Win, 100, true, {Step::OtherWin, Step::TimeOver}, PKGameResult::Fail, PKGameResult::Win, {false}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fakes live through the whole table, so what a case counted is cleared before the
        // next.
        versus.handed.clear();
        screen->results = 0;
        replay->opsLeft = c.opsLeft;
        auto info = Info(1, c.recording);
        info.expRobotPlayTime = c.expRobot;
        Ctrl().StartPKGame(info, PKGameEnterType::Simple);
        Ctrl().initLevelData();
        Ctrl().StartPlayReadyAnim();
        clock->now += PKGameCtrl::gameUIReadyAnimLength;
        Ctrl().Start2Play();
        for (Step s : c.steps) {
            switch (s) {
            case Step::SelfWin: Ctrl().SomeBodyWin(true); break;
            case Step::OtherWin: Ctrl().SomeBodyWin(false); break;
            case Step::SelfFull: Ctrl().SomeBodyOutOfSpace(true); break;
            case Step::OtherFull: Ctrl().SomeBodyOutOfSpace(false); break;
            case Step::TimeOver: Ctrl().GameTimeOver(); break;
            }
        }
        EXPECT_EQ(Ctrl().selfGameResult, c.self);
        EXPECT_EQ(Ctrl().otherGameResult, c.other);
        EXPECT_EQ(versus.handed, c.handed);
        // Cases that are not over must still be in play: with a full row on one side the other can
        // go on and win.
        EXPECT_EQ(!Ctrl().isGaming, c.over);
        EXPECT_EQ(screen->results, c.over ? 1 : 0) << "the result shows once";
        // Ending the duel must also close the way to a revive and stop the replay, or a late
        // purchase or move could reach a decided duel.
        if (c.over) {
            EXPECT_FALSE(Ctrl().canRevive) << "no revive after play ended";
            EXPECT_FALSE(screen->panel) << "the out-of-space panel is hidden";
            EXPECT_FALSE(replay->running);
        }
    }
}

TEST_F(PKGameCtrlTest, ClockCallbacksOfAnEarlierDuelDoNothing) {
    Play();
    // Copied before the second Play, as the new interval overwrites the stored callback.
    auto staleDone = clock->done;
    Play();
    staleDone();
    EXPECT_TRUE(Ctrl().isGaming) << "the earlier duel's clock does not end this one";
    EXPECT_TRUE(versus.handed.empty());
    // The callback of the running duel does end it, so the stale one was turned away for its age
    // and not because time-overs are ignored.
    clock->done();
    EXPECT_EQ(versus.handed, std::vector<bool>({false}));
}

// Works on a real board: toy 0 is in the row and the hint fetches 1 and 2 to complete the triple.
// The payload counts just the fetched toys, hence ",2". The recorder gets one entry per booster
// and none for the kind 99; the tap made directly on the side is not recorded either.
TEST_F(PKGameCtrlTest, BoostersMoveTheSideRecordAndCount) {
    Play();
    auto& side = Ctrl().selfMatchLogic;
    side.selectToy(0);
    Ctrl().applyItemEffect(ItemType::Hint);
    EXPECT_EQ(side.targetIndexList, std::vector<int>({0, 1, 2}));
    Ctrl().applyItemEffect(ItemType::Undo);
    Ctrl().applyItemEffect(ItemType::Shuffle);
    const auto before = side.targetIndexList;
    Ctrl().applyItemEffect(static_cast<ItemType>(99));
    EXPECT_EQ(side.targetIndexList, before) << "another kind changes nothing";
    auto& ops = Ctrl().operateRecorder.OperateQueue.operateQueues;
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].operate, EPKOprate::Hint);
    EXPECT_EQ(ops[0].toyId, side.Find(1)->id() + ",2");
    EXPECT_EQ(ops[1].operate, EPKOprate::Undo);
    EXPECT_EQ(ops[2].operate, EPKOprate::Shuffle);
    EXPECT_EQ(screen->sounds, std::vector<std::string>({"Hint", "Eject", "Shuffle"}));
    // Applying and counting are separate. Shuffle was applied above but never passed to OnUseItem,
    // so its count stays 0.
    Ctrl().OnUseItem(ItemType::Hint);
    Ctrl().OnUseItem(ItemType::Undo);
    EXPECT_EQ(Ctrl().GetHintItemUsedCount(ItemType::Hint), 1);
    EXPECT_EQ(Ctrl().GetHintItemUsedCount(ItemType::Shuffle), 0);

    EXPECT_FALSE(Ctrl().IsPressBlocked());
    screen->moving = true;
    EXPECT_TRUE(Ctrl().IsPressBlocked()) << "the row moves";
    screen->moving = false;
    Ctrl().SomeBodyOutOfSpace(true);
    EXPECT_TRUE(Ctrl().IsPressBlocked()) << "the result is set";
}

// Registering must be repeatable. A rerun must not add a second handler, and after the bus and the
// tracking listeners were cleared from outside it must subscribe anew, so a flag saying "already
// registered" would not be enough.
TEST_F(PKGameCtrlTest, ARestoreKeepsOneSubscriptionEach) {
    auto& bus = Orvane::EventManager::YarvEventManager::Instance();
    auto& track = Orvane::Track::TrackEventMng::Instance();
    Ctrl().RegisterEvents();
    Ctrl().RegisterEvents(); // a rerun without a clear
    Play();
    int disconnects = 0;
    auto count = [&] {
        // Reset by hand so that each message has to set the flag again; the bool then adds 0 or 1.
        Ctrl().isDisconnected = false;
        bus.SendEventMessage(YarvEventName::InternetDisconnected);
        disconnects += Ctrl().isDisconnected;
    };
    count();
    EXPECT_EQ(disconnects, 1);
    // A cloud restore: every handler cleared, the start sequence reruns.
    bus.UnRegisterAllEventMessage();
    track.RemoveAllEventListener();
    // Sent while no handler is registered, so it must not reach the controller; the total of 2
    // below leaves it out.
    bus.SendEventMessage(YarvEventName::InternetDisconnected);
    Ctrl().RegisterEvents();
    auto before = bus.EventCallback().at(std::string(YarvEventName::InternetDisconnected)).size();
    // The flag could not show a handler that runs twice, so the size of the list is checked
    // itself.
    EXPECT_EQ(before, 1u);
    count();
    EXPECT_EQ(disconnects, 2);
    Orvane::Track::EnterBackgroundTrackEvent().Trigger();
    EXPECT_TRUE(Ctrl().isBackGround) << "the background record is heard after the restore";
    Orvane::Track::ApplicationQuitTrackEvent().Trigger();
    Orvane::Track::ApplicationQuitTrackEvent().Trigger();
    EXPECT_EQ(versus.handed, std::vector<bool>({false})) << "quitting mid-duel hands over a loss once";
}

// The time away is not given back: the replay is held and the interval cancelled, but the start
// time stays. On return the interval is started again with what is left of the 120 s.
TEST_F(PKGameCtrlTest, InterruptionsHoldTheReplayAndTheClockCountsTheTimeAway) {
    auto& bus = Orvane::EventManager::YarvEventManager::Instance();
    Ctrl().RegisterEvents();
    Play();
    ASSERT_NEAR(clock->intervalSeconds, 120, 1e-3);
    // Network: lost 30 s in, back 10 s later; the clock resumes with 80 s.
    clock->now += 30;
    const int cancels = clock->cancels;
    bus.SendEventMessage(YarvEventName::InternetDisconnected);
    EXPECT_EQ(replay->pauses, 1);
    EXPECT_GT(clock->cancels, cancels);
    clock->now += 10;
    bus.SendEventMessage(YarvEventName::InternetConnected);
    EXPECT_EQ(replay->resumes, 1);
    // 30 s played and 10 s away leave 120 - 40 = 80 s.
    EXPECT_NEAR(clock->intervalSeconds, 80, 1e-3);
    bus.SendEventMessage(YarvEventName::InternetConnected);
    EXPECT_EQ(replay->resumes, 1) << "a second connected signal changes nothing";

    // Background: held and marked; back after 20 s the clock has 40 s left.
    Orvane::Track::EnterBackgroundTrackEvent().Trigger();
    EXPECT_EQ(replay->pauses, 2);
    EXPECT_TRUE(versus.marked);
    clock->now += 20;
    Orvane::Track::EnterForegroundTrackEvent().Trigger();
    EXPECT_FALSE(versus.marked);
    EXPECT_EQ(replay->resumes, 2);
    // The 20 s in the background come on top of the 40 s before, so 60 of 120 s are left.
    EXPECT_NEAR(clock->intervalSeconds, 60, 1e-3);

    // Back after the duel's time has passed: a time-over, handed over once.
    Orvane::Track::EnterBackgroundTrackEvent().Trigger();
    // With 260 s gone since the start nothing is left to restart, so coming to the front resolves
    // the duel as a time-over.
    clock->now += 200;
    Orvane::Track::EnterForegroundTrackEvent().Trigger();
    EXPECT_EQ(Ctrl().otherGameResult, PKGameResult::Win) << "the recording's win fell within the time";
    EXPECT_EQ(Ctrl().selfGameResult, PKGameResult::Fail);
    EXPECT_EQ(versus.handed, std::vector<bool>({false}));
    EXPECT_EQ(screen->results, 1);
    EXPECT_FALSE(Ctrl().isGaming);

    // Watching after the hand-over: the background marks nothing.
    Play();
    // The loss is handed over here while play goes on. A mark set afterwards would be counted as a
    // second loss at the next start.
    Ctrl().UpdatePKData(false);
    versus.marked = false;
    Orvane::Track::EnterBackgroundTrackEvent().Trigger();
    EXPECT_FALSE(versus.marked);
}

// With neither a replay object nor a recording the duel must still start and end. The expected
// time of 100 s gives no win here, since there is no winning recording behind it, so both sides
// run out of time.
TEST_F(PKGameCtrlTest, WithoutARecordingTheOpponentNeverMoves) {
    Ctrl().replay.reset();
    Play(std::nullopt);
    EXPECT_EQ(Ctrl().toyDataList.size(), 33u) << "the board of LevelID";
    Ctrl().GameTimeOver();
    EXPECT_EQ(Ctrl().otherGameResult, PKGameResult::OutOfTime);
    EXPECT_EQ(Ctrl().selfGameResult, PKGameResult::OutOfTime);
}

/// Feeds the opponent's recording into its side and reports what the slot row would.
void StepOpponent(PKGameCtrl& ctrl, const PKOperate& op) {
    auto& side = ctrl.otherMatchLogic;
    Replay(side, op);
    // Replay has already run the match pass, so a row that filled up by completing a triple is not
    // reported as full. The win is asked first, as it ends the duel.
    if (side.checkWin())
        ctrl.SomeBodyWin(false);
    else if (side.checkOutOfSlotsWithOutMatch())
        ctrl.SomeBodyOutOfSpace(false);
}

// Plays a shipped recording on the opponent's real side, which shows that board, recording and
// match rules fit together: the moves must empty the board for the win to come.
TEST_F(PKGameCtrlTest, AWholeDuelAgainstAShippedRecording) {
    Ctrl().replay.reset();
    Play(GameRecordResult::Win);
    const auto record = Ctrl().GameRecordInfo;
    auto& me = Ctrl().selfMatchLogic;
    // The player taps two of a kind and stalls; the opponent plays its recording to the end.
    me.selectToy(0);
    me.selectToy(1);
    for (const auto& op : record.operateQueues) {
        // Ticks are milliseconds since the move before, so adding them up brings the clock to the
        // recording's timeCost, which the duration check below relies on.
        clock->now += static_cast<double>(op.timeTicks) / 1000;
        StepOpponent(Ctrl(), op);
    }
    EXPECT_EQ(Ctrl().otherGameResult, PKGameResult::Win);
    EXPECT_EQ(Ctrl().selfGameResult, PKGameResult::Fail);
    EXPECT_EQ(versus.handed, std::vector<bool>({false}));
    // Two toys were tapped but not matched. Toys in the row still count as left, so the number
    // stays at the full 33.
    EXPECT_EQ(Ctrl().GetLeftBoardNum(), 33);
    EXPECT_NEAR(Ctrl().GetDurationConsume(), static_cast<float>(record.timeCost) / 1000, 1e-2);
    EXPECT_EQ(Ctrl().GetGameResult(), "robotFinishFirst");
    EXPECT_EQ(screen->results, 1);

    // Against the out-of-space recording the player clears first.
    Play(GameRecordResult::OutOfSpace);
    // The replay object was removed above, so no moves are left once the row is full and the
    // opponent's OutOfSpace is final.
    for (const auto& op : Ctrl().GameRecordInfo.operateQueues) StepOpponent(Ctrl(), op);
    EXPECT_EQ(Ctrl().otherGameResult, PKGameResult::OutOfSpace);
    EXPECT_TRUE(Ctrl().isGaming) << "the player plays on";
    // Clears the board a triple at a time: take the first toy on the ground, find three of its
    // kind, tap them and match. This works because the board is built of whole triples and the row
    // is empty after each pass. The isGaming check stops the loop if the duel ends early.
    while (!me.checkWin() && Ctrl().isGaming) {
        int next = me.groundIndexList.front();
        auto found = me.FindFromGround(me.Find(next)->id(), 3);
        for (int i : *found) me.selectToy(i);
        MatchPass(me);
        if (me.checkWin()) Ctrl().SomeBodyWin(true);
    }
    EXPECT_EQ(Ctrl().selfGameResult, PKGameResult::Win);
    // The false is the loss of the first duel, as the list was not cleared between the two.
    EXPECT_EQ(versus.handed, std::vector<bool>({false, true}));
    // The reward is twice the entry fee of 60.
    EXPECT_EQ(Ctrl().GetRewardCash(), 120);
}

} // namespace
} // namespace VersusTest

namespace VersusTest {
namespace {

// Opening the box changes nothing in the duel. The loss is handed over when its button is pressed,
// and the callback must notice a second press and neither hand over nor leave again.
TEST_F(PKGameCtrlTest, TheCloseButtonLeavesThroughTheQuitBoxOnce) {
    Play();
    Ctrl().ShowQuitEnsureMessagebox();
    ASSERT_TRUE(screen->leave);
    EXPECT_EQ(screen->boxCoins, 2 * GameConfig::PK::EntryFee());
    EXPECT_TRUE(versus.handed.empty()); // the duel goes on while the box is open
    EXPECT_TRUE(Ctrl().isGaming);
    auto leave = screen->leave;
    leave();
    EXPECT_EQ(versus.handed, std::vector<bool>{false});
    EXPECT_EQ(screen->leaves, 1);
    leave(); // a second press, or a box outliving its duel
    EXPECT_EQ(versus.handed.size(), 1u);
    EXPECT_EQ(screen->leaves, 1);
}

// Sets by hand the state after giving up: the loss is handed over, the row is full and no revive
// is open. There is nothing left to lose, so the button leaves without asking.
TEST_F(PKGameCtrlTest, TheCloseButtonAfterGivingUpLeavesAtOnceWithoutASecondHandOver) {
    Play();
    Ctrl().UpdatePKData(false);
    Ctrl().selfGameResult = PKGameResult::OutOfSpace;
    Ctrl().canRevive = false;
    Ctrl().ShowQuitEnsureMessagebox();
    EXPECT_FALSE(screen->leave);
    EXPECT_EQ(screen->leaves, 1);
    EXPECT_EQ(versus.handed.size(), 1u);
}

// Without a box the player has confirmed nothing, so there may be no loss and no way home.
TEST_F(PKGameCtrlTest, AQuitBoxThatFailsToOpenLeavesTheDuelRunning) {
    Play();
    screen->boxOpens = false;
    Ctrl().ShowQuitEnsureMessagebox();
    EXPECT_TRUE(Ctrl().isGaming);
    EXPECT_EQ(screen->leaves, 0);
    EXPECT_TRUE(versus.handed.empty());
}

// Going to the background sets the mark and the quit then hands over the loss itself. The mark has
// to go with it, or the next start would count the same duel again.
TEST_F(PKGameCtrlTest, AnApplicationQuitDuringPlayCountsOneLossAndClearsTheMark) {
    Ctrl().RegisterEvents();
    Play();
    std::vector<int> results;
    Orvane::Track::TrackEventMng::Instance().AddEventListener(
        "PKLevelResult", Orvane::Track::TrackEventListener(this, [&](const Orvane::Track::TrackEvent&) {
            results.push_back(1);
        }));
    Orvane::Track::EnterBackgroundTrackEvent().Trigger();
    ASSERT_TRUE(versus.marked);
    Orvane::Track::ApplicationQuitTrackEvent().Trigger();
    Orvane::Track::ApplicationQuitTrackEvent().Trigger();
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(versus.handed, std::vector<bool>{false});
    EXPECT_FALSE(versus.marked);
}

} // namespace
} // namespace VersusTest

namespace VersusTest {
namespace {

/// Counts the tracking records of one type.
class RecordCount {
public:
    // Counts from its construction on, so records of earlier steps are left out. The handler holds
    // the address of this object, which therefore must stay in place while records are sent.
    explicit RecordCount(const char* type) {
        Orvane::Track::TrackEventMng::Instance().AddEventListener(
            type, Orvane::Track::TrackEventListener(this, [this](const Orvane::Track::TrackEvent& e) {
                lines.push_back(e.ToJson().dump());
            }));
    }
    size_t size() const { return lines.size(); }
    std::vector<std::string> lines;
};

/// The player's row filled with two of kind A and one each of B to F, the panel up.
void FillRowTwoAndFiveSingles(PKGameCtrl& ctrl) {
    // Replaces the player's board after Play. Kinds lie in threes, A at 0 to 2, B at 3 to 5 and so
    // on, so the seven taps bring A, A, B, C, D, E and F: a full row without a triple.
    auto& me = ctrl.selfMatchLogic;
    me.initLevelData(Toys("AAABBBCCCDDDEEEFFF"));
    for (int i : {0, 1, 3, 6, 9, 12, 15}) me.selectToy(i);
    ASSERT_TRUE(me.checkOutOfSlotsWithOutMatch());
    ctrl.SomeBodyOutOfSpace(true);
    ASSERT_TRUE(ctrl.canRevive);
}

// A revive fetches what up to three kinds lack for a triple, beginning with the kind that has most
// in the row. A lacks 1, B and C lack 2 each, so 5 toys join the 7 and make 12. The match pass
// removes nine of them and leaves D, E and F.
TEST_F(PKGameCtrlTest, ARevivePaysExactlyItsPriceAndCompletesTheStrongestKinds) {
    RecordCount revives("PKRevive");
    Play();
    FillRowTwoAndFiveSingles(Ctrl());
    auto& me = Ctrl().selfMatchLogic;
    // One coin short: the refusal must leave both the cash and the open offer as they were, so the
    // player can still pay later.
    DataMng::Instance().PlayerData->Cash = GameConfig::PK::ReviveCost - 1;
    EXPECT_FALSE(Ctrl().Revive());
    EXPECT_EQ(DataMng::Instance().PlayerData->Cash, GameConfig::PK::ReviveCost - 1) << "no charge when short";
    EXPECT_TRUE(Ctrl().canRevive);

    DataMng::Instance().PlayerData->Cash = GameConfig::PK::ReviveCost;
    ASSERT_TRUE(Ctrl().Revive());
    EXPECT_EQ(DataMng::Instance().PlayerData->Cash, 0);
    EXPECT_EQ(me.targetIndexList.size(), 12u) << "five toys came into the row";
    MatchPass(me);
    std::vector<std::string> left;
    for (int i : me.targetIndexList) left.push_back(me.Find(i)->id());
    EXPECT_EQ(left, std::vector<std::string>({"D", "E", "F"})) << "three triples matched";
    EXPECT_EQ(Ctrl().selfGameResult, PKGameResult::None);
    EXPECT_TRUE(Ctrl().isGaming && Ctrl().isGamingTouch);
    EXPECT_FALSE(Ctrl().canRevive);
    EXPECT_EQ(Ctrl().GetReviveCount(), 1);
    auto& ops = Ctrl().operateRecorder.OperateQueue.operateQueues;
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.back().operate, EPKOprate::Revive);
    // The payload lists what was fetched and not what was matched, in the form in which Replay
    // reads a revive back.
    EXPECT_EQ(ops.back().toyId, "A,1|B,2|C,2");
    ASSERT_EQ(revives.size(), 1u);
    EXPECT_NE(revives.lines[0].find("\"ReviveCount\":1"), std::string::npos) << revives.lines[0];
    EXPECT_NE(revives.lines[0].find("\"LevelID\":1"), std::string::npos) << revives.lines[0];
    // The first revive closed the offer, and another needs a new full row.
    EXPECT_FALSE(Ctrl().Revive()) << "one revive per full row";
    EXPECT_TRUE(versus.handed.empty());
}

// The panel may still be on screen when the duel is decided by something else. A press then must
// neither take cash nor reset the player's result to None. The events are registered because the
// quit reaches the controller through them.
TEST_F(PKGameCtrlTest, NoReviveIsSoldOnceTheDuelIsDecided) {
    Ctrl().RegisterEvents();
    struct Case {
        const char* what;
        std::function<void()> decide;
    } cases[] = {
        {"the opponent won", [] { Ctrl().SomeBodyWin(false); }},
        {"the application quit with the panel up", [] { Orvane::Track::ApplicationQuitTrackEvent().Trigger(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Play();
        FillRowTwoAndFiveSingles(Ctrl());
        DataMng::Instance().PlayerData->Cash = 500;
        c.decide();
        EXPECT_FALSE(Ctrl().Revive());
        EXPECT_EQ(DataMng::Instance().PlayerData->Cash, 500);
        EXPECT_NE(Ctrl().selfGameResult, PKGameResult::None);
    }
}

// PlayerFailed hands over the loss and then branches. While the opponent can still play, a box
// offers to watch on or to leave; if it has failed for good too, the result comes at once. The
// second call here must do nothing.
TEST_F(PKGameCtrlTest, GivingUpHandsOverOnceThenTheFailedBoxOrTheResult) {
    RecordCount results("PKLevelResult");
    Play();
    Ctrl().SomeBodyOutOfSpace(true);
    Ctrl().PlayerFailed().Forget();
    Ctrl().PlayerFailed().Forget();
    EXPECT_EQ(versus.handed, std::vector<bool>{false});
    EXPECT_EQ(screen->selfFailedAnims, 1);
    ASSERT_EQ(screen->failedBoxes, 1);
    EXPECT_FALSE(Ctrl().canRevive);
    EXPECT_TRUE(Ctrl().isGaming) << "the opponent plays on";
    EXPECT_FALSE(Ctrl().isGamingTouch);
    // Watching opens touch again for the replayed moves, while IsPressBlocked stays true because
    // the player's result is set.
    screen->keepWatching();
    EXPECT_TRUE(Ctrl().isGamingTouch) << "watching: the opponent's replayed boosters move toys again";
    EXPECT_TRUE(Ctrl().IsPressBlocked()) << "the player's boosters stay shut";
    // Watching to the end: the opponent's win shows the result without a second hand-over.
    Ctrl().SomeBodyWin(false);
    EXPECT_EQ(versus.handed, std::vector<bool>{false});
    EXPECT_EQ(screen->results, 1);
    EXPECT_EQ(results.size(), 1u) << "by the result screen";

    // Exit from the box leaves at once.
    versus.handed.clear();
    Play();
    Ctrl().SomeBodyOutOfSpace(true);
    Ctrl().PlayerFailed().Forget();
    auto exit = screen->exit;
    // Leaving from the box sends the result record itself, since no result screen follows that
    // would do it.
    exit();
    EXPECT_EQ(screen->leaves, 1);
    EXPECT_EQ(results.size(), 2u);
    exit();
    EXPECT_EQ(screen->leaves, 1) << "a stale box does nothing";

    // The opponent already failed for good: the result instead of the box.
    versus.handed.clear();
    replay->opsLeft = false;
    Play(GameRecordResult::OutOfSpace);
    // The opponent fills up first and has no moves left, so its failure is final before the player
    // gives up. The box count stays at 2 from the duels before, and the result count rises to 2.
    Ctrl().SomeBodyOutOfSpace(false);
    Ctrl().SomeBodyOutOfSpace(true);
    Ctrl().PlayerFailed().Forget();
    EXPECT_EQ(screen->failedBoxes, 2);
    EXPECT_EQ(screen->results, 2);
    EXPECT_EQ(versus.handed, std::vector<bool>{false});

    Play();
    // The loss is already handed over when the box fails to open, so the failure is logged as an
    // error.
    screen->boxOpens = false;
    Ctrl().SomeBodyOutOfSpace(true);
    Ctrl().PlayerFailed().Forget();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "PKFailedMsgBoxUI open failed!!"));
}

// The hand-over and the result record are kept apart: the loss went out when giving up, the record
// goes out at the quit. Each may happen once, so neither the second quit nor the later result
// screen adds another.
TEST_F(PKGameCtrlTest, AnApplicationQuitWhileWatchingSendsTheResultRecordOnce) {
    Ctrl().RegisterEvents();
    RecordCount results("PKLevelResult");
    Play();
    Ctrl().SomeBodyOutOfSpace(true);
    Ctrl().PlayerFailed().Forget();
    screen->keepWatching();
    ASSERT_TRUE(Ctrl().isGaming);
    Orvane::Track::ApplicationQuitTrackEvent().Trigger();
    Orvane::Track::ApplicationQuitTrackEvent().Trigger();
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(versus.handed, std::vector<bool>{false}) << "handed over when giving up, not again";
    // The duel ends by the opponent meanwhile: its result screen sends no second record.
    Ctrl().SomeBodyWin(false);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(screen->results, 1);
}

// The box counts down the time left in the duel, not a time of its own: after 30 s it shows 120 -
// 30 = 90.
TEST_F(PKGameCtrlTest, TheDisconnectBoxShowsTheTimeLeftAndGoesWithTheReturn) {
    auto& bus = Orvane::EventManager::YarvEventManager::Instance();
    Ctrl().RegisterEvents();
    Play();
    clock->now += 30;
    bus.SendEventMessage(YarvEventName::InternetDisconnected);
    ASSERT_EQ(screen->disconnectBoxes, 1);
    EXPECT_EQ(screen->boxSeconds, 90);
    Ctrl().ShowDisconnectedMsgBox();
    EXPECT_EQ(screen->disconnectBoxes, 1) << "one box at most";
    clock->now += 10;
    bus.SendEventMessage(YarvEventName::InternetConnected);
    EXPECT_EQ(screen->disconnectCloses, 1);
    EXPECT_NEAR(clock->intervalSeconds, 80, 1e-3);
    // The quit callback belongs to one disconnection. Once the network is back it must do nothing,
    // though the same duel is still running.
    auto stale = screen->quit;
    stale(); // a countdown that outlived the disconnection
    EXPECT_TRUE(Ctrl().isGaming);
    EXPECT_TRUE(versus.handed.empty());
    EXPECT_EQ(screen->leaves, 0);

    // Cut off until the box runs out: a loss, and home.
    RecordCount results("PKLevelResult");
    clock->now += 5;
    bus.SendEventMessage(YarvEventName::InternetDisconnected);
    // 30, 10 and 5 s have passed, so 75 of 120 are left.
    EXPECT_EQ(screen->boxSeconds, 75);
    auto quit = screen->quit;
    quit();
    EXPECT_EQ(versus.handed, std::vector<bool>{false});
    EXPECT_EQ(screen->leaves, 1);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_FALSE(Ctrl().isGaming);

    // The next duel is not ended by a box of the last one.
    Play();
    // Both callbacks now come from a duel that has ended and must not touch the new one.
    quit();
    stale();
    EXPECT_TRUE(Ctrl().isGaming);
    EXPECT_EQ(versus.handed.size(), 1u);
}

// Before play an interruption halts the ready animation by setting its speed to 0 and opens no
// box. Any return sets it back to 1, whether it was the network or the application that went away.
TEST_F(PKGameCtrlTest, TheReadyAnimationHaltsWhileAwayAndPlayStartsOnlyOnline) {
    auto& bus = Orvane::EventManager::YarvEventManager::Instance();
    Ctrl().RegisterEvents();
    Ctrl().StartPKGame(Info(1), PKGameEnterType::Simple);
    Ctrl().StartPlayReadyAnim();
    bus.SendEventMessage(YarvEventName::InternetDisconnected);
    EXPECT_EQ(screen->readySpeed, 0);
    EXPECT_EQ(screen->disconnectBoxes, 0) << "not in play yet";
    bus.SendEventMessage(YarvEventName::InternetConnected);
    EXPECT_EQ(screen->readySpeed, 1);
    Orvane::Track::EnterBackgroundTrackEvent().Trigger();
    EXPECT_EQ(screen->readySpeed, 0);
    Orvane::Track::EnterForegroundTrackEvent().Trigger();
    EXPECT_EQ(screen->readySpeed, 1);

    // Play starts while the network is unreachable: it counts as a disconnection.
    auto& reach = Engine::SystemInfo::Current().internetReachability;
    reach = Engine::NetworkReachability::NotReachable;
    clock->now += PKGameCtrl::gameUIReadyAnimLength;
    Ctrl().Start2Play();
    // No message was sent: Start2Play looks at the network itself. The interruptions during the
    // ready animation did not pause the replay, which is why the count is 1.
    EXPECT_TRUE(Ctrl().isDisconnected);
    EXPECT_EQ(screen->disconnectBoxes, 1);
    EXPECT_EQ(screen->boxSeconds, 120);
    EXPECT_EQ(replay->pauses, 1);
    // Back in front with the network back: the disconnection ends there.
    Orvane::Track::EnterBackgroundTrackEvent().Trigger();
    // Again no connected message follows. Coming to the front checks the network and ends the
    // disconnection, and the 4 s away leave 116 of 120.
    reach = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    clock->now += 4;
    Orvane::Track::EnterForegroundTrackEvent().Trigger();
    EXPECT_FALSE(Ctrl().isDisconnected);
    EXPECT_EQ(screen->disconnectCloses, 1);
    EXPECT_NEAR(clock->intervalSeconds, 116, 1e-3);
}

// The ways a duel can be handed over or be left to count as a loss.
enum class Path { SelfClears, OtherClears, GiveUp, QuitBox, DisconnectBox, AppQuit, LeftInBackground };

// Runs the 7 x 7 = 49 ordered pairs, a path followed by itself included. Whichever comes first
// settles the duel, and the second must find it settled.
TEST_F(PKGameCtrlTest, EveryPairOfHandOverPathsHandsOverOnce) {
    auto& bus = Orvane::EventManager::YarvEventManager::Instance();
    Ctrl().RegisterEvents();
    const Path all[] = {Path::SelfClears, Path::OtherClears,   Path::GiveUp,          Path::QuitBox,
                        Path::DisconnectBox, Path::AppQuit, Path::LeftInBackground};
    auto run = [&](Path p) {
        // Everything but the quit happens with the application in front.
        if (p != Path::AppQuit && Ctrl().isBackGround) Orvane::Track::EnterForegroundTrackEvent().Trigger();
        switch (p) {
        case Path::SelfClears: Ctrl().SomeBodyWin(true); break;
        case Path::OtherClears: Ctrl().SomeBodyWin(false); break;
        case Path::GiveUp:
            Ctrl().SomeBodyOutOfSpace(true);
            Ctrl().PlayerFailed().Forget();
            break;
        case Path::QuitBox:
            // Cleared first, as the callback of an earlier pair would otherwise still be there and
            // be pressed when no box opens.
            screen->leave = nullptr;
            Ctrl().ShowQuitEnsureMessagebox();
            if (auto leave = screen->leave) leave();
            break;
        case Path::DisconnectBox:
            screen->quit = nullptr;
            bus.SendEventMessage(YarvEventName::InternetDisconnected);
            if (auto quit = screen->quit) quit();
            // The network comes back after the box, so the second path does not run as if still
            // cut off.
            bus.SendEventMessage(YarvEventName::InternetConnected);
            break;
        case Path::AppQuit: Orvane::Track::ApplicationQuitTrackEvent().Trigger(); break;
        case Path::LeftInBackground: Orvane::Track::EnterBackgroundTrackEvent().Trigger(); break;
        }
    };
    for (Path a : all)
        for (Path b : all) {
            SCOPED_TRACE(testing::Message() << "paths " << static_cast<int>(a) << " then " << static_cast<int>(b));
            versus.handed.clear();
            versus.marked = false;
            // A box left showing by the last pair would keep this pair's box from opening.
            screen->disconnectShown = false;
            Play();
            run(a);
            run(b);
            // The next start counts a duel still marked as left in the background.
            if (versus.marked) versus.handed.push_back(false);
            if (Ctrl().isBackGround) Orvane::Track::EnterForegroundTrackEvent().Trigger();
            EXPECT_EQ(versus.handed.size(), 1u);
        }
}

} // namespace
} // namespace VersusTest
