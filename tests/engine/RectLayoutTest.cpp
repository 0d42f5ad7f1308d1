/*
 * Checks where rectangles end up, first from anchors, pivot and size alone, then under the root
 * canvas's scale, and last under layout groups that place their children. Setters on a
 * RectTransform show their effect at once, while changes to a layout wait for the next Frame or
 * for a forced rebuild. The expected values are written as sums of paddings, spacings and sizes,
 * so each term can be traced to a setter.
 */
#include "engine/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "support/UIHarness.h"

using namespace Engine;
using namespace TestSupport;

namespace {

class RectLayoutTest : public UITest {
protected:
    // The cast is unchecked, so pass just objects whose transform is a RectTransform, such as
    // those from MakeUIObject or the canvas.
    static RectTransform* rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }
};

TEST_F(RectLayoutTest, AnchorsPivotAndSizePlaceTheRectangle) {
    GameObject* panel = MakeUIObject("Panel", canvasRoot());
    rt(panel)->setSizeDelta({400, 200});
    GameObject* child = MakeUIObject("Child", panel->transform());
    RectTransform* c = rt(child);
    // Stretched horizontally with 10 pixels of margin, 50 high, hanging from the top edge.
    c->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {-20, 50}, {0, -5});
    // The width is the anchor span plus the size delta, 400 - 20 = 380. The rectangle is measured
    // from the pivot at the middle of the top edge, so it starts at -190 and -50.
    EXPECT_EQ(c->rect(), (Rect{-190, -50, 380, 50}));
    // The lower corner is the anchored position less pivot times size delta: x is 0 + 0.5 · 20 =
    // 10 and y is -5 - 50 = -55.
    EXPECT_EQ(c->offsetMin(), (Vector2{10, -55}));
    EXPECT_EQ(c->offsetMax(), (Vector2{-10, -5}));
    // The local position is measured from the parent's centre: its top edge is at 100, less 5.
    EXPECT_TRUE(ApproxEqual(c->localPosition(), {0, 95, 0}));

    // The parent grows: the child keeps its anchored position and margins.
    rt(panel)->setSizeDelta({600, 400});
    // The width follows the parent, 600 - 20 = 580, and the top edge rises to 200, so the local y
    // becomes 195.
    EXPECT_EQ(c->anchoredPosition(), (Vector2{0, -5}));
    EXPECT_FLOAT_EQ(c->rect().width, 580);
    EXPECT_TRUE(ApproxEqual(c->localPosition(), {0, 195, 0}));

    // Moves the lower left corner and leaves the upper right one in place, so the height is -5 -
    // (-100) = 95.
    c->setOffsetMin({20, -100});
    EXPECT_EQ(c->rect().height, 95);
    EXPECT_EQ(c->offsetMax(), (Vector2{-10, -5}));
    // The anchors stay stretched over 600, so a width of 300 has to come from the size delta.
    c->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(c->rect().width, 300);
    // This call does change the anchors: both x anchors move to the parent's left edge, and the
    // width no longer follows the parent.
    c->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 15, 100);
    EXPECT_EQ(c->anchorMin().x, 0);
    EXPECT_EQ(c->anchorMax().x, 0);
    auto corners = c->GetWorldCorners();
    // The panel's left edge is at 540 - 300 = 240, and the inset of 15 puts the child's left
    // corner at 255.
    EXPECT_NEAR(corners[0].x, 540 - 300 + 15, 1e-3f);

    // Re-parenting without keeping the world position keeps the anchored placement.
    GameObject* other = MakeUIObject("Other", canvasRoot());
    rt(other)->setSizeDelta({100, 100});
    Vector2 before = c->anchoredPosition();
    c->SetParent(other->transform(), false);
    EXPECT_EQ(c->anchoredPosition(), before);
}

TEST_F(RectLayoutTest, RootCanvasCoversTheScreenAtItsScale) {
    auto* root = rt(canvas->gameObject());
    EXPECT_EQ(root->rect().size(), (Vector2{1080, 1920}));
    // A screen of half the size in both directions; the canvas takes it up in the next frame.
    SystemInfo::Current().screenWidth = 540;
    SystemInfo::Current().screenHeight = 960;
    Frame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(root->rect().size(), (Vector2{1080, 1920})) << "the reference resolution stays";
    GameObject* box = MakeUIObject("Box", canvasRoot());
    rt(box)->setAnchoredPosition({100, 200});
    Vector2 screen = ScreenPointOf(box);
    // At scale 0.5 an offset of (100, 200) canvas units covers (50, 100) pixels from the screen
    // centre (270, 480).
    EXPECT_NEAR(screen.x, 270 + 50, 1e-3f);
    EXPECT_NEAR(screen.y, 480 + 100, 1e-3f);
    Vector2 local;
    // The way back divides by the scale: 10 pixels to the right are 20 units in the box's own
    // space.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt(box), screen + Vector2{10, 0}, nullptr, local));
    EXPECT_NEAR(local.x, 20, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
}

TEST_F(RectLayoutTest, VerticalLayoutStacksActiveChildrenAndRebuildsWhenOneHides) {
    GameObject* list = MakeUIObject("List", canvasRoot());
    rt(list)->setSizeDelta({300, 0});
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the expected sums show: 10 and 10 reduce the width
    // to 280, while 20 and 5 add to the height.
    layout->setPadding({10, 10, 20, 5});
    layout->setSpacing(8);
    layout->setChildForceExpandHeight(false);
    auto* fitter = list->AddComponent<ContentSizeFitter>();
    // The list starts with height 0 and takes its height from the rows.
    fitter->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<GameObject*> rows;
    for (float h : {40.0f, 60.0f, 30.0f}) {
        GameObject* row = MakeUIObject("Row", list->transform());
        auto* el = row->AddComponent<LayoutElement>();
        el->setPreferredHeight(h);
        rows.push_back(row);
    }
    Frame();
    // Three rows have two gaps between them, which gives 171.
    EXPECT_FLOAT_EQ(rt(list)->rect().height, 20 + 40 + 8 + 60 + 8 + 30 + 5);
    EXPECT_FLOAT_EQ(rt(rows[1])->rect().width, 280) << "width forced to the inner width";
    EXPECT_FLOAT_EQ(rt(rows[1])->anchoredPosition().y, -(20 + 40 + 8) - 30) << "centre of the second row";

    rows[0]->SetActive(false);
    // Hiding a row just marks the layout as dirty; the new sizes are worked out in the next frame.
    EXPECT_GT(LayoutRebuilder::DirtyCount(), 0u);
    Frame();
    EXPECT_FLOAT_EQ(rt(list)->rect().height, 20 + 60 + 8 + 30 + 5);
    // The hidden row gives up its height and its gap, so the second row moves to the top and its
    // centre to -50.
    EXPECT_FLOAT_EQ(rt(rows[1])->anchoredPosition().y, -20 - 30);

    // An immediate rebuild needs no frame.
    rows[2]->GetComponent<LayoutElement>()->setPreferredHeight(100);
    LayoutRebuilder::ForceRebuildLayoutImmediate(rt(list));
    EXPECT_FLOAT_EQ(rt(list)->rect().height, 20 + 60 + 8 + 100 + 5);
}

TEST_F(RectLayoutTest, HorizontalLayoutSizesTextsToTheirPreferredWidth) {
    GameObject* row = MakeUIObject("Row", canvasRoot());
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->setChildForceExpandWidth(false);
    layout->setSpacing(10);
    row->AddComponent<ContentSizeFitter>()->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    GameObject* a = MakeUIObject("A", row->transform());
    auto* text = a->AddComponent<Text>();
    text->setFontSize(20);
    text->setText("12345");
    GameObject* b = MakeUIObject("B", row->transform());
    auto atlas = SpriteAtlas::Parse("ui", R"({"sprites": [{"name": "coin", "width": 64, "height": 64}]})");
    b->AddComponent<Image>()->setSprite(atlas->GetSprite("coin"));
    Frame();
    // Five characters at font size 20 measure 50, or 10 for each. The image takes its preferred
    // width from the sprite.
    EXPECT_FLOAT_EQ(rt(a)->rect().width, 50);
    EXPECT_FLOAT_EQ(rt(b)->rect().width, 64);
    EXPECT_FLOAT_EQ(rt(row)->rect().width, 50 + 10 + 64);
    text->setText("1234567890");
    Frame();
    EXPECT_FLOAT_EQ(rt(row)->rect().width, 100 + 10 + 64);
    // The longer text pushes the image along: it starts at 100 + 10, and its centre is 32 further
    // on.
    EXPECT_FLOAT_EQ(rt(b)->anchoredPosition().x, 110 + 32);
}

TEST_F(RectLayoutTest, GridFillsRowsOfCells) {
    GameObject* grid = MakeUIObject("Grid", canvasRoot());
    rt(grid)->setSizeDelta({330, 400});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    // A column takes 110 with its gap, but the last needs no gap, so (330 + 10) / 110 gives three
    // whole columns.
    layout->setCellSize({100, 50});
    layout->setSpacing({10, 5});
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeUIObject("Cell", grid->transform()));
    Frame();
    // Three columns fit 330; the fifth cell opens the second row at column 1.
    EXPECT_EQ(rt(cells[2])->anchoredPosition(), (Vector2{220 + 50, -25}));
    // Positions are cell centres counted from the top left corner: x is 110 + 50 = 160, and y is
    // one row of 50 + 5 plus half a cell, -80.
    EXPECT_EQ(rt(cells[4])->anchoredPosition(), (Vector2{110 + 50, -55 - 25}));
    EXPECT_EQ(rt(cells[4])->rect().size(), (Vector2{100, 50}));
}

} // namespace
