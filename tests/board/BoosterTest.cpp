// The boosters' and the tutorial's effects on the board: hint, shuffle, extra and reward toys, the
// tutorial's targets and its pre-move.
#include <gtest/gtest.h>

#include "board/BoardWorld.h"
#include "engine/LayerMask.h"
#include "engine/Time.h"

using namespace Engine;
using namespace BoardTest;

namespace {

// Calls the board's booster and tutorial entry points directly and checks the outcome on two
// sides: the rules' row of record indexes and the toys' position, speed and flags. Toys added to a
// running level go to the toy cache and the rules first, and only then does the board spawn them.
// A match shows in the row only after it has settled, since passes run over frames.
class BoosterTest : public BoardWorld {};

TEST_F(BoosterTest, GuideTargetCompletesAPairInTheRow) {
    struct Case {
        const char* row;
        char kind;
    };
    // "baa": the first a is record 0, so the pending pair is a's. An empty row: the first board
    // toy's kind ('?').
    for (const Case& c : {Case{"", '?'}, Case{"abb", 'b'}, Case{"aaab", 'a'}, Case{"baa", 'a'}, Case{"ab", 'a'}}) {
        SCOPED_TRACE(c.row);
        // Four a's, so that after the row "aaab" one a is still on the board to be the target.
        ASSERT_TRUE(Start("aaaabbbbcc"));
        // The rules' row alone: the tutorial reads it, no pass runs.
        for (char k : std::string(c.row)) logic->selectToy(OnBoard(*logic, k));
        ASSERT_EQ(RowLetters(), c.row);
        Toy* target = board->findGuideToy();
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(Letter(target), c.kind == '?' ? Letter(board->toys.front().get()) : c.kind);
    }
    board->clearView();
    EXPECT_EQ(board->findGuideToy(), nullptr) << "empty board";
}

TEST_F(BoosterTest, SpecialTargetIsTheHighestToyOfItsKind) {
    ASSERT_TRUE(Start("LLaaa"));
    Park();
    Place(BoardToy('L', 0), {0, 1.2f, 0});
    // The higher toy is the second of its kind, so returning the first one found would fail.
    Place(BoardToy('L', 1), {2, 2.5f, 0});
    EXPECT_EQ(board->findSpecialToy("lightning"), BoardToy('L', 1));
    EXPECT_EQ(board->findSpecialToy("extraTime"), nullptr);
}

TEST_F(BoosterTest, HintMovesTheMissingToysAndTheirTripleMatches) {
    ASSERT_TRUE(Start("aaabbbccc"));
    Park();
    for (char k : std::string("abbc")) board->onSelectToy(BoardToy(k));
    SettleRow();

    bool touch = false;
    boardHost.isGamingTouch = [&touch] { return touch; };
    board->findToyMatch();
    EXPECT_EQ(RowLetters(), "abbc") << "taps off: no hint move";

    touch = true;
    // Taken before the hint runs: two of the three b's are in the row, so this is the last one on
    // the board. It makes the row "abbbc", and the triple leaves "ac".
    Toy* hinted = BoardToy('b');
    board->findToyMatch();
    EXPECT_TRUE(logic->toyDataList[static_cast<size_t>(hinted->index)]->isChosenByHint);
    EXPECT_EQ(hinted->matchType, MatchType::Hint);
    SettleRow();
    EXPECT_EQ(RowLetters(), "ac");
}

TEST_F(BoosterTest, ShufflePushesEveryBoardToyAndNoRowToy) {
    // No level has started yet, so this shuffle has to cope with a board without toys.
    board->shuffleToys();
    Frame();
    ASSERT_TRUE(Start("aaabbb"));
    // Gives the spawned toys time to come down, so that the speed measured later comes from the
    // push and not from their fall.
    Frames(60);
    board->onSelectToy(BoardToy('a'));
    Frames(30);
    board->shuffleToys();
    Frame();
    for (auto& ref : board->toys) EXPECT_GT(ref->rigidBody->velocity().Magnitude(), 1.0f);
    EXPECT_EQ(logic->targetIndexList.size(), 1u);
}

TEST_F(BoosterTest, ExtraAndRewardToysSpawnAboveTheBoard) {
    ASSERT_TRUE(Start("aaabbb"));
    // Toys numbers records by position, so the first six letters only fill places: the two
    // lightning records get indexes 6 and 7, following the level's 0 to 5.
    auto extra = Toys("aaabbbLL");
    std::vector<ToyDataPtr> added(extra.begin() + 6, extra.end());
    UseCubes(added);
    logic->AddToys(added);
    board->DropSpecialItems(added);
    for (const auto& r : added) {
        Toy* t = board->FindToy(r->index);
        ASSERT_NE(t, nullptr);
        EXPECT_GE(t->transform()->position().y, 14.0f);
    }
    Frame();
    // Free fall at 9.8 units per second squared needs about half a second to reach this speed, so
    // one frame shows a push.
    EXPECT_LT(board->FindToy(added[0]->index)->rigidBody->velocity().y, -5.0f) << "pushed down";

    auto reward = Toys("aaabbbbbbL");
    std::vector<ToyDataPtr> streak{reward.back()};
    UseCubes(streak);
    logic->AddToys(streak);
    board->InitWinContiniutyItems(streak);
    Toy* r = board->FindToy(streak[0]->index);
    ASSERT_NE(r, nullptr);
    // Unlike the dropped toys this one is held in place and scaled to nothing, so its height can
    // be checked as exactly 14.
    EXPECT_TRUE(r->rigidBody->isKinematic());
    EXPECT_EQ(r->transform()->localScale(), Vector3{});
    EXPECT_EQ(r->gameObject()->layer(), LayerMask::NameToLayer("target"));
    EXPECT_NEAR(r->transform()->position().y, 14.0f, 1e-4f);
}

TEST_F(BoosterTest, GuidePreMovePlacesTheFirstNonGoalToyAtOnce) {
    std::vector<bool> switches;
    boardHost.setGamingTouch = [&switches](bool on) { switches.push_back(on); };
    ASSERT_TRUE(Start("AAAbbb"));
    Frames(10);
    double t0 = Time::time();
    auto task = board->SelectToyForGuide();
    // No frame has run since the call: the row, the final position and both touch switches are
    // already in place when the task is returned. Records 0 to 2 are goals, so record 3, a b, is
    // the one moved.
    EXPECT_EQ(RowLetters(), "b");
    Toy* moved = board->targetView->FindToy(logic->targetIndexList[0]);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->transform()->position(), board->targetView->getLayoutWorldPosByIndex(0, moved->showOffset));
    EXPECT_EQ(switches, (std::vector<bool>{true, false}));
    StepUntil([&task] { return task.IsCompleted(); }, 100, 0.01f);
    // What remains of the task is a wait of 0.2 s, about 20 steps of 0.01 s, with two steps of
    // tolerance.
    EXPECT_NEAR(Time::time() - t0, 0.2, 0.02);
    EXPECT_FALSE(board->IsTargetViewMoving()) << "no re-lay and no pass follow";
}

} // namespace
