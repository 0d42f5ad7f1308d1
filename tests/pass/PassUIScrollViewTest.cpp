// The step list view: pool, content height with head and tail space, recycling while scrolling.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "pass/PassUIScrollView.h"
#include "support/ListHarness.h"
#include "support/UIHarness.h"

namespace {

using namespace Engine;
using TestSupport::CountingRow;
using TestSupport::NumberedRows;

class PassUIScrollViewTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The counter is static and outlives each test, so it has to start from zero here.
        CountingRow::binds = 0;
    }

    // A 500-high list of 100-high rows, 40 above the first and 60 below the last, two spares.
    PassUIScrollView* MakeList() {
        auto* list = TestSupport::MakeRecyclingList<PassUIScrollView>(canvasRoot(), false, 500, 2, "Steps");
        list->headSpace = 40;
        list->tailSpace = 60;
        return list;
    }

    static RectTransform* Content(PassUIScrollView* list) { return list->ScrollRect->content(); }

    // Checks that slot k shows record currentIndex + k and also stands at that record's place;
    // record 10, for example, belongs at -1090. A row that was moved but not refilled, or refilled
    // but not moved, fails one of the two.
    static void ExpectConsistent(PassUIScrollView* list) {
        for (int k = 0; k < list->ItemCount(); ++k) {
            auto* row = static_cast<CountingRow*>(list->ItemsList[static_cast<size_t>(k)].get());
            int d = list->currentIndex + k;
            EXPECT_EQ(row->shown, d) << "row " << k;
            EXPECT_FLOAT_EQ(row->transform()->localPosition().y, -(40 + 100.0f * (static_cast<float>(d) + 0.5f)))
                << "row " << k;
        }
    }
};

TEST_F(PassUIScrollViewTest, ThirtyStepsKeepEightRowsRecycledWhileScrolling) {
    PassUIScrollView* list = MakeList();
    auto rows = NumberedRows(30);
    list->InitData(&rows, 0);
    EXPECT_EQ(list->ItemCount(), 8);
    EXPECT_FLOAT_EQ(Content(list)->rect().height, 3100);
    EXPECT_FLOAT_EQ(list->getMaxOffsetY(), 2600);
    ExpectConsistent(list);
    Frame();
    // Counted once the list is filled. The same count at the end shows that scrolling reuses rows
    // and creates none.
    int children = Content(list)->childCount();

    // An offset, the first record it must lead to and the number of rows refilled on the way. 240
    // and 1340 each move two records, so two rows are refilled. 1540 moves 13 records and 2600
    // moves 9, both past the pool of eight, so all eight are refilled.
    struct Step {
        float offset;
        int first;
        int binds;
    };
    // Down two records, down past the whole pool, up two, to the end.
    for (Step s : {Step{240, 2, 2}, Step{1540, 15, 8}, Step{1340, 13, 2}, Step{2600, 22, 8}}) {
        CountingRow::binds = 0;
        // Moves the content directly, as a drag would, so the list has to notice the change by
        // itself during the next frame.
        Content(list)->setAnchoredPosition({0, s.offset});
        Frame();
        EXPECT_EQ(list->currentIndex, s.first) << "offset " << s.offset;
        EXPECT_EQ(CountingRow::binds, s.binds) << "offset " << s.offset;
        ExpectConsistent(list);
    }
    EXPECT_EQ(Content(list)->childCount(), children);
}

TEST_F(PassUIScrollViewTest, JumpsClampAndRefillTheRows) {
    PassUIScrollView* list = MakeList();
    auto rows = NumberedRows(30);
    list->InitData(&rows, 0);
    // No frame runs before the checks, so the clamping and the refill must both be done when this
    // call returns.
    list->SetContentOffsetY(99999);
    EXPECT_FLOAT_EQ(Content(list)->anchoredPosition().y, 2600);
    EXPECT_EQ(list->currentIndex, 22);
    ExpectConsistent(list);
    list->SetContentOffsetY(-10);
    EXPECT_FLOAT_EQ(Content(list)->anchoredPosition().y, 0);
    EXPECT_EQ(list->currentIndex, 0);
    ExpectConsistent(list);
    // Centring record 10: head + 50 - 250 + 1000.
    EXPECT_FLOAT_EQ(list->GetIndexOffset(10, 50 - 250), 840);
}

TEST_F(PassUIScrollViewTest, AnEmptySeasonIsHeadAndTailTall) {
    PassUIScrollView* list = MakeList();
    auto none = NumberedRows(0);
    // The start index 3 has no record to point at and must become 0.
    list->InitData(&none, 3);
    EXPECT_EQ(list->ItemCount(), 0);
    EXPECT_EQ(list->currentIndex, 0);
    EXPECT_FLOAT_EQ(Content(list)->rect().height, 100);
    // The content is 100 high in a viewport of 500, so there is nothing to scroll and the offset
    // stays at 0.
    list->SetContentOffsetY(50);
    EXPECT_FLOAT_EQ(Content(list)->anchoredPosition().y, 0);
}

} // namespace
