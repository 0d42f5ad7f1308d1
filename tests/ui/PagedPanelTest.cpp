// The paged panel: page layout and positions, swipe snapping, the owner's page reports, the glide
// and bad page indices.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "support/UIHarness.h"
#include "ui/PagesPanelView.h"

namespace UITests {
namespace {

using namespace Engine;
using namespace Orvane::UI;
using TestSupport::MakeUIObject;

// The cast is unchecked and holds only for objects whose transform is a RectTransform.
RectTransform* rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

class PagedPanelTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        GameObject* root = MakeUIObject("Pages", canvasRoot(), true);
        root->AddComponent<Image>();
        scroll = root->AddComponent<ScrollRect>();
        scroll->vertical = false;
        // With inertia off the scroll rect adds no motion of its own after a drag, so the page
        // view's glide alone decides where the content ends.
        scroll->inertia = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        GameObject* vp = MakeUIObject("Viewport", root->transform(), true);
        vp->AddComponent<RectMask2D>();
        GameObject* ct = MakeUIObject("Content", vp->transform());
        rt(ct)->SetLayout({0, 0}, {0, 1}, {0, 0.5f}, {100, 0}, {0, 0});
        scroll->setViewport(rt(vp));
        scroll->setContent(rt(ct));
        view = root->AddComponent<PageView>();
        view->scrollRect = scroll;
        panel = root->AddComponent<PagesPanelView>();
        panel->pageView = view;
        for (int i = 0; i < 3; ++i) {
            GameObject* page = MakeUIObject("Page", ct->transform());
            rt(page)->SetLayout({0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {10, 0}, {0, 0});
            page->AddComponent<Image>();
            panel->pageList.emplace_back(rt(page));
        }
        // The listener is in place before initView, so a report made during set-up would land in
        // the list too. The glide test expects exactly one entry and so relies on there being
        // none.
        panel->OnPageChanged = [this](int p) { told.push_back(p); };
        panel->initView();
        width = rt(root)->rect().width;
    }
    /// A swipe from the current position that moves it by `delta`, then the glide to its end.
    void Swipe(float delta) {
        PointerEventData e;
        // Beginning the drag records startDragHorizontal, which the next line reads, so the order
        // matters. The nine frames outlast the quarter-second glide.
        view->OnBeginDrag(e);
        scroll->setHorizontalNormalizedPosition(view->startDragHorizontal + delta);
        view->OnEndDrag(e);
        Frames(9);
    }
    ScrollRect* scroll = nullptr;
    PageView* view = nullptr;
    PagesPanelView* panel = nullptr;
    float width = 0;
    std::vector<int> told;
};

TEST_F(PagedPanelTest, ThreePagesLieSideBySideAroundTheMiddleOne) {
    ASSERT_EQ(view->posList.size(), 3u);
    // Three pages leave two pages of travel, so one page is 0.5 of the normalized position. The
    // fractions in the other tests build on this.
    EXPECT_FLOAT_EQ(view->posList[1], 0.5f);
    EXPECT_FLOAT_EQ(view->posList[2], 1);
    EXPECT_EQ(view->currentPageIndex, 0);
    for (int i = 0; i < 3; ++i) {
        RectTransform* page = panel->pageList[static_cast<size_t>(i)].get();
        EXPECT_FLOAT_EQ(page->anchoredPosition().x, width * static_cast<float>(i - 1));
        EXPECT_FLOAT_EQ(page->rect().width, width);
    }
    EXPECT_FLOAT_EQ(scroll->content()->rect().width, 3 * width);
}

struct SwipeCase {
    const char* label;
    int from;
    float delta;
    int page;
};

class Swipes : public PagedPanelTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Swipes, EndOnThePageTheSwipeReached) {
    const SwipeCase& c = GetParam();
    panel->setPageByIndex(c.from);
    Swipe(c.delta);
    EXPECT_EQ(view->currentPageIndex, c.page);
    EXPECT_EQ(panel->currentIndex, c.page);
    EXPECT_TRUE(view->stopMove);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), view->posList[static_cast<size_t>(c.page)], 1e-4f);
}

// From page 1 at 0.5, a delta of 0.1 is a fifth of a page and falls back, while 0.13 is 26 % and
// turns. From page 0, 0.6 is one whole page and a fifth, so it ends on page 1. Results outside 0
// to 1 stop at the first or last page. The labels serve as test names and so have no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, Swipes,
                         ::testing::Values(SwipeCase{"FifthOfAPageGoesBack", 1, 0.1f, 1},
                                           SwipeCase{"QuarterOfAPageTurns", 1, 0.13f, 2},
                                           SwipeCase{"BackwardsTurnsBack", 1, -0.13f, 0},
                                           SwipeCase{"WholePageAndAFifth", 0, 0.6f, 1},
                                           SwipeCase{"WholePageAndMoreClamps", 1, 0.6f, 2},
                                           SwipeCase{"PastTheStartClamps", 1, -0.9f, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PagedPanelTest, DraggingTellsThePageUnderTheFingerWithoutTurningThePage) {
    PointerEventData e;
    view->OnBeginDrag(e);
    // The page reported is the nearest one: 0.2 is 0.4 of a page and gives 0, 0.3 gives 1, 0.7 is
    // 1.4 pages and gives 1, 0.8 gives 2. Each drag step reports, even when the page is the same
    // as before.
    for (float pos : {0.2f, 0.3f, 0.7f, 0.8f}) {
        scroll->setHorizontalNormalizedPosition(pos);
        view->OnDrag(e);
    }
    EXPECT_EQ(told, (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(view->currentPageIndex, 0);
}

TEST_F(PagedPanelTest, ARealSwipeTurnsThePage) {
    // This goes through simulated pointer input instead of calling the drag handlers directly, so
    // it also covers how the events reach the view.
    Vector2 mid = TestSupport::ScreenPointOf(scroll->gameObject());
    // Two fifths of a page to the left (the first step only starts the drag): the next page.
    TestSupport::Drag(mid, mid - Vector2{width * 0.4f, 0}, 6);
    Frames(9);
    EXPECT_EQ(view->currentPageIndex, 1);
    EXPECT_EQ(told.back(), 1);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(PagedPanelTest, TheGlideLandsAfterAQuarterSecondAndJumpsTellOnlyChanges) {
    panel->movePageByIndex(2);
    // The new page is reported at once, before the glide has moved anything.
    EXPECT_EQ(told, (std::vector<int>{2}));
    // Seven frames are 0.233 s, just short of the end; the eighth reaches 0.267 s and must land
    // exactly on the page.
    Frames(7, 1.0f / 30);
    EXPECT_FALSE(view->stopMove);
    EXPECT_GT(scroll->horizontalNormalizedPosition(), 0.5f);
    EXPECT_LT(scroll->horizontalNormalizedPosition(), 1);
    Frame(1.0f / 30);
    EXPECT_TRUE(view->stopMove);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);

    // The content is pushed off its place while the page index stays 2. Jumping to that same page
    // must still put it back.
    scroll->setHorizontalNormalizedPosition(0.9f);
    panel->setPageByIndex(2);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1) << "moved";
    EXPECT_EQ(told.size(), 1u) << "but not told";
}

TEST_F(PagedPanelTest, AnOutOfRangePageIsLoggedAndMovesNothing) {
    panel->setPageByIndex(1);
    // The jump to page 1 was itself reported, so the list is emptied before the refused calls.
    told.clear();
    // 3 is one past the last page and -1 lies before the first. Clearing the log each round makes
    // the count of 2 stand for one message from each of the two calls.
    for (int bad : {3, -1}) {
        log.Clear();
        panel->setPageByIndex(bad);
        panel->movePageByIndex(bad);
        EXPECT_EQ(log.Count("error page index"), 2u);
        EXPECT_EQ(view->currentPageIndex, 1);
        // A refused move must not start a glide either.
        EXPECT_TRUE(view->stopMove);
        EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.5f);
    }
    EXPECT_TRUE(told.empty());
}

} // namespace
} // namespace UITests
