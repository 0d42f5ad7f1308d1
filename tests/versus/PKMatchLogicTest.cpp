// The duel side's rules: insertion, matches, results, hint, undo, revive and shuffle choices, and
// the shipped recordings replayed on their boards.
#include <gtest/gtest.h>

#include "DuelSupport.h"
#include "VersusFixture.h"
#include "versus/OfflinePKRecordReader.h"
#include "versus/PKGameCtrl.h"
#include "versus/PKLevelReader.h"

namespace VersusTest {
namespace {

/// The row's kinds left to right.
std::string Row(const PKMatchLogic& side) {
    // Walks targetIndexList, the row as it is laid out, and not targetPool, which keeps the order
    // of the taps.
    std::string out;
    for (int i : side.targetIndexList) out += side.Find(i)->id();
    return out;
}

/// A side over `board` with the toys of `row` (indexes into board) tapped in that order.
PKMatchLogic SideWith(const std::string& board, const std::vector<int>& taps) {
    // No match pass runs here, so a completed triple stays in the row until the test removes it.
    // Several cases below depend on that.
    PKMatchLogic side(true);
    side.initLevelData(Toys(board));
    for (int i : taps) side.selectToy(i);
    return side;
}

// In the first case the taps build A, AB, ABB, ABBC, and the B at index 4 then goes in behind the
// second B and pushes C right, giving ABBBC. A kind that is new to the row goes to the right end.
TEST(PKMatchLogicTest, InsertionGoesAfterTheLastOfItsKind) {
    struct Case {
        const char* board;
        std::vector<int> taps;
        const char* row;
    } cases[] = {
        {"ABBCBD", {0, 1, 2, 3, 4}, "ABBBC"}, // A B B C + B
        {"ABBCBD", {0, 1, 2, 3, 5}, "ABBCD"}, // A B B C + D at the right end
        {"ABAB", {0, 1, 2, 3}, "AABB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        auto side = SideWith(c.board, c.taps);
        EXPECT_EQ(Row(side), c.row);
        EXPECT_EQ(side.targetPool, c.taps) << "the put-in order is the tap order";
        // A tapped toy must leave the ground list, or it would count as being on the board and in
        // the row at once.
        for (int i : c.taps) EXPECT_EQ(std::count(side.groundIndexList.begin(), side.groundIndexList.end(), i), 0);
    }
}

TEST(PKMatchLogicTest, TriplesAreFoundLeftToRightAndLeaveTheRow) {
    auto one = SideWith("AAAB", {0, 1, 2});
    auto matches = one.GetMatchDataList();
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].type, 0);
    // The first call claims the three toys while they are still in the row. Without that claim a
    // second pass before DeleteMatchDatas would report the same triple again.
    EXPECT_TRUE(one.GetMatchDataList().empty()) << "toys in a running match are not matched again";
    one.DeleteMatchDatas(matches);
    EXPECT_TRUE(one.targetIndexList.empty());
    EXPECT_TRUE(one.targetPool.empty());

    // Here 3, 4 and 5 are the A's and 0, 1 and 2 the B's. The taps alternate between the kinds,
    // yet the row groups them, and A stands left because it was tapped first.
    auto two = SideWith("BBBAAA", {3, 0, 4, 1, 5, 2}); // row A A A B B B
    EXPECT_EQ(Row(two), "AAABBB");
    matches = two.GetMatchDataList();
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].matchList[0]->id(), "A") << "the A's first";
    EXPECT_EQ(matches[1].matchList[0]->id(), "B");
}

// A win needs board and row both empty, while over already holds once the board is empty or the
// row has seven toys. Out of space is narrower than full: seven toys with a triple among them are
// full, but the triple will still make room.
TEST(PKMatchLogicTest, SideResults) {
    struct Case {
        const char* what;
        const char* board;
        std::vector<int> taps;
        bool win, full, over, outOfSpace;
    } cases[] = {
        {"board and row empty", "AAA", {0, 1, 2}, false, false, true, false}, // before the match pass
        {"one toy left on the board", "AAAB", {0, 1, 2}, false, false, false, false},
        {"six in the row", "ABCDEFG", {0, 1, 2, 3, 4, 5}, false, false, false, false},
        {"seven, no match", "ABCDEFG", {0, 1, 2, 3, 4, 5, 6}, false, true, true, true},
        {"seven with a triple", "AAABCDE", {0, 1, 2, 3, 4, 5, 6}, false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto side = SideWith(c.board, c.taps);
        EXPECT_EQ(side.checkWin(), c.win);
        EXPECT_EQ(side.checkOutOfSlots(), c.full);
        EXPECT_EQ(side.checkOver(), c.over);
        EXPECT_EQ(side.checkOutOfSlotsWithOutMatch(), c.outOfSpace);
    }
    // The same three taps as in the first case, now followed by a match pass. The row empties as
    // well, and over becomes a win.
    auto cleared = SideWith("AAA", {0, 1, 2});
    MatchPass(cleared);
    EXPECT_TRUE(cleared.checkWin());
    // checkOutOfSlotsWithOutMatch has to search for a triple without claiming it. If it claimed
    // the A's, the next GetMatchDataList would return nothing and the triple would stay in the
    // row.
    auto looked = SideWith("AAABCDE", {0, 1, 2, 3, 4, 5, 6});
    looked.checkOutOfSlotsWithOutMatch();
    EXPECT_EQ(looked.GetMatchDataList().size(), 1u) << "looking for a match claims no toy";
}

TEST(PKMatchLogicTest, HintChoice) {
    // Row A B B C: one more B.
    auto side = SideWith("ABBCBAA", {0, 1, 2, 3});
    // B leads with two in the row and lacks one, so the answer is index 4. The A's at 5 and 6 are
    // passed over because A has just one toy in the row.
    EXPECT_EQ(side.GetHintToys(), std::vector<int>({4}));
    // Row A B (equal counts): two more A.
    side = SideWith("ABAAB", {0, 1});
    // A and B have one toy each in the row. A can be completed with 2 and 3, while the board holds
    // a single further B at 4.
    EXPECT_EQ(side.GetHintToys(), std::vector<int>({2, 3}));
    // Empty row: the kind of one board toy drawn at random, three of it.
    side = SideWith("ABBBAA", {});
    auto rng = std::make_shared<ScriptedRandom>();
    // The draw ranges over the six board toys, and position 2 is a B, so the hint is the three B's
    // at 1, 2 and 3. A kind with more toys on the board is therefore more likely to be drawn.
    rng->ints = {2};
    side.random = rng;
    EXPECT_EQ(side.GetHintToys(), std::vector<int>({1, 2, 3}));
    EXPECT_EQ(rng->asked, std::vector<std::string>({"int 0..6"}));
    side = SideWith("A", {0});
    EXPECT_FALSE(side.CanHint()) << "nothing of its kind left on the board";
    side = SideWith("", {});
    // The result is an optional, so having no hint is an empty optional and not an empty list.
    EXPECT_FALSE(side.GetHintToys()) << "empty board";
}

TEST(PKMatchLogicTest, HintToysCompleteATripleOnlyWhileTouchIsOn) {
    auto side = SideWith("ABBCBAA", {0, 1, 2, 3});
    bool touch = false;
    // The lambda reads touch by reference, so changing the variable below switches the same side
    // from refusing to accepting.
    side.isGamingTouch = [&] { return touch; };
    EXPECT_FALSE(side.findToyMatch(side.GetHintToys(), 1));
    EXPECT_EQ(Row(side), "ABBC");
    touch = true;
    // On success the moved indexes come back, the B joins its kind in the row and the toy is
    // marked as chosen by a hint. That mark is what later keeps it out of undo.
    EXPECT_EQ(side.findToyMatch(side.GetHintToys(), 1), std::vector<int>({4}));
    EXPECT_EQ(Row(side), "ABBBC");
    EXPECT_TRUE(side.Find(4)->isChosenByHint);
    EXPECT_FALSE(side.findToyMatch(std::vector<int>{}, 1)) << "an empty choice";
}

TEST(PKMatchLogicTest, UndoTakesTheNewestPutInToyBack) {
    auto side = SideWith("ABC", {0, 1});
    EXPECT_TRUE(side.CanUndo());
    // The newest toy is the B at index 1. The board held only 2 by then, so it becomes 2, 1: after
    // an undo the ground list is no longer in index order.
    side.Undo();
    EXPECT_EQ(Row(side), "A");
    EXPECT_EQ(side.groundIndexList, std::vector<int>({2, 1})) << "appended at the end";

    auto hinted = SideWith("AAAB", {});
    // Both toys enter through findToyMatch and carry the hint mark, so the row is not empty and
    // there is still nothing to undo.
    hinted.findToyMatch(std::vector<int>{0, 1}, 1);
    EXPECT_FALSE(hinted.CanUndo()) << "every put-in toy came from a hint";
    auto empty = SideWith("AB", {});
    // With nothing put in, UndoData answers -1 and Undo must leave the board as it was instead of
    // using that value as an index.
    EXPECT_EQ(empty.UndoData(), -1);
    empty.Undo();
    EXPECT_EQ(empty.groundIndexList, std::vector<int>({0, 1}));
}

TEST(PKMatchLogicTest, ReviveCompletesTheStrongestKinds) {
    // Row A A B C C D D (full), board holds more of each.
    auto side = SideWith("AABCCDDACDB", {0, 1, 2, 3, 4, 5, 6});
    EXPECT_EQ(Row(side), "AABCCDD");
    // A, C and D have two toys each in the row and lack one, found at 7, 8 and 9. B has one toy
    // and would need two, so it is left out although the board holds one at 10.
    EXPECT_EQ(side.FindIdxsForRevive(), std::vector<int>({7, 8, 9})) << "A, C, D";
    auto two = SideWith("AABAB", {0, 1, 2});
    // A is completed by index 3. B gets the one toy left, index 4, even though that makes only two
    // of it.
    EXPECT_EQ(two.FindIdxsForRevive(), std::vector<int>({3, 4})) << "only the row's two kinds";
}

TEST(PKMatchLogicTest, ShuffleDrawsPerToyInOrder) {
    auto side = SideWith("ABC", {0});
    auto rng = std::make_shared<ScriptedRandom>();
    // Each board toy uses five draws: size of x, sign of x, y, size of z, sign of z. A sign draw
    // of 0 means negative and 1 positive. The first toy takes 450 with 0, 200, and 500 with 1,
    // which gives -450, 200, 500.
    rng->floats = {450, 200, 500, 410, 160, 590};
    rng->ints = {0, 1, 1, 0};
    side.random = rng;
    auto forces = side.shuffleToys();
    ASSERT_EQ(forces.size(), 2u) << "row toys are not thrown";
    // The sequence of draws is part of the rule: swapping two of them would give other forces for
    // the same random source even if every range stayed the same.
    EXPECT_EQ(rng->asked, std::vector<std::string>({"float 400..600", "int 0..2", "float 150..300", "float 400..600",
                                                    "int 0..2", "float 400..600", "int 0..2", "float 150..300",
                                                    "float 400..600", "int 0..2"}));
    EXPECT_EQ(forces[0].index, 1);
    EXPECT_FLOAT_EQ(forces[0].x, -450);
    EXPECT_FLOAT_EQ(forces[0].y, 200);
    EXPECT_FLOAT_EQ(forces[0].z, 500);
    EXPECT_FLOAT_EQ(forces[1].x, 410);
    EXPECT_FLOAT_EQ(forces[1].z, -590);
}

// Replays real level and record data through the same rules, so a change to matching or insertion
// that breaks a shipped recording fails here even when the small boards above still pass.
class ShippedReplayTest : public VersusFixture {
protected:
    void SetUp() override {
        VersusFixture::SetUp();
        LevelReader::levelBundle = TestSupport::BuildResources() / "levelData" / "levels";
        OfflinePKRecordReader::init();
        InstallCatalogue();
    }
    void TearDown() override {
        ToyItems::Reset();
        VersusFixture::TearDown();
    }
};

TEST_F(ShippedReplayTest, EveryWinClearsItsBoardAndEveryOutOfSpaceFillsTheRow) {
    for (int n = 1; n <= 154; ++n) {
        SCOPED_TRACE(n);
        const std::string text = OfflinePKLogic::LevelText(n);
        auto toys = PKGameCtrl::BuildToys(PKLevelReader::ReadLevel(n), n);
        // Toys leave the row only in threes, so a board whose size is not a multiple of three
        // could never be cleared.
        ASSERT_EQ(toys.size() % 3, 0u);
        for (auto type : {GameRecordResult::Win, GameRecordResult::WinWithItem, GameRecordResult::OutOfSpace}) {
            SCOPED_TRACE(static_cast<int>(type));
            PKMatchLogic side(false);
            side.initLevelData(toys);
            auto record = OfflinePKRecordReader::ReadRecord(text, type, 120);
            // Without operations the loop below would check nothing, so an empty record has to
            // fail here.
            ASSERT_FALSE(record.operateQueues.empty());
            for (const auto& op : record.operateQueues) {
                // The row may run out of space only through the last operation. If it is full
                // earlier, the recording goes on past the end of its own duel.
                ASSERT_FALSE(side.checkOutOfSlotsWithOutMatch()) << "row full before op " << op.id;
                Replay(side, op);
            }
            if (type == GameRecordResult::OutOfSpace)
                EXPECT_TRUE(side.checkOutOfSlotsWithOutMatch());
            else
                EXPECT_TRUE(side.checkWin());
        }
    }
}

} // namespace
} // namespace VersusTest
