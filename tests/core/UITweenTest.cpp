// UI-element tweens: fades, anchored position, size, fill, and their end when the element goes.
#include <gtest/gtest.h>

#include "core/tween/UITweenShortcuts.h"
#include "engine/GameObject.h"
#include "support/UIHarness.h"

namespace {

class UITweenTest : public TestSupport::UITest {};

TEST_F(UITweenTest, EachShortcutReachesItsEndValue) {
    Engine::GameObject* go = TestSupport::MakeUIObject("X", canvasRoot());
    auto* image = go->AddComponent<Engine::Image>();
    auto* group = go->AddComponent<Engine::CanvasGroup>();
    // The cast is unchecked. It holds because the object comes from the UI helper, which gives it
    // a rectangle transform; a plain object would not do here.
    auto* rect = static_cast<Engine::RectTransform*>(go->transform());
    // Starts transparent, so the group's fade runs from 0 to 2 and reaches full opacity at half
    // its range.
    group->setAlpha(0);
    Tweening::DOFade(image, 0.25f, 0.5f);
    Tweening::DOFade(group, 2.0f, 0.5f);
    // The negative y shows that the sign is kept on both axes.
    Tweening::DOAnchorPos(rect, {30, -40}, 0.5f);
    Tweening::DOSizeDelta(rect, {300, 200}, 0.5f);
    Tweening::DOFillAmount(image, 0.3f, 0.5f);
    Frames(5);
    // Past half the opacity range towards 2 the group already shows fully opaque.
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    // Twenty frames in all have to cover the 0.5 s of these tweens.
    Frames(15);
    EXPECT_FLOAT_EQ(image->color().a, 0.25f);
    // The fade changes alpha alone; red must keep its initial 1.
    EXPECT_FLOAT_EQ(image->color().r, 1.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 30);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -40);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 300);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);
}

TEST_F(UITweenTest, KillStopsAComponentsTweensAndADestroyedTargetEndsThem) {
    Engine::GameObject* go = TestSupport::MakeUIObject("X", canvasRoot());
    auto* image = go->AddComponent<Engine::Image>();
    auto tween = Tweening::DOFade(image, 0, 1);
    Frames(3);
    EXPECT_EQ(Tweening::DOKill(image), 1);
    float stopped = image->color().a;
    // Long enough for the whole 1 s fade to have finished, had the kill not stopped it.
    Frames(40);
    EXPECT_FLOAT_EQ(image->color().a, stopped);
    auto other = Tweening::DOFillAmount(image, 0, 1);
    // The image goes with its object, so from here on only the tween handle may be used. The
    // frames that follow give the tween the chance to notice the loss.
    Engine::DestroyImmediate(go);
    Frames(2);
    EXPECT_FALSE(other->IsActive());
}

} // namespace
