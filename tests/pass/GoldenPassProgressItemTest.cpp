// The pass step rows and cells: step number, rewards drawn, the tap table, the fill animation and
// the moves to the real states.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "pass/GoldenPassProgressItem.h"
#include "ui/ScreenTemplate.h"
#include "PassTestSupport.h"

namespace PassTest {
namespace {

using R = RewardStates;
using Row = GoldenPassProgressItem;

// Draws single pass rows from hand-made data and reads back their nodes. A row shows what Init was
// given, while the update calls compare that with the saved record, so a test can set the two
// apart on purpose and watch the row catch up.
class GoldenPassProgressItemTest : public PassFixture {
protected:
    // The logic has to be computed before a row is opened. If Compute fails, the fatal assertion
    // leaves SetUp, and the test framework skips the test body but still runs TearDown.
    void SetUp() override {
        PassFixture::SetUp();
        MakeLogic();
        ASSERT_TRUE(Compute());
        // The factory returns the holder and not the row, which is why MakeRow looks the row up
        // from the opened object.
        Engine::Templates::Register("Test/PassRow", [] {
            Engine::GameObject* holder = Engine::GameObject::CreateWith<Engine::RectTransform>("Holder");
            GoldenPassProgressItem::AddTo(holder, 310);
            return holder;
        });
    }
    // The template is registered by name through a static call and does not go away with the
    // fixture object, so it is taken out under the same name.
    void TearDown() override {
        Engine::Templates::Unregister("Test/PassRow");
        PassFixture::TearDown();
    }
    Row* MakeRow() { return Open("Test/PassRow")->GetComponentInChildren<Row>(); }

    // Order and index get the same number, and the free and pass rewards differ in amount (50 and
    // 80). A count of 0 leaves the list empty, which a pass cell draws as the privilege.
    static GoldenPassProgressItemData Data(int order, R free, R pass, int freeRewards, int passRewards) {
        GoldenPassProgressItemData d;
        d.order = d.index = order;
        d.state = free;
        d.passState = pass;
        d.rewardList.assign(static_cast<size_t>(freeRewards), RewardData{RewardType::Cash, 50});
        d.passRewardList.assign(static_cast<size_t>(passRewards), RewardData{RewardType::Cash, 80});
        // More than one reward turns the step into a chest: counts of 3 and 3 give chest ids 1 and
        // 3, while a count of 0 or 1 leaves the id at 0.
        d.chestId = freeRewards > 1 ? 1 : 0;
        d.passChestId = passRewards > 1 ? 3 : 0;
        return d;
    }
    static float FillHeight(const Row* row) { return row->fillMask->rect().height; }
};

TEST_F(GoldenPassProgressItemTest, TheFirstRowShowsItsMarkAndAnEmptyPassCellThePrivilege) {
    Row* row = MakeRow();
    row->Init(Data(0, R::Active, R::Lock, 1, 0));
    EXPECT_TRUE(row->orderZero->activeSelf());
    EXPECT_FALSE(row->orderTexts[0]->gameObject()->activeSelf());
    // The pass list is empty: the privilege sprite and the lives text.
    ASSERT_NE(row->privilege, nullptr);
    EXPECT_EQ(row->passRewardItem->rewardItem->icon->sprite(), row->privilege);
    EXPECT_TRUE(row->lifeText->activeSelf());
    // Status nodes are indexed by state: node 0 belongs to a locked cell, node 2 to a claimable
    // one, and node 3 is checked further down for a claimed one.
    EXPECT_TRUE(row->passRewardItem->statusNodes[0]->activeSelf());
    EXPECT_TRUE(row->rewardItem->statusNodes[2]->activeSelf());
    EXPECT_FLOAT_EQ(FillHeight(row), row->fillMax);

    // The design table writes the privilege as its own code, which reads as one reward of no kind.
    GoldenPassProgressItemData coded = Data(0, R::Active, R::Lock, 1, 0);
    // This list has size 1, so a check for an empty list alone would miss it; the END type has to
    // lead to the same privilege drawing.
    coded.passRewardList = {RewardData{RewardType::END, 0}};
    row->Init(coded);
    EXPECT_EQ(row->passRewardItem->rewardItem->icon->sprite(), row->privilege);
    EXPECT_TRUE(row->lifeText->activeSelf());

    // The same row is drawn again as an ordinary unreached step, so Init has to undo the zero
    // mark, the lives text and the privilege sprite as well as set the new values.
    row->Init(Data(7, R::NotActive, R::NotActive, 1, 1));
    EXPECT_FALSE(row->orderZero->activeSelf());
    EXPECT_TRUE(row->orderTexts[0]->gameObject()->activeSelf());
    EXPECT_EQ(row->orderTexts[0]->text(), "7");
    EXPECT_FALSE(row->lifeText->activeSelf());
    EXPECT_NE(row->passRewardItem->rewardItem->icon->sprite(), row->privilege);
    EXPECT_TRUE(row->notActiveNode->activeSelf());
    EXPECT_FALSE(row->activeNode->activeSelf());
    EXPECT_FLOAT_EQ(FillHeight(row), row->fillMin);
}

TEST_F(GoldenPassProgressItemTest, AChestCellShowsTheChestPictureWhateverTheCellShowedBefore) {
    const auto chest = ScreenTemplate::FindSprite("ui/chest");
    ASSERT_TRUE(chest);
    Row* row = MakeRow();
    // A fresh row, then a row that showed coins before it is reused for a step with chests.
    for (int before : {0, 1}) {
        SCOPED_TRACE(before);
        // The first round leaves the row as it was created. The second puts a single cash reward
        // in both cells first, so a coin sprite kept from that drawing would show up in the
        // comparison below.
        if (before) row->Init(Data(3, R::Active, R::Lock, 1, 1));
        row->Init(Data(3, R::Active, R::Lock, 3, 3));
        for (bool pass : {false, true}) {
            auto sprite = row->Cell(pass)->rewardItem->icon->sprite();
            ASSERT_TRUE(sprite) << pass;
            EXPECT_EQ(sprite->name(), chest->name()) << pass;
        }
    }
}

TEST_F(GoldenPassProgressItemTest, ATapOnACellsRewardOrPadlockReachesTheCell) {
    Row* row = MakeRow();
    row->Init(Data(2, R::NotActive, R::Lock, 1, 1));
    Frames(2);
    for (bool pass : {false, true}) {
        SCOPED_TRACE(pass);
        RewardStatusIconItem* cell = row->Cell(pass);
        std::vector<Engine::GameObject*> parts = {cell->rewardItem->icon->gameObject()};
        // Only the pass cell is drawn locked here; the free cell is not reached and shows no
        // padlock to tap.
        if (pass) parts.push_back(cell->lockSign->transform()->Find("Lock")->gameObject());
        for (Engine::GameObject* part : parts) {
            ASSERT_TRUE(part->activeInHierarchy()) << part->name();
            // The tap lands on a child picture, yet the pressed object has to be the cell's own
            // button. A picture that took the press for itself would leave the cell deaf at that
            // spot.
            EXPECT_EQ(TestSupport::TapAt(TestSupport::ScreenPointOf(part)).pressed, cell->itemBtn->gameObject())
                << part->name();
        }
    }
}

// One row drawing, one tapped cell and the single callback expected from it, written as the
// action's name and the side, such as "box/pass".
struct TapCase {
    const char* name;
    R free, pass;
    int freeRewards, passRewards;
    bool tapPass;
    const char* expected;
};

class RowTaps : public GoldenPassProgressItemTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(RowTaps, ReachTheScreensCallback) {
    const TapCase& c = GetParam();
    Row* row = MakeRow();
    row->Init(Data(2, c.free, c.pass, c.freeRewards, c.passRewards));
    std::vector<std::string> calls;
    // Builds a callback that logs its name and side. The list is captured by reference and lives
    // in this test, so the callbacks are valid only while the test runs; the name is a literal and
    // can be held as a pointer.
    auto note = [&](const char* what) {
        return [&calls, what](Row*, bool pass) { calls.push_back(std::string(what) + (pass ? "/pass" : "/free")); };
    };
    row->gotAction = note("got");
    row->boxAction = note("box");
    row->passAction = note("buy");
    row->notActiveAction = note("notActive");
    // The claim callback has its own signature, since it also hands over the rewards and the cell.
    // Both must belong to the tapped side: ClaimablePrivilege passes an empty list, because its
    // pass count is 0.
    row->claimAction = [&](Row*, bool pass, const std::vector<RewardData>& list, RewardStatusIconItem* cell) {
        calls.push_back(std::string("claim") + (pass ? "/pass" : "/free"));
        EXPECT_EQ(cell, row->Cell(pass));
        EXPECT_EQ(list.size(), static_cast<size_t>(pass ? c.passRewards : c.freeRewards));
    };
    TestSupport::Click(row->Cell(c.tapPass)->itemBtn->gameObject());
    // The whole list is compared, so a tap that ran a second callback as well would fail too.
    EXPECT_EQ(calls, (std::vector<std::string>{c.expected}));
}

// The chest cases fix an order of precedence: three claimable rewards give "box" and not "claim",
// and five locked ones give "box" and not "buy". The last argument names each case after its first
// field, which must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowTaps,
    ::testing::Values(TapCase{"GotFree", R::Got, R::Lock, 1, 1, false, "got/free"},
                      // A chest opens its tip even when claimable.
                      TapCase{"ClaimableChest", R::Active, R::Lock, 3, 1, false, "box/free"},
                      TapCase{"ClaimableFree", R::Active, R::Lock, 1, 1, false, "claim/free"},
                      TapCase{"NotReachedFree", R::NotActive, R::Lock, 1, 1, false, "notActive/free"},
                      TapCase{"GotPass", R::Got, R::Got, 1, 1, true, "got/pass"},
                      TapCase{"LockedChestPass", R::Active, R::Lock, 1, 5, true, "box/pass"},
                      TapCase{"ClaimablePrivilege", R::Active, R::Active, 1, 0, true, "claim/pass"},
                      TapCase{"LockedPass", R::Active, R::Lock, 1, 1, true, "buy/pass"},
                      TapCase{"NotReachedPass", R::NotActive, R::NotActive, 1, 1, true, "notActive/pass"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoldenPassProgressItemTest, ClaimButtonsAndTheFillSegmentTap) {
    Row* row = MakeRow();
    row->Init(Data(4, R::Active, R::Active, 1, 1));
    std::vector<std::string> calls;
    row->claimAction = [&](Row*, bool pass, const std::vector<RewardData>&, RewardStatusIconItem*) {
        calls.push_back(pass ? "claim/pass" : "claim/free");
    };
    Engine::Transform* anchor = nullptr;
    row->notFillAction = [&](Row*, Engine::Transform* at) {
        calls.push_back("fill");
        anchor = at;
    };
    TestSupport::Click(row->rewardItem->claimBtn->gameObject());
    TestSupport::Click(row->passRewardItem->claimBtn->gameObject());
    // A reached row's segment has no tip; an unreached one's has.
    TestSupport::Click(row->fillBtn->gameObject());
    // Drawn again without setting the callbacks anew, so Init has to leave them in place. The
    // single "fill" in the expected list also shows that the click on the reached row was silent.
    row->Init(Data(4, R::NotActive, R::NotActive, 1, 1));
    TestSupport::Click(row->fillBtn->gameObject());
    EXPECT_EQ(calls, (std::vector<std::string>{"claim/free", "claim/pass", "fill"}));
    EXPECT_EQ(anchor, row->fillBtn->transform());
}

TEST_F(GoldenPassProgressItemTest, TheFillGrowsOnlyOnARowNewlyReached) {
    // The record decides whether step 3 is reached; the state given to Init only tells how the row
    // was last drawn. The three parts below vary one against the other.
    Record().Step = 3;
    Record().Save();
    Row* row = MakeRow();
    int done = 0;
    auto count = [&] { ++done; };

    // Drawn as not reached, reached in the record: the segment grows, then the completion runs.
    row->Init(Data(3, R::NotActive, R::Lock, 1, 1));
    row->updateFillStatusAnim(0.3f, count);
    // The active node is switched on at once, but the height starts from the short segment and
    // changes only as frames pass.
    EXPECT_FLOAT_EQ(FillHeight(row), row->fillMin);
    EXPECT_TRUE(row->activeNode->activeSelf());
    // Three frames fall inside the 0.3 s of growth, so the height is on its way and the completion
    // has not run; the next twelve carry it past the end.
    Frames(3);
    EXPECT_GT(FillHeight(row), row->fillMin);
    EXPECT_EQ(done, 0);
    Frames(12);
    EXPECT_FLOAT_EQ(FillHeight(row), row->fillMax);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(row->data.state, R::NotActive) << "the record is the screen's to rewrite";

    // Already drawn as reached: nothing, and no completion.
    row->Init(Data(3, R::Active, R::Lock, 1, 1));
    row->updateFillStatusAnim(0.3f, count);
    Frames(15);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(FillHeight(row), row->fillMax);

    // Not reached in the record: the short segment at once.
    row->Init(Data(5, R::Active, R::Lock, 1, 1));
    row->updateFillStatusAnim(0.3f, count);
    EXPECT_FLOAT_EQ(FillHeight(row), row->fillMin);
    EXPECT_TRUE(row->notActiveNode->activeSelf());
    Frames(15);
    EXPECT_EQ(done, 1);
}

TEST_F(GoldenPassProgressItemTest, TheRealStatePassAnimatesOnlyCellsThatChanged) {
    Record().Step = 2;
    // Bit n of the claim status stands for the free reward of step n, so 1 << 1 marks step 1 as
    // claimed and leaves step 2 claimable.
    Record().RewardsClaimStatus = 1 << 1;
    Record().Save();
    Row* row = MakeRow();
    // Step 2 drawn before it was reached; step 1 drawn before its claim.
    row->Init(Data(2, R::NotActive, R::Lock, 1, 1));
    row->updateToRealStatusAnim();
    EXPECT_EQ(row->rewardItem->claimAnim->PlayHistory().back(), "claimchuxian");
    EXPECT_TRUE(row->rewardItem->statusNodes[2]->activeSelf());
    // No frame has run since the call: unlike updateFillStatusAnim, this update puts the segment
    // at its full height immediately.
    EXPECT_FLOAT_EQ(FillHeight(row), row->fillMax);
    // Now drawn and real state agree, so the entrance animation must not play again and the last
    // entry stays the idle one from the drawing.
    row->Init(Data(2, R::Active, R::Lock, 1, 1));
    row->updateToRealStatusAnim();
    EXPECT_EQ(row->rewardItem->claimAnim->PlayHistory().back(), "claimIdle");

    row->Init(Data(1, R::Active, R::Lock, 1, 1));
    row->updateToRealStatusAnim();
    EXPECT_TRUE(row->rewardItem->statusNodes[3]->activeSelf());
    EXPECT_EQ(row->rewardItem->checkAnim->PlayHistory().back(), "freeduihaodonghua");

    // The latest row is the one after the record's step. With Step at 2 that is row 3, so row 1
    // gets false and row 3 gets true.
    row->updateToRealLastest();
    EXPECT_FALSE(row->data.isLatest);
    row->Init(Data(3, R::NotActive, R::Lock, 1, 1));
    row->updateToRealLastest();
    EXPECT_TRUE(row->data.isLatest);
}

TEST_F(GoldenPassProgressItemTest, TheUnlockPlaysOnlyOnACellDrawnLocked) {
    Record().Step = 2;
    Record().passTicket = true;
    Record().Save();
    Row* row = MakeRow();
    Engine::Animator* lock = row->passRewardItem->lockSign->anim.get();
    row->Init(Data(2, R::Active, R::Lock, 1, 1));
    // Counted after Init, so that animations started by the drawing itself are not taken for the
    // unlock.
    const size_t before = lock->PlayHistory().size();
    row->updateUnlockStatusAnim();
    ASSERT_GT(lock->PlayHistory().size(), before);
    EXPECT_EQ(lock->PlayHistory().back(), "UnlockAnim");
    EXPECT_EQ(row->passRewardItem->status, R::Active);
    EXPECT_EQ(row->passRewardItem->claimAnim->PlayHistory().back(), "claimchuxian");

    // Drawn as unlocked already, the cell must ignore the call, and the history keeps its length.
    row->Init(Data(2, R::Active, R::Active, 1, 1));
    const size_t drawn = lock->PlayHistory().size();
    row->updateUnlockStatusAnim();
    EXPECT_EQ(lock->PlayHistory().size(), drawn);
}


/// Whether two widgets' rectangles overlap on the screen.
bool Overlap(Engine::Transform* a, Engine::Transform* b) {
    // Both arguments must really be RectTransforms, as the cast is unchecked. Corners 0 and 2 are
    // used as the lowest and highest points of each box.
    const auto ca = static_cast<Engine::RectTransform*>(a)->GetWorldCorners();
    const auto cb = static_cast<Engine::RectTransform*>(b)->GetWorldCorners();
    // The comparisons are strict, so boxes that only share an edge do not overlap: spans 0 to 10
    // and 10 to 20 fail at 10 < 10.
    return ca[0].x < cb[2].x && cb[0].x < ca[2].x && ca[0].y < cb[2].y && cb[0].y < ca[2].y;
}

TEST_F(GoldenPassProgressItemTest, ThePadlockShowsOnLockedCellsOnlyAndLeavesWithTheUnlock) {
    Record().Step = 2;
    Record().Save();
    Row* row = MakeRow();
    Engine::GameObject* freeLock = row->rewardItem->lockSign->transform()->Find("Lock")->gameObject();
    Engine::GameObject* passLock = row->passRewardItem->lockSign->transform()->Find("Lock")->gameObject();
    struct Case {
        R free, pass;
    };
    // The pass state changes from Lock to Got while the free state takes each unlocked value, so
    // the padlock must follow its own cell and not its neighbour.
    for (Case c : {Case{R::Got, R::Lock}, Case{R::Active, R::Lock}, Case{R::NotActive, R::Lock}, Case{R::Got, R::Got}}) {
        SCOPED_TRACE(testing::Message() << "free " << static_cast<int>(c.free) << ", pass " << static_cast<int>(c.pass));
        row->Init(Data(2, c.free, c.pass, 1, 1));
        Frames(2);
        EXPECT_FALSE(freeLock->activeInHierarchy()) << "a cell that is not locked shows no padlock";
        EXPECT_EQ(passLock->activeInHierarchy(), c.pass == R::Lock);
    }
    // Bought: the pass cell's padlock stays through the unlock and is gone at its end.
    Record().passTicket = true;
    Record().Save();
    // The record already holds the ticket, but the row is still drawn locked; that difference is
    // what gives the unlock something to play.
    row->Init(Data(2, R::Active, R::Lock, 1, 1));
    Frames(2);
    row->updateUnlockStatusAnim();
    Frames(2);
    EXPECT_TRUE(passLock->activeInHierarchy());
    Frames(30);
    EXPECT_FALSE(passLock->activeInHierarchy());
}

TEST_F(GoldenPassProgressItemTest, AClaimableCellsButtonLeavesTheRewardsCountInSight) {
    Record().Step = 2;
    Record().Save();
    Row* row = MakeRow();
    row->Init(Data(2, R::Active, R::Lock, 1, 1));
    RewardStatusIconItem* cell = row->rewardItem.get();
    ASSERT_TRUE(cell->claimBtn->gameObject()->activeInHierarchy());
    // An empty text would make the overlap check meaningless, so the count must be there first.
    ASSERT_FALSE(cell->rewardItem->countText->text().empty());
    EXPECT_FALSE(Overlap(cell->claimBtn->transform(), cell->rewardItem->countText->transform()));
}

} // namespace
} // namespace PassTest
