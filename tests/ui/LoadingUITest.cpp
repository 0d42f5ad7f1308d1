// The loading screen's bar and label follow "LoadingAnimTo" from where the bar stands.
#include <gtest/gtest.h>

#include "core/event/YarvEventManager.h"
#include "shell/GameStart.h"
#include "shell/LoadingAnimToEventParams.h"
#include "ui/LoadingUI.h"
#include "ui/ILoadingExit.h"
#include "ui/UIName.h"
#include "ui/UIScreens.h"
#include "UITestSupport.h"

namespace UITests {
namespace {

class LoadingTest : public ScreenTest {
protected:
    // The screens must be registered before one can be opened by name. If the cast yields null,
    // the failed assertion keeps the test body from running with a null screen.
    void SetUp() override {
        ScreenTest::SetUp();
        UIScreens::Register();
        loading = dynamic_cast<LoadingUI*>(OpenScreen(std::string(UIName::LoadingUI)));
        ASSERT_NE(loading, nullptr);
    }
    void SendProgress(float p) {
        // The parameters live on this stack frame, so they are valid for listeners only during the
        // send.
        LoadingAnimToEventParams params;
        params.progress = p;
        Orvane::EventManager::YarvEventManager::Instance().SendEventMessage("LoadingAnimTo", &params);
    }
    LoadingUI* loading = nullptr;
};

TEST_F(LoadingTest, TheLabelRoundsUpTheFillAsTheStartSendsIt) {
    EXPECT_EQ(loading->progressText->text(), "0%");
    struct Case { float progress; const char* label; };
    // 0.440625 is 44.06 % and shows as 45%, while 0.4 must stay 40% although 0.4f lies a hair
    // above it.
    for (Case c : {Case{0.4f, "40%"}, Case{0.440625f, "45%"}, Case{0.66875f, "67%"}, Case{0.96875f, "97%"}}) {
        SendProgress(c.progress);
        StepUntil([&] { return !loading->tween || !loading->tween->IsActive(); }, 60);
        EXPECT_FLOAT_EQ(loading->progress->fillAmount(), c.progress);
        EXPECT_EQ(loading->progressText->text(), c.label);
    }
}

TEST_F(LoadingTest, ANewTargetWhileTheBarMovesContinuesFromWhereItStands) {
    SendProgress(0.8f);
    Frames(6);  // about 0.2 s of a 0.8 s motion
    float reached = loading->progress->fillAmount();
    // The bounds make sure the bar is really under way; at rest at either end the check after the
    // new target would prove nothing.
    ASSERT_GT(reached, 0.05f);
    ASSERT_LT(reached, 0.8f);
    SendProgress(0.5f);
    Frame();
    EXPECT_GE(loading->progress->fillAmount(), reached - 0.01f);
    StepUntil([&] { return !loading->tween->IsActive(); }, 60);
    EXPECT_FLOAT_EQ(loading->progress->fillAmount(), 0.5f);
}

TEST_F(LoadingTest, AFullBarEntersTheFirstLevelOnceThoughItIsFilledAgain) {
    // This flag is shared by the whole program, so it is set back at the end of the test.
    GameStart::isFirstOpen = true;
    struct Exit : ILoadingExit {
        int entered = 0;
        bool ShowUpdatePromptIfNeeded() override { return false; }
        void EnterFirstLevel() override { ++entered; }
    } handoff;
    int& entered = handoff.entered;
    // A pointer to a local object is attached, so it must be detached before the test returns.
    LoadingExit::Attach(&handoff);
    SendProgress(1);
    StepUntil([&] { return entered > 0; }, 60);
    // The start's last progress report may reach the full bar after it has entered the game.
    SendProgress(1);
    loading->DoLoadingProgressTo(1);
    Frames(5);
    EXPECT_EQ(entered, 1);
    LoadingExit::Detach(&handoff);
    GameStart::isFirstOpen = false;
}

} // namespace
} // namespace UITests
