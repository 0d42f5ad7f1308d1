// The dimming panel: opacities, fades, and taps caught by a transparent panel.
#include <gtest/gtest.h>

#include "UITestSupport.h"

namespace UITests {
namespace {

// Tests the dimming panel on its own, by calling it directly instead of opening screens that need
// it. The image's alpha shows both the opacity and how far a fade has come, and taps on a button
// below show whether the panel catches input.
class PanelTest : public ScreenTest {
protected:
    float Alpha() const { return panel->image->color().a; }
};

TEST_F(PanelTest, ShowUsesTheDefaultForNoOpacityAndATransparentPanelForALightOne) {
    struct Case { bool dark; float alpha; float shown; };
    // An opacity of 0 or less stands for the default of 0.5. A light panel is fully transparent
    // whatever opacity is passed, yet counts as shown.
    for (Case c : {Case{true, 0, 0.5f}, Case{true, -1, 0.5f}, Case{true, 0.8f, 0.8f}, Case{false, 0.8f, 0}}) {
        // Hidden first, so that each case starts from a fresh panel.
        panel->Hide();
        panel->Show(42, c.dark, c.alpha);
        EXPECT_TRUE(panel->IsShown());
        EXPECT_EQ(panel->Order(), 42);
        EXPECT_FLOAT_EQ(Alpha(), c.shown) << c.dark << " " << c.alpha;
    }
}

TEST_F(PanelTest, FadesStartWhereThePanelIsAndAFinishedFadeOutHidesIt) {
    panel->Show(10, true, 0.5f);
    panel->AnimShow(20, 0.9f);
    Frame();
    EXPECT_GT(Alpha(), 0.5f);  // from 0.5, not from 0
    Frames(15);
    EXPECT_FLOAT_EQ(Alpha(), 0.9f);
    panel->AnimHide();
    Frames(10);
    // While the fade-out runs, Show only moves the panel.
    panel->Show(30, true, -1);
    EXPECT_EQ(panel->Order(), 30);
    EXPECT_LT(Alpha(), 0.9f);
    Frames(30);
    // The Show call in the middle did not stop the fade-out, which still ends by hiding the panel.
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(PanelTest, ATransparentPanelCatchesTapsAndRunsItsActionWhenSet) {
    RegisterProbe("Below", {.hasBlock = false});
    auto* below = static_cast<ProbeUI*>(OpenScreen("Below"));
    Engine::GameObject* btn = TestSupport::FindByPath(below->gameObject(), "Panel/Btn");
    // One order above the screen puts the panel between the tap and the button.
    panel->Show(below->GetComponent<Engine::Canvas>()->ownSortingOrder() + 1, false, 0);
    TestSupport::Tap(btn);
    EXPECT_EQ(below->clicks, 0);
    int actions = 0;
    panel->blockAction = [&] { ++actions; };
    // The action runs instead of the button's click, not in addition to it.
    TestSupport::Tap(btn);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(below->clicks, 0);
    panel->Hide();
    TestSupport::Tap(btn);
    EXPECT_EQ(below->clicks, 1);
}

} // namespace
} // namespace UITests
