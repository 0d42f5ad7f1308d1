// The level statistics: attempts opened by level starts, counters, coin cost and saved play counts;
// and the order in which both statistics and the other listeners hear one record.
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/track/LevelTrackEvents.h"
#include "core/track/TrackEventMng.h"
#include "core/track/TrackHelper.h"
#include "data/records/DataMng.h"
#include "data/records/LevelStatLogic.h"
#include "data/records/PlayerStatLogic.h"
#include "data/RecordTestSupport.h"

namespace {

using Orvane::Track::TrackEvent;
using Orvane::Track::TrackEventListener;
using Orvane::Track::TrackEventMng;
using RecordTest::Json;

// Runs the logic on real track events. Each test gets a new fixture object, and with it a fresh
// LevelStatLogic without an open attempt.
class LevelStatLogicTest : public RecordTest::RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        // The lambda reads playingLevel at each call, so Start() can change the level without
        // setting the source again. The source is in place before Init(), ahead of any event.
        TrackHelper::SetRunningLevelSource({.PlayingLevel = [this] { return playingLevel; }, .Fingerprint = {}});
        logic.Init();
    }

    void Start(int level) {
        // The level must be set before the trigger: the listeners run inside Trigger() and ask the
        // source for the level being played.
        playingLevel = level;
        LevelStartTrackEvent().Trigger();
    }
    // Sends one of the two continue events with its price: a timeout continue when the flag is
    // true, otherwise an out-of-cell continue.
    static void Continue(bool timeout, int cost) {
        if (timeout) {
            TimeoutContinueTrackEvent r;
            r.CostCash = cost;
            r.Trigger();
        } else {
            OutOfCellContinueTrackEvent r;
            r.CostCash = cost;
            r.Trigger();
        }
    }

    int playingLevel = 0;
    LevelStatLogic logic;
};

TEST_F(LevelStatLogicTest, TheFirstStartOfALevelIsStored) {
    // There is no attempt until a level starts, so callers of GetCurLevelStatInfo() must expect
    // null.
    EXPECT_EQ(logic.GetCurLevelStatInfo(), nullptr);
    Start(7);
    ASSERT_NE(logic.GetCurLevelStatInfo(), nullptr);
    EXPECT_EQ(logic.GetCurLevelStatInfo()->PlayNum, 1);
    // The whole stored entry is compared, so a further counter written to the file would fail
    // here.
    EXPECT_EQ(ReadRecordFile("LevelStatData")["Level2StatInfo"]["7"], Json::parse(R"({"Version":1,"PlayNum":1})"));
    EXPECT_TRUE(log.Contains("LevelStatLogic:OnLevelStart curLevel:7 curLevelStatInfo:(PlayNum:1 ShuffleNum:0 "
                             "HintNum:0 FreezeNum:0 UndoNum:0 AddTimeNum:0 StorageNum:0 OutOfCellNum:0 TimeoutNum:0)"));
}

TEST_F(LevelStatLogicTest, ARestartResetsTheAttemptAndCountsTheStart) {
    Start(7);
    // Every value and counter is made non-zero where it can be, so that a field carried into the
    // next attempt would show up in the zero checks below.
    logic.SetTrackInfoStartTime(180);
    logic.SetTrackInfoTargetNumRequire(12);
    logic.SetTrackInfoBoardNumRequire(60);
    logic.SetTrackInfoStartFailCount(2);
    logic.SetTrackInfoToyCount(72);
    ShuffleTrackEvent().Trigger();
    HintTrackEvent().Trigger();
    FreezeTrackEvent().Trigger();
    UndoTrackEvent().Trigger();
    AddTimeTrackEvent().Trigger();
    StormTrackEvent().Trigger();
    Continue(false, 100);
    Continue(true, 0);
    logic.SetTrackInfoFinishTime(95);
    logic.SetTrackInfoStarCount(2);
    logic.SetTrackInfoLeftTargetNum(3);
    logic.SetTrackInfoLeftBoardNum(9);
    // The text has no StormNum label: the storm booster's count is printed as StorageNum.
    EXPECT_EQ(logic.GetCurLevelStatInfo()->ToString(),
              "PlayNum:1 ShuffleNum:1 HintNum:1 FreezeNum:1 UndoNum:1 AddTimeNum:1 StorageNum:1 OutOfCellNum:1 "
              "TimeoutNum:1");

    Start(7);
    const LevelStatInfo& again = *logic.GetCurLevelStatInfo();
    EXPECT_EQ(again.PlayNum, 2);
    // The stored copy was taken at the first start, so the new attempt starts from zero counts.
    for (int value : {again.ShuffleNum, again.HintNum, again.FreezeNum, again.UndoNum, again.AddTimeNum,
                      again.StormNum, again.OutOfCellNum, again.OutOfCellCostCash, again.TimeoutNum,
                      again.TimeoutCostCash, again.DurationRequire, again.TargetNumRequire, again.BoardNumRequire,
                      again.FailCount, again.ElementNumRequire, again.DurationConsume, again.StarNum,
                      again.TargetNumLeft, again.BoardNumLeft})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(ReadRecordFile("LevelStatData")["Level2StatInfo"]["7"]["PlayNum"], 2);

    // Play counts are kept per level, so level 8 begins at 1 although level 7 has reached 2.
    Start(8);
    EXPECT_EQ(logic.GetCurLevelStatInfo()->PlayNum, 1);
}

// Reset() alone keeps the two "left" values. A restart shows them as zero in the test above for
// another reason: it works from the stored copy, which was taken before they were set.
TEST_F(LevelStatLogicTest, ResetKeepsThePlayCountAndWhatWasLeft) {
    LevelStatInfo info;
    info.PlayNum = 4;
    info.HintNum = 2;
    info.TargetNumLeft = 3;
    info.BoardNumLeft = 9;
    info.StarNum = 1;
    auto copy = info.Clone();
    copy->Reset();
    EXPECT_EQ(copy->PlayNum, 4);
    EXPECT_EQ(copy->HintNum, 0);
    EXPECT_EQ(copy->StarNum, 0);
    EXPECT_EQ(copy->TargetNumLeft, 3);
    EXPECT_EQ(copy->BoardNumLeft, 9);
    EXPECT_EQ(info.HintNum, 2) << "the clone is a copy";
}

TEST_F(LevelStatLogicTest, PlayCountsOutliveTheRunAndNothingElseDoes) {
    Start(7);
    Start(7);
    HintTrackEvent().Trigger();
    logic.UpdateCurLevelTimeAndSave(); // the hint is now in the stored copy, but it is not saved
    // The next run: records read back from their files, listeners registered anew.
    DataMng::ResetInstance();
    // The first logic object is still alive, and with its listeners in place it would react to the
    // next start as well. Removing them leaves only the new one to count it.
    TrackEventMng::Instance().RemoveAllEventListener();
    LevelStatLogic next;
    next.Init();
    const auto& stored = DataMng::Instance().LevelStatData->Level2StatInfo;
    // Presence is asserted first because at() throws for an absent key, which would hide the real
    // failure.
    ASSERT_EQ(stored.count(7), 1u);
    EXPECT_EQ(stored.at(7).PlayNum, 2);
    EXPECT_EQ(stored.at(7).HintNum, 0);
    Start(7);
    // Two starts came back from the file and this start adds one, which gives 3.
    EXPECT_EQ(next.GetCurLevelStatInfo()->PlayNum, 3);
}

TEST_F(LevelStatLogicTest, APlayCountAtTheLargestIntStaysThere) {
    const int top = std::numeric_limits<int>::max();
    // The file is written after SetUp() and must still be read, so nothing in SetUp() may load the
    // level records.
    WriteRecordFile("LevelStatData", R"({"Level2StatInfo":{"7":{"Version":1,"PlayNum":)" + std::to_string(top) + "}}}");
    Start(7);
    // Adding one to the largest int would overflow, which is undefined behaviour in C++. The count
    // has to stay put, both in memory and in the file.
    EXPECT_EQ(logic.GetCurLevelStatInfo()->PlayNum, top);
    EXPECT_EQ(ReadRecordFile("LevelStatData")["Level2StatInfo"]["7"]["PlayNum"], top);
}

TEST_F(LevelStatLogicTest, SpentCoinsPriceEveryBoosterUseAndAddTheContinues) {
    SetRemote({{"HintCash", 50}});
    Start(3);
    HintTrackEvent().Trigger();
    HintTrackEvent().Trigger();
    Continue(true, 100);
    EXPECT_EQ(logic.GetCurLevelStatInfo()->TimeoutCostCash, 100);
    // Two hints at 50 make 100, and the timeout continue adds its own 100, giving 200.
    EXPECT_EQ(logic.GetCurLevelStatInfo()->CashConsumeAmount(), 200);

    // Every booster at its remote single price; uses from stock are priced as if bought.
    SetRemote({{"ShuffleCash", 1}, {"HintCash", 10}, {"FreezeCash", 100}, {"AddTimeSingleCash", 1000},
               {"StormSingleCash", 10000}, {"UndoCash", 100000}});
    Start(3);
    ShuffleTrackEvent().Trigger();
    HintTrackEvent().Trigger();
    FreezeTrackEvent().Trigger();
    AddTimeTrackEvent().Trigger();
    StormTrackEvent().Trigger();
    UndoTrackEvent().Trigger();
    Continue(false, 7);
    Continue(false, 20);
    EXPECT_EQ(logic.GetCurLevelStatInfo()->OutOfCellNum, 2);
    // The two out-of-cell continues add 7 and 20, so the total is 111138. The 200 from the earlier
    // attempt is gone because the level was started again.
    EXPECT_EQ(logic.GetCurLevelStatInfo()->CashConsumeAmount(), 111111 + 27);
}

// Events and setters that arrive without an attempt must do nothing: no crash, no file, and
// nothing credited to the level that starts later.
TEST_F(LevelStatLogicTest, RecordsBeforeAnyLevelStartAreIgnored) {
    HintTrackEvent().Trigger();
    Continue(true, 100);
    logic.SetTrackInfoStartTime(60);
    logic.UpdateCurLevelTimeAndSave();
    EXPECT_EQ(logic.GetCurLevelStatInfo(), nullptr);
    EXPECT_FALSE(HasFile("LevelStatData"));
    Start(1);
    EXPECT_EQ(logic.GetCurLevelStatInfo()->HintNum, 0);
    EXPECT_EQ(logic.GetCurLevelStatInfo()->TimeoutNum, 0);
}

TEST_F(LevelStatLogicTest, AContinueOfAnotherClassIsLoggedAndIgnored) {
    // Carries the type of a timeout continue but is not a TimeoutContinueTrackEvent. The handler
    // has to check the class before it reads CostCash, which this object does not have.
    class StrayContinue : public TrackEvent {
    public:
        StrayContinue() : TrackEvent(TrackEventType::TimeoutContinue) {}
    };
    Start(1);
    StrayContinue().Trigger();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "OnTimeoutContinue Error Type:TimeoutContinue"));
    EXPECT_EQ(logic.GetCurLevelStatInfo()->TimeoutNum, 0);
}

// The logic owner initialises the level statistics before the player statistics; both listen
// with High, so for one record the player statistics run first, then the level statistics, then
// every Low listener.
class StatisticsOrderTest : public LevelStatLogicTest {};

TEST_F(StatisticsOrderTest, PlayerThenLevelStatisticsThenLowListeners) {
    struct Spy {
        std::vector<std::pair<int, int>> seen; // StatData.HintNum, attempt's HintNum
        LevelStatLogic* level = nullptr;
        // Notes both counters at the moment it is called, so each pair tells which statistics had
        // already handled the event.
        void On(const TrackEvent&) {
            seen.emplace_back(DataMng::Instance().StatData->HintNum, level->GetCurLevelStatInfo()->HintNum);
        }
    };
    // An attempt must be open first, since the spy dereferences GetCurLevelStatInfo(), which is
    // null before any start.
    Start(5);
    Spy between{{}, &logic}, low{{}, &logic};
    auto& bus = TrackEventMng::Instance();
    // Registered ahead of the other spy and yet expected to run last, which shows that the
    // priority outweighs the order of registration.
    bus.AddEventListener(TrackEventType::Hint, TrackEventListener(&low, &Spy::On), TrackEventMng::Priority::Low);
    // Registered after the level statistics and before the player statistics: it runs between them.
    bus.AddEventListener(TrackEventType::Hint, TrackEventListener(&between, &Spy::On), TrackEventMng::Priority::High);
    // Initialised last and expected to run first: among listeners with High, the latest one
    // registered is called first.
    PlayerStatLogic player;
    player.Init();

    HintTrackEvent().Trigger();
    // The pair {1, 0} means the player statistics had counted the hint and the level statistics
    // had not. By the time the Low spy runs, both have, hence {1, 1}.
    EXPECT_EQ(between.seen, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(low.seen, (std::vector<std::pair<int, int>>{{1, 1}}));
}

} // namespace
