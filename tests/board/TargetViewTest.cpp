// The slot row on the virtual clock: the flight in, the match pass and its cascade, what a stopped
// level leaves, undo and put-back.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "board/BoardWorld.h"
#include "engine/Time.h"

using namespace Engine;
using namespace BoardTest;

namespace {

// Plays taps on a real board in steps of 0.01 s and checks when the slot row reacts. A tap changes
// the rule state at once, the view re-lays the row, and a match pass follows 0.2 s after the last
// change. The fixture notes the time of each match's flight and of its later report, and the tests
// compare these with the time of the tap. Parking the board comes after the start and before the
// first tap. Short frames matter here, because a wait can end only on a frame.
constexpr float kDt = 0.01f;
// Each chained wait resumes at the first frame past its end.
constexpr double kSlack = 0.035;

class TargetViewTest : public BoardWorld {
protected:
    void SetUp() override {
        BoardWorld::SetUp();
        // Called once for each match as it starts to fly, so two matches found in one pass leave
        // two equal times.
        logic->matchToyAction = [this] { flyTimes.push_back(Time::time()); };
        board->matchAction = [this](const std::vector<Toy*>& list, Vector3) {
            reports.push_back({Time::time(), list.size()});
        };
    }
    struct Report {
        double at;
        size_t toys;
    };
    std::vector<double> flyTimes;
    std::vector<Report> reports;
};

TEST_F(TargetViewTest, ATriplePopsAfterPointFourAndTheRowIsIdleAtPointSix) {
    ASSERT_TRUE(Start("aaabbb"));
    Park();
    board->onSelectToy(BoardToy('a'));
    board->onSelectToy(BoardToy('a'));
    SettleRow();
    Toy* third = BoardToy('a');
    board->onSelectToy(third);
    double t0 = Time::time();
    double popAt = -1, idleAt = -1;
    // The plain pointer stays non-null after the toy is destroyed, while this reference turns
    // false. The loop tests it before reading the toy's index.
    Ref<Toy> thirdRef(third);
    while (Time::time() - t0 < 1.2) {
        Frame(kDt);
        double t = Time::time() - t0;
        // The pop is taken as the first frame on which the row no longer finds the toy, although
        // its object may live on for a while.
        if (popAt < 0 && thirdRef && !board->targetView->FindToy(third->index)) popAt = t;
        if (idleAt < 0 && !board->IsTargetViewMoving()) idleAt = t;
    }
    ASSERT_EQ(flyTimes.size(), 1u);
    EXPECT_NEAR(flyTimes[0] - t0, 0.2, kSlack) << "the three fly together at the settle";
    EXPECT_NEAR(popAt, 0.4, kSlack);
    EXPECT_NEAR(idleAt, 0.6, 2 * kSlack);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports[0].at - t0, 0.7, 2 * kSlack);
    EXPECT_FALSE(thirdRef) << "the pop has removed the toy by 1.0 s";
    EXPECT_TRUE(logic->targetIndexList.empty());
}

TEST_F(TargetViewTest, TheToysLeftAfterAMatchSlideIntoTheGapInsteadOfJumping) {
    ASSERT_TRUE(Start("aaabbb"));
    Park();
    board->onSelectToy(BoardToy('a'));
    board->onSelectToy(BoardToy('a'));
    board->onSelectToy(BoardToy('b'));
    SettleRow();
    board->onSelectToy(BoardToy('a'));  // lays in before the b, which moves to the fourth slot
    // The row is a a a b at this point, so the last index belongs to the b.
    Toy* b = board->targetView->FindToy(logic->targetIndexList.back());
    ASSERT_NE(b, nullptr);
    // Distance from the fourth slot to the first, which is the way the b has to travel once the
    // triple is gone. Measuring it keeps the limits below independent of the screen's scale.
    const float gap = std::abs(board->targetView->getLayoutWorldPosByIndex(3, {}).x -
                               board->targetView->getLayoutWorldPosByIndex(0, {}).x);
    ASSERT_GT(gap, 0.0f);
    const double t0 = Time::time();
    float last = b->transform()->position().x, biggestStep = 0;
    while (Time::time() - t0 < 1.0) {
        Frame(kDt);
        const float x = b->transform()->position().x;
        // Keeps the longest move within a single frame. A jump would cover the whole gap in one
        // step and break the limit of a quarter, even though it ended in the right slot.
        biggestStep = std::max(biggestStep, std::abs(x - last));
        last = x;
    }
    EXPECT_NEAR(last, board->targetView->getLayoutWorldPosByIndex(0, b->showOffset).x, gap / 100) << "it ends in the first slot";
    EXPECT_LT(biggestStep, gap / 4) << "it slides there over frames";
}

TEST_F(TargetViewTest, TwoQuickTapsAnimateBothMatchesInOnePass) {
    ASSERT_TRUE(Start("aaaKbbb"));
    Park();
    board->onSelectToy(BoardToy('a'));
    board->onSelectToy(BoardToy('a'));
    SettleRow();
    double t0 = Time::time();
    board->onSelectToy(BoardToy('K'));
    // Five frames are 0.05 s, less than the 0.2 s settle. The second tap restarts that wait, so
    // the pass comes at 0.05 + 0.2 = 0.25 s after the first tap.
    Frames(5, kDt);
    board->onSelectToy(BoardToy('a'));
    SettleRow();
    ASSERT_EQ(flyTimes.size(), 2u);
    EXPECT_DOUBLE_EQ(flyTimes[0], flyTimes[1]) << "one pass found both";
    EXPECT_NEAR(flyTimes[0] - t0, 0.25, kSlack) << "the first re-lay never ended";
    ASSERT_EQ(reports.size(), 2u);
    std::vector<size_t> sizes{reports[0].toys, reports[1].toys};
    // The order of the two reports is left open; what counts is one match of a single toy and one
    // of three.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<size_t>{1, 3}));
}

TEST_F(TargetViewTest, LightningToyMatchesAloneAndThePairStays) {
    ASSERT_TRUE(Start("aaaLbbb"));
    Park();
    board->onSelectToy(BoardToy('a'));
    board->onSelectToy(BoardToy('a'));
    board->onSelectToy(BoardToy('L'));
    SettleRow();
    EXPECT_EQ(RowLetters(), "aa");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].toys, 1u);
}

TEST_F(TargetViewTest, StoppedLevelFinishesTheRelayButRunsNoPass) {
    bool gaming = true;
    boardHost.isGaming = [&gaming] { return gaming; };
    int settles = 0;
    board->gameComplete = [&settles] { ++settles; };
    ASSERT_TRUE(Start("AAAbbb"));
    Park();
    board->onSelectToy(BoardToy('a'));
    board->onSelectToy(BoardToy('a'));
    board->onSelectToy(BoardToy('a'));
    // The level stops while the third toy is still being laid in. All three goals are in the row
    // by then, so a pass would have had both a triple to remove and a win to report.
    gaming = false;
    Frames(100, kDt);
    EXPECT_TRUE(flyTimes.empty());
    EXPECT_FALSE(board->targetView->isMoving);
    EXPECT_EQ(RowLetters(), "aaa") << "no pass ran";
    EXPECT_EQ(settles, 0);
}

TEST_F(TargetViewTest, WinIsReportedOnceAfterTheLastGoalPops) {
    int wins = 0, losses = 0;
    board->gameComplete = [&wins] { ++wins; };
    board->gameFail = [&losses] { ++losses; };
    ASSERT_TRUE(Start("AAAbbb"));
    Park();
    for (int i = 0; i < 3; ++i) board->onSelectToy(BoardToy('a'));
    SettleRow();
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
    EXPECT_TRUE(board->gameOver);
}

TEST_F(TargetViewTest, FullRowWithoutMatchIsReportedAsALoss) {
    int losses = 0;
    board->gameFail = [&losses] { ++losses; };
    ASSERT_TRUE(Start("AAAbbccddeeffgghh"));
    Park();
    // Seven different kinds fill the seven slots without a triple, and none of them is the goal
    // kind a, so no win can come before the loss.
    for (char k : std::string("bcdefgh")) board->onSelectToy(BoardToy(k));
    SettleRow();
    EXPECT_EQ(losses, 1);
}

TEST_F(TargetViewTest, UndoAndPutBackThrowToysBackOntoTheBoard) {
    ASSERT_TRUE(Start("aaabbbccc"));
    Park();
    Toy* a = BoardToy('a');
    Toy* b = BoardToy('b');
    board->onSelectToy(a);
    board->onSelectToy(b);
    SettleRow();
    board->Undo();
    EXPECT_EQ(RowLetters(), "a");
    // The board owns the toy again as soon as Undo returns, before the throw-back has played.
    EXPECT_EQ(board->FindToy(b->index), b);
    EXPECT_TRUE(b->isSelect) << "unpickable until its throw-back ends";
    Frames(60, kDt);
    EXPECT_FALSE(b->isSelect);
    EXPECT_EQ(b->transform()->parent(), board->groundNode);

    board->putbackSlotToys();
    // Both lists are empty at once, while the toy itself still hangs under the row's node until
    // the delay is over.
    EXPECT_TRUE(logic->targetIndexList.empty());
    EXPECT_TRUE(board->targetView->toys.empty());
    EXPECT_EQ(board->FindToy(a->index), a);
    // The checks fall at 0.3 s, before the 0.5 s delay ends, and at 1.1 s, when the throw has
    // finished too.
    Frames(30, kDt);
    EXPECT_EQ(a->transform()->parent(), board->targetView->targetNode) << "thrown back only after 0.5 s";
    Frames(80, kDt);
    EXPECT_EQ(a->transform()->parent(), board->groundNode);
    EXPECT_FALSE(a->isSelect);
}

} // namespace
