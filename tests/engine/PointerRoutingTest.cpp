/*
 * Builds buttons and canvases on the fixture's root canvas, injects taps in screen pixels and
 * counts which onClick listeners fire. MakeButton hands back a record holding the button and its
 * click counter, and MakeMask adds a panel that can catch taps without handling them. A tap is
 * judged both by its TapResult, which tells what was hit and what was pressed, and by the
 * counters, which keep adding up through a test. Later expectations therefore also prove that
 * earlier taps went elsewhere.
 */
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "support/UIHarness.h"

using namespace Engine;
using namespace TestSupport;

namespace {

class PointerRoutingTest : public UITest {
protected:
    // The click listener holds this record's address, so a record lives on the heap and must
    // outlast the taps sent to its button.
    struct Clickable {
        GameObject* go;
        Button* button;
        int clicks = 0;
    };

    /// A 200 × 100 button at the canvas centre (or `pos`).
    std::unique_ptr<Clickable> MakeButton(const std::string& name, Transform* parent, Vector2 pos = {}) {
        auto c = std::make_unique<Clickable>();
        c->go = MakeUIObject(name, parent);
        auto* rt = static_cast<RectTransform*>(c->go->transform());
        rt->setSizeDelta({200, 100});
        rt->setAnchoredPosition(pos);
        c->go->AddComponent<Image>();
        c->button = c->go->AddComponent<Button>();
        // The lambda captures the raw pointer because the unique_ptr itself is returned. Moving
        // the unique_ptr leaves the record where it is, so the address stays valid while the
        // caller keeps the result.
        Clickable* raw = c.get();
        c->button->onClick.AddListener([raw] { ++raw->clicks; });
        return c;
    }

    /// A full-screen transparent panel on its own canvas at `order`.
    GameObject* MakeMask(const std::string& name, int order) {
        GameObject* go = MakeUIObject(name, canvasRoot(), true);
        auto* nested = go->AddComponent<Canvas>();
        // Gives the nested canvas a sorting order of its own. Without the override it would draw
        // at its place among its siblings, as the nested canvas in the last test does.
        nested->setOverrideSorting(true);
        nested->setSortingOrder(order);
        // A nested canvas needs its own raycaster before its graphics can be hit; without one this
        // panel would let taps through.
        go->AddComponent<GraphicRaycaster>();
        auto* img = go->AddComponent<Image>();
        // Zero alpha hides the panel but does not stop it from catching taps.
        img->setColor(Color::Clear());
        return go;
    }

    // The middle of the 1080 × 1920 screen, where MakeButton places a button by default.
    Vector2 center{540, 960};
};

TEST_F(PointerRoutingTest, TapReachesTheTopMostInteractableElementByCanvasOrder) {
    // Two screens on canvases of their own; the later sibling draws on top unless orders say otherwise.
    GameObject* low = MakeUIObject("Low", canvasRoot(), true);
    auto* lowCanvas = low->AddComponent<Canvas>();
    lowCanvas->setOverrideSorting(true);
    lowCanvas->setSortingOrder(300);
    low->AddComponent<GraphicRaycaster>();
    GameObject* high = MakeUIObject("High", canvasRoot(), true);
    auto* highCanvas = high->AddComponent<Canvas>();
    highCanvas->setOverrideSorting(true);
    highCanvas->setSortingOrder(200);
    high->AddComponent<GraphicRaycaster>();
    auto a = MakeButton("A", low->transform());
    auto b = MakeButton("B", high->transform());

    TapResult r = TapAt(center);
    EXPECT_EQ(r.pressed, a->go) << "order 300 lies above order 200 although it comes first";
    EXPECT_EQ(a->clicks, 1);
    EXPECT_EQ(b->clicks, 0);

    // Raising B's canvas from 200 to 400 puts it above A's 300. A stays at one click, so the tap
    // reached a single button.
    highCanvas->setSortingOrder(400);
    TapAt(center);
    EXPECT_EQ(b->clicks, 1);
    EXPECT_EQ(a->clicks, 1);

    // Within one canvas the later sibling is on top.
    auto c = MakeButton("C", high->transform());
    TapAt(center);
    EXPECT_EQ(c->clicks, 1);
    EXPECT_EQ(b->clicks, 1);
    // Asks for the topmost element directly, without a tap, and must agree with the routing seen
    // above.
    EXPECT_EQ(EventSystem::RaycastTop(center), c->go);
}

TEST_F(PointerRoutingTest, ActiveFullScreenMaskAboveAButtonSwallowsTheTap) {
    auto button = MakeButton("Button", canvasRoot());
    // The mask sits on a canvas of order 98, above the root canvas that holds the button.
    GameObject* mask = MakeMask("Musk", 98);

    TapResult r = TapAt(center);
    EXPECT_EQ(r.hit, mask);
    EXPECT_EQ(r.pressed, nullptr) << "the mask has no handler, so the tap goes nowhere";
    EXPECT_EQ(button->clicks, 0);

    // An inactive mask is no longer hit. The count of exactly 1 also shows that the swallowed tap
    // was not delivered late.
    mask->SetActive(false);
    TapAt(center);
    EXPECT_EQ(button->clicks, 1);

    // A transparent panel switched off as a raycast target lets taps through; a disabled image too.
    mask->SetActive(true);
    // The image stays enabled here, so the raycast flag alone lets the tap through.
    mask->GetComponent<Image>()->setRaycastTarget(false);
    TapAt(center);
    EXPECT_EQ(button->clicks, 2);
    // The flag is restored first, so that the next tap tests the disabled image by itself.
    mask->GetComponent<Image>()->setRaycastTarget(true);
    mask->GetComponent<Image>()->setEnabled(false);
    TapAt(center);
    EXPECT_EQ(button->clicks, 3);
}

// Being hit and reacting to the hit are separate: the image catches the tap, and the button
// decides whether it becomes a click. Each step below restores the previous switch before it turns
// off another, except the last, which builds on the one before.
TEST_F(PointerRoutingTest, DisabledOrNonInteractableButtonIgnoresTheTapButStillCatchesIt) {
    auto under = MakeButton("Under", canvasRoot());
    auto top = MakeButton("Top", canvasRoot());
    top->button->setInteractable(false);
    TapResult r = TapAt(center);
    // The refused button is still reported as pressed; just its click is withheld.
    EXPECT_EQ(r.pressed, top->go);
    EXPECT_EQ(top->clicks, 0);
    EXPECT_EQ(under->clicks, 0) << "a non-interactable button still lies on top";

    top->button->setInteractable(true);
    // Disabling the Button component leaves the Image on the same object enabled, and the Image is
    // what the raycast finds.
    top->button->setEnabled(false);
    TapAt(center);
    EXPECT_EQ(top->clicks, 0);
    EXPECT_EQ(under->clicks, 0) << "its image still catches the tap";

    top->button->setEnabled(true);
    auto* group = top->go->AddComponent<CanvasGroup>();
    // The group makes the button non-interactable from outside, although the button's own flag is
    // still true.
    group->interactable = false;
    TapAt(center);
    EXPECT_EQ(top->clicks, 0);

    // The count of 1 on the lower button also proves that the previous tap, with raycasts still
    // blocked, did not fall through.
    group->blocksRaycasts = false;
    TapAt(center);
    EXPECT_EQ(under->clicks, 1) << "a group that does not block raycasts lets the tap through";
}

TEST_F(PointerRoutingTest, ReleaseOutsideThePressedButtonIsNoClick) {
    auto button = MakeButton("Button", canvasRoot());
    Input::InjectPointerDown(center);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(EventSystem::GetPointerData(0)->pointerPress.get(), button->go);
    // The button spans y from 910 to 1010, so a release at 1500 is well outside it. Move and
    // release are injected together but are spread over two frames: the first still sees the
    // button held, the second sees it go up.
    Input::InjectPointerMove({540, 1500});
    Input::InjectPointerUp({540, 1500});
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0)) << "the release waits for the frame after the move";
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(button->clicks, 0);
}

TEST_F(PointerRoutingTest, RectMaskClipsTheHitsOfItsChildren) {
    GameObject* viewport = MakeUIObject("Viewport", canvasRoot());
    auto* vrt = static_cast<RectTransform*>(viewport->transform());
    vrt->setSizeDelta({400, 200});
    auto* mask = viewport->AddComponent<RectMask2D>();
    // The viewport spans y from 860 to 1060 and the item from 1060 to 1160. A tap at 1110 hits the
    // item's rectangle but lies outside the mask.
    auto button = MakeButton("Item", viewport->transform(), {0, 150}); // above the viewport
    TapAt({540, 960 + 150});
    EXPECT_EQ(button->clicks, 0);
    // A negative padding moves the edge outward: the top goes from 1060 to 1260, which takes in
    // the tap at 1110.
    mask->padding = {0, 0, 0, -200}; // grow the top edge
    TapAt({540, 960 + 150});
    EXPECT_EQ(button->clicks, 1);
}

TEST_F(PointerRoutingTest, ScreenSpaceCameraCanvasRoutesThroughItsCamera) {
    GameObject* camGo = GameObject::Create("UICamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    // Half the visible height in world units, so 19.2 units cover 1920 pixels, or 100 pixels per
    // unit.
    cam->orthographicSize = 9.6f;
    camGo->transform()->setPosition({0, 0, -10});
    camGo->transform()->setRotation(Quaternion::Euler(10, 30, 5)); // the canvas turns with the camera
    canvas->setRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(cam);
    canvas->setPlaneDistance(10);
    auto button = MakeButton("Button", canvasRoot(), {300, -400});
    // The rotated camera and its canvas turn together, so the button must still appear at its
    // plain offset from the screen centre, (840, 560).
    Vector2 at = ScreenPointOf(button->go);
    EXPECT_NEAR(at.x, 540 + 300, 0.05f);
    EXPECT_NEAR(at.y, 960 - 400, 0.05f);
    TapAt(at);
    EXPECT_EQ(button->clicks, 1);
    // The button covers x 740 to 940 and y 510 to 610, so a tap at (540, 960) misses it. This
    // rules out a hit test that ignores the position.
    TapAt(center);
    EXPECT_EQ(button->clicks, 1);
}

TEST_F(PointerRoutingTest, MultiTouchOffIgnoresASecondFinger) {
    auto button = MakeButton("Button", canvasRoot());
    Input::setMultiTouchEnabled(false);
    // Finger 0 goes down in a corner, away from the button, and stays down while finger 1 taps.
    Input::InjectPointerDown({10, 10}, 0);
    Frame();
    TapAt(center, 1);
    EXPECT_EQ(button->clicks, 0);
    EXPECT_EQ(Input::touchCount(), 1);
    // Finger 0 is lifted before multi-touch is allowed again, so the last tap runs with finger 1
    // alone.
    Input::InjectPointerUp({10, 10}, 0);
    Frame();
    Frame();
    Input::setMultiTouchEnabled(true);
    TapAt(center, 1);
    EXPECT_EQ(button->clicks, 1);
}

TEST_F(PointerRoutingTest, NestedCanvasWithoutItsOwnOrderKeepsTheDrawingOrderOfItsRoot) {
    // A nested canvas that inherits the order draws where it stands among its siblings.
    GameObject* nested = MakeUIObject("Nested", canvasRoot(), true);
    nested->AddComponent<Canvas>();
    nested->AddComponent<GraphicRaycaster>();
    auto inside = MakeButton("Inside", nested->transform());
    auto cover = MakeButton("Cover", canvasRoot());
    TapAt(center);
    EXPECT_EQ(cover->clicks, 1);
    EXPECT_EQ(inside->clicks, 0);
    // Cover was created after the nested canvas and so lay above it. As first sibling it lies
    // below, and the same tap now reaches the button inside.
    cover->go->transform()->SetAsFirstSibling();
    TapAt(center);
    EXPECT_EQ(inside->clicks, 1);

    // Without a raycaster of its own, a nested canvas's graphics cannot be hit.
    DestroyImmediate(nested->GetComponent<GraphicRaycaster>());
    TapResult r = TapAt(center);
    EXPECT_EQ(r.pressed, cover->go);
}

} // namespace
