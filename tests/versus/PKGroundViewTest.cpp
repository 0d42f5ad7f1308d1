// The duel board: both halves spawned alike, the mirror while settling, positions in layers, the
// player's taps through the toy camera, the hit preference, the escape check and failed spawns.
#include <gtest/gtest.h>

#include "DuelBoardWorld.h"
#include "engine/Time.h"

namespace VersusTest {
namespace {

using namespace Engine;

class PKGroundViewTest : public DuelBoardWorld {
protected:
    // The halves differ only along z, so adding this to a player's toy gives the place of its
    // twin.
    Vector3 HalfOffset() const { return {0, 0, board->upAreaCenterZ - board->downAreaCenterZ}; }
    static std::vector<Vector3> Angles(const std::vector<Ref<PKToy>>& list) {
        std::vector<Vector3> out;
        // Turning a fixed vector makes rotations comparable by their effect: a quaternion and its
        // negative, which are the same rotation, give the same result.
        for (const auto& ref : list) out.push_back(ref->transform()->rotation() * Vector3{1, 2, 3});
        return out;
    }
};

TEST_F(PKGroundViewTest, BothHalvesSpawnTheSameToysInTheSamePosesAndTheOpponentMirrorsWhileSettling) {
    Spawn("AAABBBCCCDDD");
    ASSERT_EQ(board->selfToys.size(), 12u);
    ASSERT_EQ(board->otherToys.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        PKToy* mine = board->selfToys[i].get();
        PKToy* twin = board->otherToys[i].get();
        EXPECT_EQ(mine->index, twin->index);
        EXPECT_LT((twin->transform()->position() - mine->transform()->position() - HalfOffset()).Magnitude(), 1e-4f);
        EXPECT_TRUE(twin->rigidBody->isKinematic()) << "the opponent's half waits kinematic";
        EXPECT_FALSE(twin->isBelongsToSelf);
    }
    EXPECT_EQ(Angles(board->selfToys), Angles(board->otherToys));
    // Physics moves the player's toys; the opponent's follow exactly.
    for (int f = 0; f < 40; ++f) {
        Frame(0.02f);
        for (size_t i = 0; i < 12; ++i) {
            const Vector3 d = board->otherToys[i]->transform()->position() - board->selfToys[i]->transform()->position();
            ASSERT_LT((d - HalfOffset()).Magnitude(), 1e-4f) << "frame " << f << " toy " << i;
        }
    }
    // Settling ends in a delayed call that this clock runs only on request. Until then the
    // opponent's toys stay kinematic and copy the player's, here for 40 frames or 0.8 s.
    clock->RunAfter();
    Frame(0.02f);
    EXPECT_FALSE(board->otherToys[0]->rigidBody->isKinematic()) << "settled: the opponent's toys get physics";
}

TEST_F(PKGroundViewTest, EveryDuelDrawsTheSamePoses) {
    Spawn("AAABBBCCC");
    const auto first = Angles(board->selfToys);
    // The first spawn leaves the duel marked as preparing, so the mark is cleared before the
    // second one.
    PKGameCtrl::Instance().isPreparing = false;
    // This draw moves the shared random sequence on. Equal poses afterwards show that a spawn does
    // not depend on where the sequence stood.
    Random::Range(0, 100); // whatever ran between the duels
    Spawn("AAABBBCCC");
    EXPECT_EQ(Angles(board->selfToys), first);
}

// The entries of perLayer add up to count, lowest layer first: 20 toys give 15 and 5.
struct LayerCase {
    int count;
    std::vector<int> perLayer;
};

TEST_F(PKGroundViewTest, PositionsComeInLayersOfFifteen) {
    const float d = 1.3f;
    for (const LayerCase& c : {LayerCase{45, {15, 15, 15}}, LayerCase{20, {15, 5}}, LayerCase{3, {3}}}) {
        SCOPED_TRACE(c.count);
        auto positions = PKGroundView::CalculatePos(c.count, {5, 3}, d);
        ASSERT_EQ(positions.size(), static_cast<size_t>(c.count));
        // The index runs on across the layers, so the positions must come lowest layer first, at
        // heights 0, 1.3 and 2.6. With half sizes 5 and 3, x stays within 3.7 and z within 1.7.
        size_t k = 0;
        for (size_t layer = 0; layer < c.perLayer.size(); ++layer)
            for (int i = 0; i < c.perLayer[layer]; ++i, ++k) {
                EXPECT_FLOAT_EQ(positions[k].y, d * static_cast<float>(layer));
                EXPECT_LE(std::abs(positions[k].x), 5 - d);
                EXPECT_LE(std::abs(positions[k].z), 3 - d);
            }
    }
}

TEST_F(PKGroundViewTest, ABoardTooSmallForAnySpacingStillEnds) {
    // A half size of 0.5 less the distance of 1.3 is negative, so the range is clamped to 0 and x
    // must be 0. At 1.31 only 0.01 is left on either side. Fifteen toys cannot keep their distance
    // there, yet all 45 positions must be returned.
    for (Vector2 half : {Vector2{0.5f, 0.5f}, Vector2{0, 0}, Vector2{1.31f, 1.31f}}) {
        auto positions = PKGroundView::CalculatePos(45, half, 1.3f);
        ASSERT_EQ(positions.size(), 45u);
        for (const auto& p : positions) {
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
            EXPECT_LE(std::abs(p.x), std::max(0.0f, half.x - 1.3f) + 1e-6f);
        }
    }
}

TEST_F(PKGroundViewTest, ATapOnAPlayerToySendsItIntoTheRowAfterItsKindAndRecordsIt) {
    Play("AAABBB");
    auto& ctrl = PKGameCtrl::Instance();
    ctrl.operateRecorder.Start("Level1");
    // The toys are lined up 0.6 apart and 1.5 off the centre line, which leaves the centre free
    // for the ones to be tapped.
    for (auto& ref : board->selfToys) Place(ref.get(), {-3 + 0.6f * static_cast<float>(ref->index), 0.5f, board->downAreaCenterZ - 1.5f});
    for (auto& ref : board->otherToys) Place(ref.get(), {-3 + 0.6f * static_cast<float>(ref->index), 0.5f, board->upAreaCenterZ});
    PKToy* a = SelfToy('A');
    PKToy* b = SelfToy('B');
    Place(a, {-1.5f, 0.5f, board->downAreaCenterZ});
    Place(b, {1.5f, 0.5f, board->downAreaCenterZ});
    TapToy(a);
    TapToy(b);
    PKToy* a2 = SelfToy('A');
    Place(a2, {0, 0.5f, board->downAreaCenterZ});
    TapToy(a2);
    // The order of taps was A, B, A, so the second A was inserted beside the first and not put at
    // the end.
    EXPECT_EQ(RowKinds(ctrl.selfMatchLogic), "AAB") << "after its kind";
    ASSERT_EQ(ctrl.operateRecorder.OperateQueue.operateQueues.size(), 3u);
    EXPECT_EQ(ctrl.operateRecorder.OperateQueue.operateQueues[0].operate, EPKOprate::Simple);
    EXPECT_EQ(ctrl.operateRecorder.OperateQueue.operateQueues[0].toyId, "A");

    PKToy* theirs = OtherToy('B');
    Place(theirs, {1.5f, 0.5f, board->upAreaCenterZ});
    TapToy(theirs);
    EXPECT_TRUE(ctrl.otherMatchLogic.targetIndexList.empty()) << "the opponent's toys are not the player's to tap";
    EXPECT_EQ(ctrl.selfMatchLogic.targetIndexList.size(), 3u);
}

TEST_F(PKGroundViewTest, ATapOnAFullRowDoesNothing) {
    Play("AAABBBCCCDDDEEE");
    auto& ctrl = PKGameCtrl::Instance();
    // Two A, two B and one each of C, D and E fill the seven slots without a triple, so nothing
    // clears.
    for (char k : std::string("ABCDEAB")) ctrl.selfMatchLogic.selectToy(SelfToy(k)->index);
    ASSERT_TRUE(ctrl.selfMatchLogic.checkOutOfSlots());
    PKToy* c = SelfToy('C', 1);
    Place(c, {0, 0.5f, board->downAreaCenterZ});
    TapToy(c);
    EXPECT_EQ(ctrl.selfMatchLogic.targetIndexList.size(), 7u);
    // The tap is refused before the toy is marked as selected, so it stays playable on the board.
    EXPECT_FALSE(c->isSelect);
}

TEST_F(PKGroundViewTest, HitsPreferTheKindWithMostToysInTheRow) {
    Play("AAABBBCCCDDD");
    auto& ctrl = PKGameCtrl::Instance();
    for (char k : std::string("AABCC")) ctrl.selfMatchLogic.selectToy(SelfToy(k)->index);
    auto hit = [](Toy* t) {
        RaycastHit h;
        h.transform = t->transform();
        return h;
    };
    // Kinds holding 1, 2, 2 and none in the row: the first hit of a kind with 2 wins.
    PKToy* b = SelfToy('B', 1);
    PKToy* c = SelfToy('C', 2);
    PKToy* a = SelfToy('A', 2);
    PKToy* d = SelfToy('D');
    // B comes first but has one toy in the row. C has two and takes over, A only ties with it and
    // so does not replace it, and D has none.
    EXPECT_EQ(board->checkHits({hit(b), hit(c), hit(a), hit(d)}), c);
    EXPECT_EQ(board->checkHits({hit(d)}), nullptr);
    ctrl.selfMatchLogic.targetIndexList.clear();
    EXPECT_EQ(board->checkHits({hit(b), hit(c)}), nullptr) << "an empty row has no preference";
}

TEST_F(PKGroundViewTest, TheLastFiveToysAreKeptInsideTheWalls) {
    // Six toys are one too many for the check and five are enough for it, so the two rounds stand
    // on either side of the limit.
    for (int left : {6, 5}) {
        SCOPED_TRACE(left);
        Play(left == 6 ? "AAABBB" : "AAABB");
        const float right = board->planeList[3]->position().x;
        PKToy* toy = board->selfToys[0].get();
        Place(toy, {right + 3, 0.5f, board->downAreaCenterZ});
        Frame(0.02f);
        const Vector3 p = toy->transform()->position();
        if (left == 6) {
            EXPECT_GT(p.x, right) << "with 6 toys on the board nothing is checked";
        } else {
            // The toy is put back at the centre of the player's half, not at the wall it had
            // passed.
            EXPECT_FLOAT_EQ(p.x, 0);
            EXPECT_FLOAT_EQ(p.z, board->downAreaCenterZ);
        }
        board->clearView();
        // Ends this round's duel, so that the next Play starts with an empty board and no game
        // running.
        PKGameCtrl::Instance().isGaming = false;
    }
}

TEST_F(PKGroundViewTest, AToyThatFailsToSpawnTakesItsTripleOffBothBoards) {
    missing = {"B"};
    Spawn("AAABBBCCC");
    auto& ctrl = PKGameCtrl::Instance();
    for (const PKMatchLogic* side : {&ctrl.selfMatchLogic, &ctrl.otherMatchLogic}) {
        std::string kinds;
        for (int i : side->groundIndexList) kinds += side->Find(i)->id();
        // Sorted because only the kinds that remain matter here, not their order on the ground.
        std::sort(kinds.begin(), kinds.end());
        EXPECT_EQ(kinds, "AAACCC");
    }
    EXPECT_EQ(board->selfToys.size(), 6u);
    EXPECT_EQ(board->otherToys.size(), 6u);
    // Three B toys on each of two boards cannot be spawned, but the loss of the triple is logged
    // once.
    EXPECT_EQ(log.Count("its triple leaves both boards"), 1u);
}

} // namespace
} // namespace VersusTest
