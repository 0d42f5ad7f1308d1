// Recycling lists: row-view counts, clamps, rebinding while scrolling, the horizontal twin and
// nested lists that hand cross drags to the outer list.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "support/ListHarness.h"
#include "support/UIHarness.h"
#include "ui/SVNest.h"
#include "ui/UIScrollView.h"
#include "ui/UIScrollViewH.h"

namespace UITests {
namespace {

using namespace Engine;
using namespace Orvane::UI;
using TestSupport::CountingRow;
using TestSupport::MakeUIObject;
using TestSupport::NumberedRows;

// Checks the recycling lists by comparing their row views with plain arithmetic on rows that are
// mostly 100 long. A list is built by MakeList, gets its rows through InitData, and is then
// scrolled, either by moving the content and running a frame or by calling the list's own offset
// methods. After each move view i must show row currentIndex + i at that row's place, however few
// views exist. CountingRow::binds is a count shared by all rows, so a test sets it to zero just
// before the step it measures.
RectTransform* rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

/// A list `viewLen` long across the given axis, with a 100-long row template inside its content.
template <class List>
List* MakeList(Transform* parent, bool horizontal, float viewLen, int extra) {
    return TestSupport::MakeRecyclingList<List>(parent, horizontal, viewLen, extra, horizontal ? "ListH" : "List");
}

class RecyclingListTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The counter is static and would otherwise carry binds over from an earlier test.
        CountingRow::binds = 0;
    }
    // UIScrollViewH converts to UIScrollView, so both directions share this helper and the check
    // below.
    static RectTransform* Content(UIScrollView* list) { return list->ScrollRect->content(); }
    /// Every view shows currentIndex + i and sits at that row's place.
    static void ExpectConsistent(UIScrollView* list, bool horizontal) {
        for (int i = 0; i < list->ItemCount(); ++i) {
            // The cast is unchecked: the list must have been built from a CountingRow template.
            auto* row = static_cast<CountingRow*>(list->ItemsList[static_cast<size_t>(i)].get());
            int d = list->currentIndex + i;
            EXPECT_EQ(row->shown, d) << "view " << i;
            // Row d covers 100d to 100(d + 1), so row 2 has its centre at 250. Vertical lists run
            // downwards, where y is negative.
            float centre = 100.0f * (static_cast<float>(d) + 0.5f);
            if (horizontal)
                EXPECT_FLOAT_EQ(rt(row->gameObject())->anchoredPosition().x, centre) << "view " << i;
            else
                EXPECT_FLOAT_EQ(row->transform()->localPosition().y, -centre) << "view " << i;
        }
    }
};

// Expected results for one row count in a view 450 long whose rows are 100 long.
struct SizeCase {
    int rows;
    int views;
    // Rows minus views, the highest first row that still leaves a row for each view: 100 - 8 = 92,
    // and 3 - 3 = 0.
    int maxIndex;
    float content;
    // Offsets stop where the content's end meets the view's end. Row 99 would start at 9900, but
    // 10000 - 450 = 9550 is the limit; row 50 is at 5000, and row 0 with -20 added is held at 0.
    float offsetOf50, offsetOf99, offsetOf0Minus20;
};

class ListSizes : public RecyclingListTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ListSizes, ViewsContentClampsAndIndexOffsets) {
    const SizeCase& c = GetParam();
    auto* list = MakeList<UIScrollView>(canvasRoot(), false, 450, 2);
    auto rows = NumberedRows(c.rows);
    list->InitData(&rows, 0);
    // There are never more views than rows, so three rows give three views although the view has
    // room for more.
    EXPECT_EQ(list->ItemCount(), c.views);
    EXPECT_EQ(Content(list)->parent()->childCount(), 1) << "one content";
    EXPECT_FLOAT_EQ(Content(list)->rect().height, c.content);
    EXPECT_EQ(list->checkCurrentIndex(1000), c.maxIndex);
    EXPECT_EQ(list->checkCurrentIndex(-4), 0);
    EXPECT_FLOAT_EQ(list->GetIndexOffset(50, 0), c.offsetOf50);
    EXPECT_FLOAT_EQ(list->GetIndexOffset(99, 0), c.offsetOf99);
    EXPECT_FLOAT_EQ(list->GetIndexOffset(0, -20), c.offsetOf0Minus20);
    ExpectConsistent(list, false);
}

INSTANTIATE_TEST_SUITE_P(Cases, ListSizes,
                         ::testing::Values(SizeCase{100, 8, 92, 10000, 5000, 9550, 0},
                                           // Shorter than the viewport: every offset clamps to 0.
                                           SizeCase{3, 3, 0, 300, 0, 0, 0}));

TEST_F(RecyclingListTest, ScrollingRebindsOnlyTheRowsThatChangedAndMakesNoViews) {
    auto* list = MakeList<UIScrollView>(canvasRoot(), false, 450, 2);
    auto rows = NumberedRows(100);
    list->InitData(&rows, 0);
    Frame();
    int children = Content(list)->childCount();
    struct Step {
        float offset;
        int first;
        int binds;
    };
    // Down by two, down by ten (more than the views: all rebound), up by three, to the end.
    for (Step s : {Step{200, 2, 2}, Step{1250, 12, 8}, Step{950, 9, 3}, Step{9550, 92, 8}, Step{9400, 92, 0}}) {
        // Counting starts afresh for each step, so binds made by InitData or by the previous step
        // do not show.
        CountingRow::binds = 0;
        // Moves the content behind the list's back, so the list has to pick up the change during
        // the next frame. At 200 the views go from rows 0-7 to 2-9 and only 8 and 9 are bound. At
        // 950 they go from 12-19 to 9-16, which binds three. At 9400 the first row would be 94 but
        // is held at 92, so nothing is bound.
        Content(list)->setAnchoredPosition({0, s.offset});
        Frame();
        EXPECT_EQ(list->currentIndex, s.first) << "offset " << s.offset;
        EXPECT_EQ(CountingRow::binds, s.binds) << "offset " << s.offset;
        ExpectConsistent(list, false);
    }
    // The same number of children after all the jumps means that scrolling reused views and
    // created none.
    EXPECT_EQ(Content(list)->childCount(), children);
}

TEST_F(RecyclingListTest, RowsOfSeveralTemplatesGetAViewOfTheirOwnTemplateAndViewsAreReused) {
    auto* list = MakeList<UIScrollView>(canvasRoot(), false, 450, 2);
    // Two templates outside the content; rows divisible by 3 use "b". The plain template only
    // gives the row size.
    list->Item->gameObject()->SetActive(false);
    // The shelf is inactive, so the templates under it do not appear as rows themselves.
    GameObject* shelf = MakeUIObject("Templates", list->transform());
    shelf->SetActive(false);
    for (const char* name : {"a", "b"}) {
        GameObject* t = MakeUIObject(name, shelf->transform());
        rt(t)->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {580, 100}, {0, 0});
        // The key must equal a string that TemplateOf returns, since that is how a row finds its
        // template.
        list->Templates[name] = t->AddComponent<CountingRow>();
    }
    // Rows 0, 3, 6 and so on use "b". A scroll by one row therefore changes which template nearly
    // every slot needs.
    list->TemplateOf = [](int d) { return std::string(d % 3 == 0 ? "b" : "a"); };
    auto rows = NumberedRows(100);
    list->InitData(&rows, 0);
    // Reads the list anew on each call, so it can be repeated after every scroll. A failed ASSERT
    // inside leaves only the lambda.
    auto check = [&] {
        for (int i = 0; i < list->ItemCount(); ++i) {
            auto* row = static_cast<CountingRow*>(list->ViewAt(i));
            ASSERT_NE(row, nullptr);
            const int d = list->currentIndex + i;
            EXPECT_EQ(row->shown, d) << "view " << i;
            EXPECT_EQ(row->templateName, d % 3 == 0 ? "b" : "a") << "view " << i;
            // A view taken back from the parked ones has to be switched on again.
            EXPECT_TRUE(row->gameObject()->activeSelf());
            EXPECT_FLOAT_EQ(row->transform()->localPosition().y, -100.0f * (static_cast<float>(d) + 0.5f));
        }
    };
    check();
    int made = Content(list)->childCount();
    // Mixes short moves, long jumps and moves back; 2000 to 1990 crosses a single row border, from
    // first row 20 to 19.
    for (float offset : {130.0f, 470.0f, 2000.0f, 1990.0f, 0.0f, 5000.0f}) {
        SCOPED_TRACE(offset);
        list->SetContentOffsetY(offset);
        // Called directly, so the rows are rebound at once without running a frame.
        list->OnScroll({});
        check();
    }
    // Each template needs at most as many views as there are slots.
    EXPECT_LE(Content(list)->childCount(), std::max(made, 2 * list->ItemCount()));
    // A shorter list parks the views it no longer needs.
    auto few = NumberedRows(2);
    list->InitData(&few, 0);
    EXPECT_EQ(list->ItemCount(), 2);
    check();
    int active = 0;
    // Parked views stay children of the content, so only the active ones are counted.
    for (int i = 0; i < Content(list)->childCount(); ++i) active += Content(list)->GetChild(i)->gameObject()->activeSelf();
    EXPECT_EQ(active, 2);
}

TEST_F(RecyclingListTest, RowsOfSeveralTemplatesTakeTheLengthOfTheirOwnTemplate) {
    auto* list = MakeList<UIScrollView>(canvasRoot(), false, 450, 2);
    list->Item->gameObject()->SetActive(false);
    GameObject* shelf = MakeUIObject("Templates", list->transform());
    shelf->SetActive(false);
    // A 40-long spacer leads, then rows of 100.
    for (auto [name, len] : {std::pair{"spacer", 40.0f}, std::pair{"row", 100.0f}}) {
        GameObject* t = MakeUIObject(name, shelf->transform());
        rt(t)->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {580, len}, {0, 0});
        list->Templates[name] = t->AddComponent<CountingRow>();
    }
    // The row number alone decides the template, and here the template also decides the length.
    list->TemplateOf = [](int d) { return std::string(d == 0 ? "spacer" : "row"); };
    auto rows = NumberedRows(50);
    list->InitData(&rows, 0);
    // Row 0 starts at 0, row 1 at 40 just after the spacer, and row 5 at 40 + 4 * 100 = 440.
    auto start = [](int d) { return d == 0 ? 0.0f : 40.0f + 100.0f * static_cast<float>(d - 1); };
    EXPECT_FLOAT_EQ(Content(list)->rect().height, 40.0f + 49 * 100.0f);
    EXPECT_FLOAT_EQ(list->GetIndexOffset(5, 0), start(5));
    struct Step {
        float offset;
        int first;
    };
    // The pairs sit on either side of a row border: at 39 the spacer is still partly in view, at
    // 40 row 1 is first, and it stays first up to 139. At 2000 the first row is 20, which covers
    // 1940 to 2040.
    for (Step s : {Step{0, 0}, Step{39, 0}, Step{40, 1}, Step{139, 1}, Step{140, 2}, Step{2000, 20}, Step{0, 0}}) {
        SCOPED_TRACE(s.offset);
        list->SetContentOffsetY(s.offset);
        list->OnScroll({});
        EXPECT_EQ(list->currentIndex, s.first);
        for (int i = 0; i < list->ItemCount(); ++i) {
            auto* row = static_cast<CountingRow*>(list->ViewAt(i));
            ASSERT_NE(row, nullptr);
            const int d = list->currentIndex + i;
            EXPECT_EQ(row->shown, d) << "view " << i;
            // The centre is the start plus half of the row's own length: 20 for the spacer, 50 for
            // the others, so row 1 sits at -90.
            EXPECT_FLOAT_EQ(row->transform()->localPosition().y, -(start(d) + (d == 0 ? 20.0f : 50.0f))) << "view " << i;
        }
        // The views reach past the view's end.
        const int last = list->currentIndex + list->ItemCount() - 1;
        // At offset 2000 the view ends at 2450, so the last view must show at least row 25, which
        // ends at 2540.
        EXPECT_GE(start(last) + 100.0f, s.offset + 450.0f);
    }
}

TEST_F(RecyclingListTest, JumpsClampAndRebindingWithoutAListKeepsTheRows) {
    auto* list = MakeList<UIScrollView>(canvasRoot(), false, 450, 2);
    auto rows = NumberedRows(100);
    list->InitData(&rows, 0);
    list->SetContentOffsetY(20000);
    EXPECT_FLOAT_EQ(Content(list)->anchoredPosition().y, 9550);
    // Offset 9550 lies in row 95, yet the first row is held at 92 so that all eight views keep a
    // row.
    EXPECT_EQ(list->currentIndex, 92);
    ExpectConsistent(list, false);
    list->SetContentOffsetY(-50);
    EXPECT_FLOAT_EQ(Content(list)->anchoredPosition().y, 0);
    EXPECT_EQ(list->currentIndex, 0);

    // A null list means "keep the rows you have": only the position changes, to 5 * 100 = 500.
    list->InitData(nullptr, 5);
    EXPECT_EQ(list->DataCount(), 100);
    EXPECT_EQ(list->currentIndex, 5);
    EXPECT_FLOAT_EQ(Content(list)->anchoredPosition().y, 500);
    ExpectConsistent(list, false);

    // A shorter list reuses the views it has and hides the rest.
    auto few = NumberedRows(3);
    // Three rows are 300 long and fit into 450, so the wanted start at row 2 is pulled back to 0.
    list->InitData(&few, 2);
    EXPECT_EQ(list->ItemCount(), 3);
    EXPECT_EQ(list->currentIndex, 0);
    int active = 0;
    for (Transform* t : Content(list)->children()) active += t->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 3);
    ExpectConsistent(list, false);
}

TEST_F(RecyclingListTest, TheHorizontalTwinRunsFromTheLeftEdge) {
    auto* list = MakeList<UIScrollViewH>(canvasRoot(), true, 450, 2);
    auto rows = NumberedRows(100);
    list->InitData(&rows, 0);
    Frame();
    EXPECT_EQ(list->ItemCount(), 8);
    EXPECT_FLOAT_EQ(Content(list)->rect().width, 10000);
    EXPECT_FLOAT_EQ(list->GetIndexOffset(99, 0), 9550);
    ExpectConsistent(list, true);
    CountingRow::binds = 0;
    // Scrolling right moves the content left, hence the negative x.
    Content(list)->setAnchoredPosition({-200, 0});
    Frame();
    EXPECT_FLOAT_EQ(Content(list)->anchoredPosition().x, -200);
    // The scrollable length is 10000 - 450 = 9550, so 200 of it is a small fraction, not
    // 200/10000.
    EXPECT_FLOAT_EQ(list->ScrollRect->horizontalNormalizedPosition(), 200.0f / 9550);
    EXPECT_EQ(list->currentIndex, 2);
    // Rows 8 and 9 come into the views; rows 2 to 7 are kept as they are.
    EXPECT_EQ(CountingRow::binds, 2);
    ExpectConsistent(list, true);
    // The offset is passed as a positive distance and ends up as a negative content position.
    list->SetContentoffsetX(700);
    EXPECT_FLOAT_EQ(Content(list)->anchoredPosition().x, -700);
    EXPECT_EQ(list->currentIndex, 7);
    ExpectConsistent(list, true);
}

TEST_F(RecyclingListTest, ANestedHorizontalListTakesOnlyMostlyHorizontalDrags) {
    auto* outer = MakeList<UIScrollView>(canvasRoot(), false, 1200, 1);
    auto outerRows = NumberedRows(50);
    outer->InitData(&outerRows, 0);
    auto* inner = MakeList<UIScrollViewH>(Content(outer), true, 500, 1);
    rt(inner->gameObject())->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {500, 300}, {0, -100});
    auto innerRows = NumberedRows(30);
    inner->InitData(&innerRows, 0);
    auto* nest = inner->gameObject()->AddComponent<SVNest>();
    // Drags across the inner list's own direction are handed to this scroll rect.
    nest->parentSv = outer->ScrollRect.get();
    // The test never sets the direction, and the cases below hold only for a horizontal one.
    ASSERT_EQ(nest->m_Direction, SVNest::Direction::Horizontal);
    Frame();

    struct DragCase {
        Vector2 by;
        bool outerMoves, innerMoves;
    };
    // The longer side of the drag decides: (30, 300) belongs to the outer list, (-300, 40) to the
    // inner one. The inner list starts at its left edge, so only a drag to the left can scroll it
    // on.
    for (DragCase d : {DragCase{{30, 300}, true, false}, DragCase{{-300, 40}, false, true}}) {
        Vector2 outerBefore = Content(outer)->anchoredPosition();
        Vector2 innerBefore = Content(inner)->anchoredPosition();
        // Found again for each case, because the first drag scrolls the outer list and carries the
        // inner one along.
        Vector2 at = TestSupport::ScreenPointOf(inner->gameObject());
        TestSupport::Drag(at, at + d.by, 6);
        Frame();
        EXPECT_EQ(Content(outer)->anchoredPosition() != outerBefore, d.outerMoves) << d.by.x << "," << d.by.y;
        EXPECT_EQ(Content(inner)->anchoredPosition() != innerBefore, d.innerMoves) << d.by.x << "," << d.by.y;
        EXPECT_TRUE(inner->ScrollRect->horizontal) << "the inner axis is back on after the drag";
    }
}

} // namespace
} // namespace UITests
