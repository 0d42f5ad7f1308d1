// The duel slot rows on the frame clock: settling and reporting a full row, a triple's flight and
// removal, the win after the last gaps close, and the replay's speed.
#include <gtest/gtest.h>

#include "DuelBoardWorld.h"
#include "engine/Time.h"

namespace VersusTest {
namespace {

using namespace Engine;

constexpr float kDt = 0.01f;
// A chained wait resumes at the first frame past its end.
constexpr double kSlack = 0.035;

class PKSlotsTest : public DuelBoardWorld {
protected:
    /// Selects board toys of the player by kind letters, as taps would.
    void Select(const std::string& kinds) {
        for (char k : kinds) board->onSelectToy(SelfToy(k));
    }
    /// Steps until `done` or `limit` seconds; the time it took, or -1.
    double Until(const std::function<bool()>& done, double limit = 2) {
        const double t0 = Time::time();
        while (Time::time() - t0 < limit) {
            Frame(kDt);
            if (done()) return Time::time() - t0;
        }
        return -1;
    }
};

TEST_F(PKSlotsTest, ASeventhToyWithoutAMatchSettlesThenReportsTheFullRow) {
    Play("AAABBBCCCDDD");
    auto& ctrl = PKGameCtrl::Instance();
    Select("AABBCC");
    Until([&] { return !self->IsMoving(); });
    ASSERT_EQ(ctrl.selfGameResult, PKGameResult::None);
    Select("D");
    const double at = Until([&] { return ctrl.selfGameResult != PKGameResult::None; });
    EXPECT_EQ(ctrl.selfGameResult, PKGameResult::OutOfSpace);
    EXPECT_NEAR(at, 0.2, kSlack);
    EXPECT_TRUE(screen->panel);
    EXPECT_EQ(ctrl.otherGameResult, PKGameResult::None) << "the player's row reports for the player only";
}

TEST_F(PKSlotsTest, ASeventhToyCompletingATripleFliesItToTheCentreSlotAndRemovesIt) {
    Play("AAABBBCCCDDD");
    auto& ctrl = PKGameCtrl::Instance();
    Select("ABBCC");
    Select("A");
    Until([&] { return !self->IsMoving(); });
    Select("A");
    EXPECT_EQ(RowKinds(ctrl.selfMatchLogic), "AAABBCC");
    std::vector<Ref<Toy>> triple;
    for (const auto& ref : self->toys)
        if (ref && ref->toyItem->id == "A") triple.push_back(ref);
    ASSERT_EQ(triple.size(), 3u);
    // The centre toy is the second of the triple: row position 1.
    const Vector3 centre = self->getLayoutWorldPosByIndex(1, {});
    // Each toy's last place before it goes is the centre slot.
    std::vector<Vector3> last(3);
    Until([&] {
        bool any = false;
        for (size_t i = 0; i < 3; ++i)
            if (triple[i] && triple[i]->gameObject()->activeSelf()) {
                last[i] = triple[i]->transform()->position();
                any = true;
            }
        return !any;
    });
    for (const Vector3& p : last) EXPECT_LT((p - centre).Magnitude(), 0.05f);
    Until([&] { return !self->IsMoving(); });
    Frames(60, kDt);
    for (auto& t : triple) EXPECT_FALSE(t) << "the matched toys are gone";
    EXPECT_EQ(self->toys.size(), 4u);
    EXPECT_EQ(ctrl.selfGameResult, PKGameResult::None) << "a full row holding a match is never reported";
    EXPECT_FALSE(screen->panel);
}

TEST_F(PKSlotsTest, TheLastTripleReportsTheWinOnlyAfterTheGapsClose) {
    Play("AAA");
    auto& ctrl = PKGameCtrl::Instance();
    Select("AAA");
    const double at = Until([&] { return ctrl.selfGameResult != PKGameResult::None; });
    EXPECT_EQ(ctrl.selfGameResult, PKGameResult::Win);
    // 0.2 onto the slots, 0.2 for the flight, then a gap-closing move of 0.2 before the last pass.
    EXPECT_NEAR(at, 0.6, 2 * kSlack);
    EXPECT_EQ(screen->results, 1);
}

TEST_F(PKSlotsTest, TheOpponentsRowRunsAtTheReplaysSpeed) {
    Play("AAABBB");
    auto& ctrl = PKGameCtrl::Instance();
    for (float speed : {1.0f, 3.0f}) {
        SCOPED_TRACE(speed);
        PKToy* toy = OtherToy(speed == 1 ? 'A' : 'B');
        ctrl.otherMatchLogic.selectToy(toy->index);
        ASSERT_TRUE(board->MoveToRow(false, toy->index, MatchType::Simple, speed));
        const double at = Until([&] { return !other->IsMoving(); });
        EXPECT_NEAR(at, 0.2 / speed, kSlack);
        Frames(3, kDt);
        EXPECT_NEAR(toy->transform()->localScale().x, self->RowScale(toy), 1e-4f);
    }
    EXPECT_NEAR(self->RowScale(OtherToy('A', 1)) / self->RowScale(SelfToy('A')), 0.7f, 1e-5f)
        << "the opponent's row toys are smaller";
}

TEST_F(PKSlotsTest, ClearingTheViewStopsTheRowsMovesAndPasses) {
    Play("AAA");
    auto& ctrl = PKGameCtrl::Instance();
    Select("AAA");
    Frames(25, kDt); // the pass has started the flight
    const int serial = ctrl.serial;
    board->clearView();
    Frames(100, kDt);
    EXPECT_FALSE(self->IsMoving());
    EXPECT_TRUE(self->toys.empty());
    EXPECT_EQ(ctrl.selfGameResult, PKGameResult::None) << "nothing of the cleared duel reports";
    EXPECT_EQ(ctrl.serial, serial);
}

} // namespace
} // namespace VersusTest
