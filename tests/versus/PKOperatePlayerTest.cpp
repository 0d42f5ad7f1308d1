// The opponent's replay on a fake clock and board: the time factor, the schedule and its catch-up
// after a late start or a pause, which toys each operation takes, and operations that fail.
#include <cmath>
#include <map>
#include <stdexcept>

#include <gtest/gtest.h>

#include "DuelSupport.h"
#include "support/EngineTest.h"
#include "versus/PKMatchLogic.h"
#include "versus/PKOperatePlayer.h"

namespace VersusTest {
namespace {

/// One-shot timers that fire when the test moves the time on; writes down each wait.
class TimerClock : public IPKDuelClock {
public:
    struct Pending {
        // The absolute time at which the timer fires, on the scale of now, and not the wait that
        // was asked for.
        double due;
        std::function<void()> f;
    };
    // Starts far from zero, so elapsed time comes out right only as a difference between two
    // readings.
    double now = 5000;
    std::vector<Pending> pending;
    // Every wait asked for, in order, and kept after the timer has fired, unlike pending. The
    // tests read the schedule from it by position.
    std::vector<float> waits;
    double Now() override { return now; }
    void After(float seconds, std::function<void()> f) override {
        waits.push_back(seconds);
        pending.push_back({now + seconds, std::move(f)});
    }
    // The replay is driven by After alone here; interval calls are accepted and have no effect.
    void StartInterval(float, float, std::function<void()>, std::function<void()>) override {}
    void CancelInterval() override {}
    /// Moves the time on by `seconds`, firing every timer due on the way in order.
    void Advance(double seconds) {
        const double end = now + seconds;
        // Searches again after each callback, because a step that has been played asks for the
        // next timer, and that one may be due inside the same stretch of time.
        for (;;) {
            auto next = pending.end();
            for (auto it = pending.begin(); it != pending.end(); ++it)
                if (it->due <= end + 1e-6 && (next == pending.end() || it->due < next->due)) next = it;
            if (next == pending.end()) break;
            // The callback is moved out and its entry erased before the call, since the callback
            // may call After, which grows the vector and would invalidate the iterator.
            auto f = std::move(next->f);
            // The clock stands at the due time while the callback runs, so a wait worked out
            // inside it starts from there and not from the end of the stretch. It never moves back
            // for a timer that is overdue.
            now = std::max(now, next->due);
            pending.erase(next);
            f();
        }
        now = end;
    }
};

/// The opponent's board toys with their heights (the index unless set).
class FakeBoard : public IPKReplayBoard {
public:
    explicit FakeBoard(PKMatchLogic& side) : side(side) {}
    // A reference to the fixture's side, which the player changes too, so both see the same board
    // and row.
    PKMatchLogic& side;
    std::map<int, float> height;
    std::vector<std::pair<int, float>> moves;
    std::vector<std::string> announced;
    bool throwOnMove = false;
    std::vector<std::pair<int, float>> BoardToys(const std::string& id) override {
        std::vector<std::pair<int, float>> out;
        // Goes through the ground list, so a toy already taken is not offered again. Without an
        // entry in height, the toy with the highest index lies on top.
        for (int index : side.groundIndexList)
            if (auto d = side.Find(index); d && d->id() == id)
                out.emplace_back(index, height.count(index) ? height[index] : static_cast<float>(index));
        return out;
    }
    void MoveToRow(int index, float speed) override {
        // Throws before the move is noted or a match pass runs, so what the side holds afterwards
        // is the player's own doing.
        if (throwOnMove) throw std::runtime_error("board gone");
        moves.emplace_back(index, speed);
        // Clears finished triples right after the move, which keeps a long replay from filling the
        // row.
        MatchPass(side);
    }
    void AnnounceItem(ItemType type, float speed) override {
        // The speed is cut to a whole number, so a speed of 1 reads x1.
        announced.push_back("item " + std::to_string(static_cast<int>(type)) + " x" + std::to_string(static_cast<int>(speed)));
    }
    void AnnounceRevive(float speed) override { announced.push_back("revive x" + std::to_string(static_cast<int>(speed))); }
};

PKOperate Op(int64_t ticks, EPKOprate kind, const std::string& toy) {
    PKOperate op;
    op.timeTicks = ticks;
    op.operate = kind;
    op.toyId = toy;
    return op;
}

class PKOperatePlayerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Eighteen toys of six kinds in index order: 0 to 2 are A, 3 to 5 B, 6 to 8 C and so on.
        // Start passes the same 18 as the number of toys.
        side.initLevelData(Toys("AAABBBCCCDDDEEEFFF"));
    }
    /// Starts a replay of `ops` (one per recorded delay) at factor 1.
    void Start(const std::vector<PKOperate>& ops, float passed = 0) {
        PKGameInfo info;
        PKOperateQueue q;
        // A timeout recording plays at its own pace, so ticks given by a test are plain
        // milliseconds on the clock.
        q.gameResult = GameRecordResult::Timeout;
        q.timeCost = 120000;
        for (auto& op : ops) q.Enqueue(op);
        info.operateQueue = q;
        player.Start(info, 18, passed, PKGameEnterType::Simple);
    }
    // Declared before board and player, which keep references to it: members are built in this
    // order and destroyed in reverse.
    PKMatchLogic side{false};
    std::shared_ptr<TimerClock> clock = std::make_shared<TimerClock>();
    std::shared_ptr<FakeBoard> board = std::make_shared<FakeBoard>(side);
    PKOperatePlayer player{side, board, clock};
};

// A win aims at the robot's expected time, out of space at the player's expected time multiplied
// by the share of toys the recording used. Both are divided by the recording's whole seconds:
// 45900 ms counts as 45, and 54 / 45 is 1.2. For 30 of 60 toys, 90 becomes 45, and 45 / 40 is
// 1.125.
TEST_F(PKOperatePlayerTest, TheTimeFactorStretchesTheRecordingToTheExpectedTime) {
    struct Case {
        const char* name;
        GameRecordResult result;
        int64_t timeCost;
        int ops, items;
        float expPlayer, expRobot;
        PKGameEnterType type;
        float scale;
    };
    const Case cases[] = {
        {"win: 54 s over 45 whole seconds", GameRecordResult::Win, 45900, 10, 60, 0, 54, PKGameEnterType::Simple, 1.2f},
        {"win with item", GameRecordResult::WinWithItem, 60000, 10, 60, 0, 30, PKGameEnterType::Simple, 0.5f},
        {"out of space: 90 x 30 / 60 / 40", GameRecordResult::OutOfSpace, 40000, 30, 60, 90, 0, PKGameEnterType::Simple, 1.125f},
        {"timeout plays at its pace", GameRecordResult::Timeout, 40000, 30, 60, 90, 54, PKGameEnterType::Simple, 1},
        {"editor play keeps 1", GameRecordResult::Win, 45900, 10, 60, 0, 54, PKGameEnterType::EditorPlay, 1},
        {"win under a second", GameRecordResult::Win, 900, 10, 60, 0, 54, PKGameEnterType::Simple, 1},
        {"out of space under a second", GameRecordResult::OutOfSpace, 999, 30, 60, 90, 0, PKGameEnterType::Simple, 1},
        {"out of space on a level without toys", GameRecordResult::OutOfSpace, 40000, 30, 0, 90, 0, PKGameEnterType::Simple, 1},
        {"no expected time", GameRecordResult::Win, 45900, 10, 60, 0, 0, PKGameEnterType::Simple, 1},
        {"negative time cost", GameRecordResult::Win, -5000, 10, 60, 0, 54, PKGameEnterType::Simple, 1},
    };
    for (const auto& c : cases) {
        PKOperateQueue q;
        q.gameResult = c.result;
        q.timeCost = c.timeCost;
        // The delays add up to one second here, far from timeCost, and do not matter: the factor
        // is worked out from timeCost alone.
        for (int i = 0; i < c.ops; ++i) q.Enqueue(Op(100, EPKOprate::Simple, "A"));
        PKGameInfo info;
        info.expPlayerPlayTime = c.expPlayer;
        info.expRobotPlayTime = c.expRobot;
        const float scale = PKOperatePlayer::TimeScale(q, info, c.items, c.type);
        // Costs under a second come to 0 whole seconds, and a level without toys gives a zero
        // divisor too. Those cases must fall back to 1, as an infinite factor would make every
        // later delay useless.
        EXPECT_TRUE(std::isfinite(scale)) << c.name;
        EXPECT_NEAR(scale, c.scale, 1e-5) << c.name;
    }
}

TEST_F(PKOperatePlayerTest, AScaledDelayFallsLaterOnTheTimeline) {
    PKGameInfo info;
    info.expRobotPlayTime = 54;
    PKOperateQueue q;
    q.gameResult = GameRecordResult::Win;
    q.timeCost = 45900;
    q.Enqueue(Op(1000, EPKOprate::Simple, "A"));
    q.Enqueue(Op(1000, EPKOprate::Simple, "A"));
    info.operateQueue = q;
    player.Start(info, 18, 0, PKGameEnterType::Simple);
    EXPECT_NEAR(player.expTimeScale, 1.2f, 1e-5);
    // The first operation is due at 1000 x 1.2 = 1200 ms. The clock stops just short of it at 1.19
    // s, then passes it at 1.21 s.
    clock->Advance(1.19);
    EXPECT_TRUE(board->moves.empty());
    clock->Advance(0.02);
    ASSERT_EQ(board->moves.size(), 1u);
    // The timeline counts scaled milliseconds and advances by the delay that was due, not by the
    // clock, so the overshoot of the test does not add up.
    EXPECT_EQ(player.logicUsedTicks, 1200);
    clock->Advance(1.2);
    EXPECT_EQ(board->moves.size(), 2u);
    EXPECT_EQ(player.logicUsedTicks, 2400);
    // The factor stretches the delay and leaves the speed of the move at 1; a higher speed is kept
    // for catching up.
    EXPECT_FLOAT_EQ(board->moves[1].second, 1);
}

TEST_F(PKOperatePlayerTest, ALateStartPlaysTheFirstOperationFasterAndKeepsTheTimeline) {
    Start({Op(1500, EPKOprate::Simple, "A"), Op(1100, EPKOprate::Simple, "B")}, 2);
    ASSERT_EQ(clock->waits.size(), 1u);
    // The duel is already 2 s old and the first operation was due at 1.5 s. A late operation waits
    // a third of its delay, 0.5 s, and moves at speed 3.
    EXPECT_NEAR(clock->waits[0], 0.5f, 1e-4);
    clock->Advance(0.5);
    ASSERT_EQ(board->moves.size(), 1u);
    EXPECT_FLOAT_EQ(board->moves[0].second, 3);
    EXPECT_EQ(player.logicUsedTicks, 1500);
    // The timeline is at 1.5 s, the clock at 2.5 s: the next, due at 2.6 s, is on time.
    EXPECT_NEAR(clock->waits[1], 0.1f, 1e-3);
    clock->Advance(0.1);
    ASSERT_EQ(board->moves.size(), 2u);
    EXPECT_FLOAT_EQ(board->moves[1].second, 1);
}

TEST_F(PKOperatePlayerTest, AfterAPauseEachOperationWaitsAThirdUntilCaughtUp) {
    std::vector<PKOperate> ops;
    for (int i = 0; i < 18; ++i) ops.push_back(Op(1000, EPKOprate::Simple, std::string(1, static_cast<char>('A' + i / 3))));
    Start(ops);
    clock->Advance(1);
    ASSERT_EQ(board->moves.size(), 1u);
    player.Pause();
    // The timer asked for before the pause still fires in this stretch, since the clock cannot
    // take it back, and the player has to ignore it.
    clock->Advance(10);
    EXPECT_EQ(board->moves.size(), 1u) << "nothing plays while paused";
    player.Resume();
    // Timeline 1 + k s against clock 11 + k/3 s: late for the 14 steps before it has caught up.
    clock->Advance(30);
    ASSERT_EQ(board->moves.size(), 18u);
    // Leaves out the wait of the first operation and the one that was pending when the pause
    // began.
    const std::vector<float> waits(clock->waits.begin() + 2, clock->waits.end());
    int late = 0;
    while (late < static_cast<int>(waits.size()) && std::fabs(waits[late] - 1.0f / 3) < 1e-4) ++late;
    EXPECT_EQ(late, 14);
    for (int i = 0; i < 14; ++i) EXPECT_FLOAT_EQ(board->moves[1 + i].second, 3) << i;
    EXPECT_FLOAT_EQ(board->moves[15].second, 1);
    // All 18 recorded delays count in full, although 14 of them were waited for only a third as
    // long.
    EXPECT_EQ(player.logicUsedTicks, 18000);
}

TEST_F(PKOperatePlayerTest, EachKindTakesItsToys) {
    // Toys 0..2 are A, 3..5 B: heights put A's highest at 1 and B's lowest at 5 then 3.
    board->height = {{0, 2}, {1, 9}, {2, 9}, {3, 1}, {4, 7}, {5, 0}};
    // A plain move takes the highest toy of its kind, a hint the lowest ones. The hint's payload
    // is the kind and the count, so "B,2" picks 5 at height 0 and then 3 at height 1.
    Start({Op(10, EPKOprate::Simple, "A"), Op(10, EPKOprate::Hint, "B,2"), Op(10, EPKOprate::Undo, ""),
           Op(10, EPKOprate::Shuffle, "")});
    // Each delay is 10 ms, so a step of 11 ms plays exactly one operation and the last stretch of
    // 22 ms plays the remaining two.
    clock->Advance(0.011);
    ASSERT_EQ(board->moves.size(), 1u);
    EXPECT_EQ(board->moves[0].first, 1) << "the highest A, the first of equals";
    EXPECT_EQ(side.targetIndexList, (std::vector<int>{1}));
    clock->Advance(0.011);
    EXPECT_EQ(side.targetIndexList, (std::vector<int>{1, 5, 3})) << "the two lowest B";
    clock->Advance(0.022);
    // The hint, the undo and the shuffle are each announced once, in the order played. The plain
    // move adds no entry.
    EXPECT_EQ(board->announced, (std::vector<std::string>{"item 1 x1", "item 5 x1", "item 0 x1"}));
}

TEST_F(PKOperatePlayerTest, ARevivePayloadTakesTheLowestOfEachKind) {
    board->height = {{6, 5}, {7, 1}, {8, 3}};
    // The payload lists kinds with counts, parted by a bar, and is taken in that order. The C's at
    // 7 and 8 lie lowest at heights 1 and 3, then comes the A at 0, whose height is its index.
    Start({Op(10, EPKOprate::Revive, "C,2|A,1")});
    clock->Advance(0.011);
    EXPECT_EQ(side.targetIndexList, (std::vector<int>{7, 8, 0}));
    EXPECT_EQ(board->announced, (std::vector<std::string>{"revive x1"}));
}

TEST_F(PKOperatePlayerTest, AnOperationThatCannotBePlayedIsSkippedAndTheReplayGoesOn) {
    struct Case {
        const char* name;
        PKOperate bad;
    };
    const Case cases[] = {
        {"a kind not on the board", Op(10, EPKOprate::Simple, "Z")},
        {"a hint of a kind not on the board", Op(10, EPKOprate::Hint, "Z,3")},
        {"a hint without a count", Op(10, EPKOprate::Hint, "A")},
        {"a hint with a bad count", Op(10, EPKOprate::Hint, "A,x")},
        {"a revive of nothing", Op(10, EPKOprate::Revive, "|")},
    };
    for (const auto& c : cases) {
        // The cases share one side, so the board is dealt anew and the row emptied each time. No
        // heights are set, so index 5 is the highest B.
        side.initLevelData(Toys("AAABBB"));
        board->moves.clear();
        Start({c.bad, Op(10, EPKOprate::Simple, "B")});
        clock->Advance(0.05);
        // Exactly one move means the bad operation took no toy and the good one after it was still
        // played.
        ASSERT_EQ(board->moves.size(), 1u) << c.name;
        EXPECT_EQ(side.targetIndexList, (std::vector<int>{5})) << c.name;
        EXPECT_FALSE(player.HasNext()) << c.name;
    }
    // A move that throws inside the timer's callback does not end the chain.
    side.initLevelData(Toys("AAABBB"));
    board->throwOnMove = true;
    Start({Op(10, EPKOprate::Simple, "A"), Op(10, EPKOprate::Simple, "B")});
    clock->Advance(0.05);
    // The player puts the toy into the row before it asks the board to move it, so both toys count
    // although both moves threw. The timeline also advanced for both, 10 ticks each.
    EXPECT_EQ(side.targetIndexList.size(), 2u);
    EXPECT_EQ(player.logicUsedTicks, 20);
}

TEST_F(PKOperatePlayerTest, AfterStopAPendingStepDoesNothing) {
    Start({Op(100, EPKOprate::Simple, "A"), Op(100, EPKOprate::Simple, "A")});
    EXPECT_TRUE(player.HasNext());
    player.Stop();
    // Resuming must not bring a stopped replay back. The timer already asked for still fires
    // during the 5 seconds and has to find nothing to do.
    player.Resume();
    clock->Advance(5);
    EXPECT_TRUE(board->moves.empty());
    EXPECT_TRUE(side.targetIndexList.empty());
}

TEST_F(PKOperatePlayerTest, TheRecordingsResultAsADuelResult) {
    const std::pair<GameRecordResult, PKGameResult> cases[] = {
        {GameRecordResult::Win, PKGameResult::Win},          {GameRecordResult::WinWithItem, PKGameResult::Win},
        {GameRecordResult::Timeout, PKGameResult::OutOfTime}, {GameRecordResult::OutOfSpace, PKGameResult::OutOfSpace},
        {GameRecordResult::Default, PKGameResult::None},      {GameRecordResult::End, PKGameResult::None},
    };
    for (auto [record, duel] : cases) {
        // The result is read from the queue itself, so setting it there is enough and no replay
        // has to be started. Default and End stand for no finished duel and map to None.
        player.operateQueue.gameResult = record;
        EXPECT_EQ(player.GetRecordResult(), duel) << static_cast<int>(record);
    }
}

} // namespace
} // namespace VersusTest
