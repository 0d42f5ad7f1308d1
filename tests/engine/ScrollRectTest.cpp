/*
 * Drives a vertical scroll view through simulated frames and pointer input, then checks where its
 * content ends up. The fixture builds a list, a masked viewport and a tall content object, and the
 * tests move that content by setting positions, dragging or using the wheel. Change notifications,
 * inertia and edge corrections happen as frames run, so a test has to step frames between an
 * action and the check on its effect.
 */
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "support/UIHarness.h"

using namespace Engine;
using namespace TestSupport;

namespace {

class ScrollRectTest : public UITest {
protected:
    // The base set-up runs first because canvasRoot() is used right after it. The closing Frame()
    // lets the layout settle before a test reads positions.
    void SetUp() override {
        UITest::SetUp();
        GameObject* root = MakeUIObject("List", canvasRoot());
        // The visible height of 450 against content of 10,000 leaves a scroll range of 9,550, the
        // number the position checks below rely on.
        rt(root)->setSizeDelta({600, 450});
        root->AddComponent<Image>();
        scroll = root->AddComponent<ScrollRect>();
        GameObject* vp = MakeUIObject("Viewport", root->transform(), true);
        vp->AddComponent<RectMask2D>();
        vp->AddComponent<Image>();
        GameObject* ct = MakeUIObject("Content", vp->transform());
        // Top-anchored content, 10,000 high, as a recycling list uses it.
        rt(ct)->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 10000}, {0, 0});
        scroll->setViewport(rt(vp));
        scroll->setContent(rt(ct));
        scroll->horizontal = false;
        content = rt(ct);
        Frame();
    }
    static RectTransform* rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, MovingTheContentFiresValueChangedWithTheNewNormalisedPosition) {
    std::vector<Vector2> seen;
    scroll->onValueChanged.AddListener([&](Vector2 v) { seen.push_back(v); });
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "the top of the content shows";
    Frame();
    EXPECT_TRUE(seen.empty()) << "nothing moved";

    // Half of the 9,550 range is 4,775, which gives a normalised position of 0.5. The scale runs
    // from 1 at the top to 0 at the bottom.
    content->setAnchoredPosition({0, 9550 / 2.0f});
    EXPECT_TRUE(seen.empty()) << "reported at the end of the frame";
    Frame();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].y, 0.5f, 1e-4f);
    // A further frame without movement must not report the same position again.
    Frame();
    EXPECT_EQ(seen.size(), 1u);

    scroll->setVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 9550, 0.01f);
    Frame();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[1].y, 0, 1e-4f);
}

TEST_F(ScrollRectTest, DragScrollsTheContentAndDoesNotClickTheRowItStartedOn) {
    GameObject* row = MakeUIObject("Row", content);
    rt(row)->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 100}, {0, 0});
    row->AddComponent<Image>();
    auto* button = row->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Vector2 rowPoint = ScreenPointOf(row);

    Input::InjectPointerDown(rowPoint);
    Frame();
    // The moves end 300 pixels from the press. The first one only starts the drag, so the content
    // follows the other five: 5 * 50 = 250.
    for (int i = 1; i <= 6; ++i) {
        Input::InjectPointerMove(rowPoint + Vector2{0, 50.0f * i});
        Frame();
    }
    // The drag begins once past the threshold, at the first move (50 pixels), and follows from there.
    EXPECT_NEAR(content->anchoredPosition().y, 250, 0.01f);
    Input::InjectPointerUp(rowPoint + Vector2{0, 300});
    Frame();
    EXPECT_EQ(clicks, 0);

    // The inertia keeps it going for a while, then it rests.
    float afterDrag = content->anchoredPosition().y;
    Frames(5);
    EXPECT_GT(content->anchoredPosition().y, afterDrag);
    StepUntil([&] { return scroll->velocity() == Vector2{}; });

    // Going back to the top puts the row under the viewport again, so that the tap can hit it.
    scroll->setVerticalNormalizedPosition(1);
    TapAt(ScreenPointOf(row));
    EXPECT_EQ(clicks, 1) << "a tap without a drag still clicks";
}

TEST_F(ScrollRectTest, ElasticEdgesSpringBackAndClampedOnesNeverOvershoot) {
    Vector2 top = ScreenPointOf(scroll->gameObject());
    // Without inertia, a release adds no motion of its own, and what moves the content back is the
    // elastic edge alone.
    scroll->inertia = false;
    Drag(top, top - Vector2{0, 200}, 4); // pull down past the top
    EXPECT_LT(content->anchoredPosition().y, 0);
    EXPECT_GT(content->anchoredPosition().y, -200) << "the rubber band gives less than the pull";
    StepUntil([&] { return std::fabs(content->anchoredPosition().y) < 0.5f; });

    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag(top, top - Vector2{0, 200}, 4);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
    ScrollAt(top, {0, -3});
    EXPECT_NEAR(content->anchoredPosition().y, 3, 0.01f) << "the wheel moves the content by the scroll sensitivity";
    scroll->StopMovement();
    EXPECT_EQ(scroll->velocity(), Vector2{});
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewReportsItsEnd) {
    // Content of 300 in a view of 450 leaves no range to divide by, and the position is then
    // defined as 0.
    content->setSizeDelta({0, 300});
    scroll->movementType = ScrollRect::MovementType::Clamped;
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    content->setAnchoredPosition({0, 20});
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0) << "a clamped view pulls it back";
}

} // namespace
