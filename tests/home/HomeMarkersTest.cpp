// The home markers: the icon base's visibility rules, the lock sign's states and own layer, the dot.
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "home/DotSign.h"
#include "home/IconAnim.h"
#include "home/IconWidget.h"
#include "home/LockSign.h"
#include "shell/GameStart.h"
#include "support/UIHarness.h"
#include "ui/AnimationEventsTrigger.h"

namespace {

using namespace Engine;
using TestSupport::MakeUIObject;

// An icon whose checkActive answer is a field the test sets. setView runs the base's own work
// first and then counts, so views separates a refresh that set the view from one that left it
// alone.
class ScriptedIcon : public Cloneable<ScriptedIcon, IconWidget> {
public:
    bool active = true;
    int views = 0;
    bool checkActive() override { return active; }
    void setView() override {
        IconWidget::setView();
        ++views;
    }
};

class HomeMarkersTest : public TestSupport::UITest {
protected:
    // GameStart::IsStarted is static and outlives a test, so its value is saved here and put back
    // in TearDown before the base cleans up.
    void SetUp() override {
        UITest::SetUp();
        started = GameStart::IsStarted;
    }
    void TearDown() override {
        GameStart::IsStarted = started;
        UITest::TearDown();
    }
    // The two flags are written after AddComponent, so whatever the component does while it is
    // being added still sees its default flags.
    ScriptedIcon* MakeIcon(bool inContainer, bool isDisplay) {
        auto* icon = MakeUIObject("Icon", canvas->transform())->AddComponent<ScriptedIcon>();
        icon->inContainer = inContainer;
        icon->isDisplay = isDisplay;
        return icon;
    }
    bool started = false;
};

TEST_F(HomeMarkersTest, RefreshBeforeTheStartSequenceChangesNothing) {
    GameStart::IsStarted = false;
    for (bool inContainer : {false, true}) {
        ScriptedIcon* icon = MakeIcon(inContainer, true);
        // The icon is displayed while checkActive says no. A refresh that really ran would hide it
        // in either container mode, so an unchanged icon proves the start flag stopped it.
        icon->active = false;
        icon->refreshView();
        EXPECT_TRUE(icon->isDisplay) << inContainer;
        EXPECT_EQ(icon->views, 0) << inContainer;
    }
}

// For a contained icon a refresh works one way: it can turn isDisplay off, but a later true from
// checkActive does not turn it back on.
TEST_F(HomeMarkersTest, RefreshHidesAnIconInAContainerButNeverShowsIt) {
    GameStart::IsStarted = true;
    ScriptedIcon* icon = MakeIcon(true, true);
    icon->refreshView();  // still active: the container's choice stands
    EXPECT_TRUE(icon->isDisplay);
    EXPECT_EQ(icon->views, 0);
    icon->active = false;
    icon->refreshView();
    EXPECT_FALSE(icon->isDisplay);
    icon->active = true;
    icon->refreshView();
    EXPECT_FALSE(icon->isDisplay);
}

TEST_F(HomeMarkersTest, AnIconOutsideAContainerFollowsCheckActive) {
    GameStart::IsStarted = true;
    ScriptedIcon* icon = MakeIcon(false, false);
    // isDisplay starts false here, so the true that follows can only come from initView asking
    // checkActive.
    icon->initView();
    EXPECT_TRUE(icon->isDisplay);
    icon->active = false;
    icon->refreshView();
    EXPECT_FALSE(icon->isDisplay);
    icon->active = true;
    icon->refreshView();
    EXPECT_TRUE(icon->isDisplay);

    ScriptedIcon* contained = MakeIcon(true, false);
    contained->initView();  // a container sets the view itself
    EXPECT_EQ(contained->views, 0);
}

// Adds a lock sign with its animator and event trigger. No own canvas is made here, because a test
// gets one by calling setSorting.
class LockSignTest : public HomeMarkersTest {
protected:
    void SetUp() override {
        HomeMarkersTest::SetUp();
        GameObject* go = MakeUIObject("Lock", canvas->transform());
        // The object stays inactive until the animator has its states and the sign its references,
        // so activation finds everything wired.
        go->SetActive(false);
        anim = go->AddComponent<Animator>();
        for (const char* s : {"Lock", "Unlock", "UnlockAnim"}) anim->AddState(s, 0.5f);
        trigger = go->AddComponent<AnimationEventsTrigger>();
        sign = go->AddComponent<LockSign>();
        sign->anim = anim;
        sign->animationEventsTrigger = trigger;
        go->SetActive(true);
    }
    Animator* anim = nullptr;
    AnimationEventsTrigger* trigger = nullptr;
    LockSign* sign = nullptr;
};

// setSorting creates the canvas and stores the order but leaves the override off. playUnlockAnim
// turns it on, and stayLock must turn it off again even though the unlock animation was still
// playing.
TEST_F(LockSignTest, UnlockAnimThenStayLockEndsWithTheOverrideOff) {
    sign->setSorting("UI", 12);
    ASSERT_TRUE(sign->canvas);
    EXPECT_FALSE(sign->canvas->overrideSorting());
    EXPECT_EQ(sign->canvas->ownSortingOrder(), 12);
    // The first canvas is remembered so that the second setSorting can be shown to change the
    // order from 12 to 14 on the same object.
    Canvas* own = sign->canvas.get();
    sign->setSorting("UI", 14);  // the layer is added once
    EXPECT_EQ(sign->canvas.get(), own);
    EXPECT_EQ(sign->canvas->ownSortingOrder(), 14);

    sign->playUnlockAnim();
    EXPECT_TRUE(sign->canvas->overrideSorting());
    Frame(0.1f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.UnlockAnim"));
    sign->stayLock();
    EXPECT_FALSE(sign->canvas->overrideSorting());
    Frame(0.1f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Lock"));
    sign->stayUnlock();
    Frame(0.1f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Unlock"));
}

TEST_F(LockSignTest, WithoutAnOwnLayerTheStatesStillPlay) {
    // setSorting was not called, so the sign has no canvas and playUnlockAnim has to play its
    // state without one.
    sign->playUnlockAnim();
    EXPECT_FALSE(sign->canvas);
    Frame(0.1f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("UnlockAnim"));
    // The fixture registers no action, so this single entry was added by the sign itself.
    ASSERT_EQ(trigger->listAction.size(), 1u);
    trigger->OnAnimationEventByIndex(0);  // no particle: nothing to play, nothing breaks
}

TEST_F(HomeMarkersTest, IconAnimAndDotFollowTheirFlags) {
    GameObject* go = MakeUIObject("Anim", canvas->transform());
    go->SetActive(false);
    auto* anim = go->AddComponent<Animator>();
    for (const char* s : {"ItemIdle", "ItemShow", "ItemHide"}) anim->AddState(s, 0.3f);
    auto* iconAnim = go->AddComponent<IconAnim>();
    iconAnim->anim = anim;
    go->SetActive(true);
    iconAnim->show();
    EXPECT_TRUE(iconAnim->isShow);
    go->SetActive(false);
    go->SetActive(true);
    iconAnim->hide();
    EXPECT_FALSE(iconAnim->isShow);
    // Traced: the first activation with isShow false plays ItemHide, show() plays ItemShow,
    // activating again with isShow true plays ItemIdle without repeating the entrance, and hide()
    // plays ItemHide. Deactivation adds no entry.
    EXPECT_EQ(anim->PlayHistory(), (std::vector<std::string>{"ItemHide", "ItemShow", "ItemIdle", "ItemHide"}));

    auto* dot = MakeUIObject("Dot", canvas->transform())->AddComponent<DotSign>();
    dot->smallNode = MakeUIObject("Small", dot->transform());
    dot->selectNode = MakeUIObject("Select", dot->transform());
    // Selection toggles selectNode only. smallNode stays active when the dot is selected.
    dot->SetSelect(false);
    EXPECT_FALSE(dot->selectNode->activeSelf());
    dot->SetSelect(true);
    EXPECT_TRUE(dot->selectNode->activeSelf());
    EXPECT_TRUE(dot->smallNode->activeSelf());
}

} // namespace
