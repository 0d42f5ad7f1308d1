// Taps on the board through the engine's pointer input: which toy a ray picks, lifting, sliding and
// releasing, and the taps the board refuses.
#include <gtest/gtest.h>

#include "board/BoardWorld.h"
#include "engine/Input.h"

using namespace Engine;
using namespace BoardTest;

namespace {

class BoardInputTest : public BoardWorld {
protected:
    /// Fills the row with board toys of these kinds, one by one, and lets it settle.
    void FillRow(const std::string& kinds) {
        for (char k : kinds) board->onSelectToy(BoardToy(k));
        SettleRow();
    }
};

TEST_F(BoardInputTest, ARayPicksByRowCountThenByNearness) {
    struct Case {
        const char* name;
        std::string row;
        char front, behind;
        // 'F' the front toy goes to the row, 'B' the one behind, '-' neither.
        char picked;
    };
    for (const Case& c : {Case{"no kind in the row: the nearest", "", 'c', 'a', 'F'},
                          Case{"behind has two in the row, front one", "abb", 'a', 'b', 'B'},
                          Case{"equal counts: the earlier hit keeps its place", "ab", 'a', 'b', 'F'},
                          Case{"only the kind behind is in the row", "b", 'c', 'b', 'B'},
                          Case{"a full row lifts nothing", "abcdefg", 'h', 'a', '-'}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start("aaabbbcccdddeeefffggghhh"));
        Park();
        FillRow(c.row);
        ASSERT_EQ(RowLetters(), c.row);
        Toy* front = BoardToy(c.front);
        Toy* behind = BoardToy(c.behind);
        Place(front, {0.3f, 3, 0.2f});
        Place(behind, {0.3f, 1, 0.2f});
        Frame();
        TapToy(front);
        EXPECT_EQ(front->isSelect, c.picked == 'F');
        EXPECT_EQ(behind->isSelect, c.picked == 'B');
        EXPECT_EQ(board->pickToy.get(), nullptr);
        SettleRow();
    }
}

TEST_F(BoardInputTest, PressLiftsSlidingSwitchesAndReleaseSendsToTheRow) {
    ASSERT_TRUE(Start("aaabbb"));
    Park();
    Toy* a = BoardToy('a');
    Toy* b = BoardToy('b');
    Place(a, {-1.5f, 0.5f, 0});
    Place(b, {1.5f, 0.5f, 0});
    Frame();
    Vector2 pa = ScreenOf(a), pb = ScreenOf(b);
    Input::InjectPointerDown(pa);
    Frame();
    EXPECT_EQ(board->pickToy.get(), a);
    EXPECT_NEAR(a->transform()->position().y, 1.5f, 1e-4f) << "lifted one unit toward the camera";
    EXPECT_TRUE(a->rigidBody->isKinematic());

    Input::InjectPointerMove((pa + pb) * 0.5f);
    Frame();
    EXPECT_EQ(board->pickToy.get(), nullptr) << "leaving the toy puts it down";
    EXPECT_NEAR(a->transform()->position().y, 0.5f, 1e-4f);
    Input::InjectPointerMove(pb);
    Frame();
    EXPECT_EQ(board->pickToy.get(), b);

    Input::InjectPointerUp(pb);
    Frame();
    EXPECT_EQ(RowLetters(), "b");
    EXPECT_TRUE(b->isSelect);
    EXPECT_FALSE(a->isSelect);
}

TEST_F(BoardInputTest, RefusedTapsChangeNothing) {
    ASSERT_TRUE(Start("aaabbb"));
    Park();
    Toy* a = BoardToy('a');
    Place(a, {0, 0.5f, 0});
    Frame();

    bool touch = false;
    boardHost.isGamingTouch = [&touch] { return touch; };
    TapToy(a);
    EXPECT_TRUE(logic->targetIndexList.empty()) << "taps off";
    EXPECT_EQ(a->pickOffset, Vector3{});

    touch = true;
    // Released while the rules report the level over (the clock ran out): put down, not sent.
    Input::InjectPointerDown(ScreenOf(a));
    Frame();
    ASSERT_EQ(board->pickToy.get(), a);
    logic->setIsTimeout(true);
    Input::InjectPointerUp(ScreenOf(a));
    Frame();
    EXPECT_TRUE(logic->targetIndexList.empty());
    EXPECT_FALSE(a->isSelect);
    EXPECT_EQ(a->pickOffset, Vector3{});
    logic->setIsTimeout(false);

    // A toy a storm took cannot be sent.
    logic->toyDataList[static_cast<size_t>(a->index)]->isChosenByLightning = true;
    TapToy(a);
    EXPECT_TRUE(logic->targetIndexList.empty());
}

} // namespace
