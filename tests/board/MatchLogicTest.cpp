// Slot-row rules: insertion, matching and end tests as one table; goals, undo and put-back.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/MatchLogic.h"
#include "BoardFixture.h"
#include "data/records/DataMng.h"
#include "support/EngineTest.h"

namespace {

using namespace BoardTest;

// Drives the slot-row rules directly, with levels and taps spelt as strings of kind letters, and
// reads the results back from the rule state. Load must come before Tap, since a tap looks its toy
// up among those still on the board. A tap moves a toy from the board to the row and updates the
// goals at once, but triples leave the row only when Settle is called. The tests therefore look at
// the row on both sides of that call. Undo and put-back run the path the other way, from the row
// to the end of the board list.
class MatchLogicTest : public TestSupport::EngineTest {
protected:
    void Load(const std::string& kinds) {
        logic.initGameData();
        logic.initLevelData(Toys(kinds));
    }
    // Goal toys are loaded with an upper-case letter but tapped with the lower-case one, as in GGG
    // and then ggg; the special toys L and K keep their capital. The assertion leaves just this
    // helper, so a test carries on after a failed tap.
    void Tap(const std::string& kinds) {
        for (char kind : kinds) {
            int index = OnBoard(logic, kind);
            ASSERT_GE(index, 0) << "no " << kind << " on the board";
            logic.selectToy(index);
        }
    }
    MatchLogic logic;
};

// Taps go in without a settle between them (the row settles 0.2 s after its last change); the row
// is then settled and the board's two end tests are made, the win first.
TEST_F(MatchLogicTest, InsertionMatchingAndEndTests) {
    struct Case {
        const char* name;
        const char* level;
        const char* before; // tapped and settled first
        const char* taps;
        bool timeout;
        const char* row;     // before the settle
        std::vector<std::string> matches;
        const char* settled; // after it
        // The two end tests are independent and can both hold. When the last goal fills the
        // seventh slot without a triple, win and loss are both true, so the caller has to ask for
        // the win first.
        bool win, loss;
    } cases[] = {
        {"beside the same kind", "aaabbbcccdddZZZ", "aabc", "b", false, "aabbc", {}, "aabbc", false, false},
        {"a new kind at the end", "aaabbbcccdddZZZ", "aabc", "d", false, "aabcd", {}, "aabcd", false, false},
        {"completes a triple", "aaabbbcccdddZZZ", "aabc", "a", false, "aaabc", {"aaa"}, "bc", false, false},
        {"row A A B and A", "aaabbbZZZ", "aab", "a", false, "aaab", {"aaa"}, "b", false, false},
        {"a special toy alone beside a pair", "aaabbbLZZZ", "aa", "L", false, "aaL", {"L"}, "aa", false, false},
        {"a clock toy alone", "aaaKZZZ", "a", "K", false, "aK", {"K"}, "a", false, false},
        {"a special toy and a triple in one pass", "aaabbbLZZZ", "", "aaLa", false, "aaaL", {"aaa", "L"}, "", false, false},
        {"two triples in one pass", "aaabbbcccZZZ", "c", "aabbab", false, "caaabbb", {"aaa", "bbb"}, "c", false, false},
        {"full row without a triple loses", "aaabbbcccdddeeefffgggZZZ", "abcdef", "g", false, "abcdefg", {}, "abcdefg",
         false, true},
        {"full row whose last toy completes a triple", "aaabbbcccdddeeeZZZ", "aabcde", "a", false, "aaabcde", {"aaa"},
         "bcde", false, false},
        {"the last goal into a full row wins", "Gbbbcccdddeeefffhhh", "bcdefh", "g", false, "bcdefhg", {}, "bcdefhg",
         true, true},
        {"every goal met wins with toys left", "GGGbbb", "b", "ggg", false, "bggg", {"ggg"}, "b", true, false},
        {"no win after a time-out", "GGGbbb", "b", "ggg", true, "bggg", {"ggg"}, "b", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.level);
        Tap(c.before);
        // Clears the matches made by the setup taps, so that the list compared below holds those
        // of the taps under test alone.
        Settle(logic);
        Tap(c.taps);
        logic.setIsTimeout(c.timeout);
        // Triples are still in the row here. Starting from c, the taps aabbab give ca, caa, caab,
        // caabb, caaabb and caaabbb, and the settle then takes both triples in one pass.
        EXPECT_EQ(Row(logic, logic.targetIndexList), c.row);
        EXPECT_EQ(Settle(logic), c.matches);
        EXPECT_EQ(Row(logic, logic.targetIndexList), c.settled);
        bool win = logic.checkWin();
        EXPECT_EQ(win, c.win);
        EXPECT_EQ(logic.checkOutOfSlotsWithOutMatch(), c.loss);
        // The put-in order holds exactly the row's toys.
        std::vector<int> row = logic.targetIndexList, pool = logic.targetPool;
        std::sort(row.begin(), row.end());
        std::sort(pool.begin(), pool.end());
        EXPECT_EQ(row, pool);
    }
}

TEST_F(MatchLogicTest, GoalsFollowTheToysAndTheLastGoalStopsTaps) {
    Load("GGGHHHbbbL");
    int stops = 0, goalChanges = 0, selected = 0;
    logic.winReachedAction = [&] { ++stops; };
    logic.goalChangedAction = [&] { ++goalChanges; };
    logic.selectToyAction = [&](const ToyDataPtr&) { ++selected; };
    EXPECT_EQ(logic.slotsMax, 7);
    EXPECT_EQ(logic.LeftGoals(), 6);
    // Board + row - specials on the board - goals left.
    EXPECT_EQ(logic.LeftBoards(), 10 - 1 - 6);
    Tap("gbg");
    // The tap on b is no goal, so three taps report two goal changes.
    EXPECT_EQ(goalChanges, 2);
    EXPECT_EQ(selected, 3);
    EXPECT_EQ(logic.LeftGoals(), 4);
    // An unknown kind and an amount of zero must both leave the goal list as it is, without adding
    // an entry for the unknown kind.
    logic.RemoveGoal("nothing", 1);
    logic.AddGoal("h", 0);
    EXPECT_EQ(logic.goalsDic, (std::vector<std::pair<std::string, int>>{{"g", 1}, {"h", 3}}));
    // Three g and three h are now in the row beside one b, so the last goal is met before any
    // settle. The stop fires once, and the win test holds while the triples are still lying there.
    Tap("ghhh");
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(logic.checkWin());
    // Reward toys take the next indexes and count as board toys.
    auto extra = Toys("aaaK");
    logic.AddToys(extra);
    // The level took indexes 0 to 9, so the four added toys get 10 to 13. The index is written
    // into the caller's own records, which the rule state shares.
    EXPECT_EQ(extra[3]->index, 13);
    EXPECT_EQ(logic.toyDataList[13], extra[3]);
    EXPECT_EQ(logic.groundIndexList.back(), 13);
    logic.clearLevelData();
    EXPECT_TRUE(logic.toyDataList.empty());
    EXPECT_FALSE(logic.isTimeout);
    EXPECT_EQ(logic.matchHeadTIndex, -1);
}

TEST_F(MatchLogicTest, UndoTakesTheNewestToyWhenOneWasPutInByHand) {
    Load("AAAbbbccc");
    EXPECT_FALSE(logic.CanUndo());
    int hinted = OnBoard(logic, 'b');
    logic.toyDataList[static_cast<size_t>(hinted)]->isChosenByHint = true;
    logic.selectToy(hinted);
    EXPECT_FALSE(logic.CanUndo()); // hinted toys only
    Tap("a");
    // The newest toy is the last one in the put-in order, wherever it lies in the row.
    int hand = logic.targetPool.back();
    hinted = OnBoard(logic, 'b');
    logic.toyDataList[static_cast<size_t>(hinted)]->isChosenByHint = true;
    logic.selectToy(hinted);
    ASSERT_TRUE(logic.CanUndo());
    // The row now reads b b a, while the put-in order is b, a, b. Undo follows the put-in order,
    // so it takes the second b and not the a at the row's end. A hinted toy can be undone as long
    // as one put in by hand is also there.
    EXPECT_EQ(logic.UndoData(), hinted);
    int changes = 0;
    logic.goalChangedAction = [&] { ++changes; };
    EXPECT_EQ(logic.UndoData(), hand);
    // The counter was attached after the first undo, so this one change belongs to the goal toy a.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(logic.LeftGoals(), 3);
    EXPECT_EQ(Row(logic, logic.targetIndexList), "b");
    EXPECT_EQ(logic.groundIndexList.back(), hand);
    EXPECT_EQ(logic.groundIndexList[logic.groundIndexList.size() - 2], hinted);
}

TEST_F(MatchLogicTest, PutBackReturnsTheRowInRowOrderAndRestoresTheGoals) {
    Load("AAAbbbcccddd");
    Tap("bacbd");
    auto rowBefore = logic.targetIndexList;
    int changes = 0;
    logic.goalChangedAction = [&] { ++changes; };
    logic.putbackTargetData();
    // Five toys go back in one call, but the goal change is reported once for the whole row.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(logic.targetIndexList.empty());
    EXPECT_TRUE(logic.targetPool.empty());
    EXPECT_EQ(logic.LeftGoals(), 3);
    // The taps bacbd lay the row out as b b a c d, and the last five board entries must repeat
    // that order, not the order of the taps.
    std::vector<int> tail(logic.groundIndexList.end() - 5, logic.groundIndexList.end());
    EXPECT_EQ(tail, rowBefore);
    EXPECT_EQ(logic.groundIndexList.size(), 12u);
    // Toys of a match in progress have left the row already and stay out.
    Tap("bbb");
    auto matches = logic.GetMatchDataList();
    ASSERT_EQ(matches.size(), 1u);
    logic.DeleteMatchDatas(matches);
    Tap("a");
    logic.putbackTargetData();
    // Twelve toys less the three deleted b leave nine; the a tapped after the deletion is back
    // among them.
    EXPECT_EQ(logic.groundIndexList.size(), 9u);
    EXPECT_EQ(logic.LeftGoals(), 3);
}

} // namespace
