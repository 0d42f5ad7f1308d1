// The clear screens opened through the screen manager: their callbacks, frame rate, needle, video
// and star flight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataMng.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "play/GameCtrl.h"
#include "play/LevelClearHooks.h"
#include "play/LevelClearStarMultiUI.h"
#include "play/LevelClearUI.h"
#include "support/UIHarness.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

using namespace Engine;
using TestSupport::FindByPath;
using TestSupport::Tap;

namespace {

// Opens the clear screens through the screen manager and taps their buttons as a player would.
// SetUp registers both templates and creates the manager's root before any screen is opened, and
// puts the won level, the stars and the frame rate in place. OpenScreen waits until the screen
// takes clicks and then hooks its two callbacks to counters. The tests tap more than once and
// expect one callback in all, and the old frame rate back once the screen has closed.
class ClearScreensTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The hooks outlive a single test, so they are cleared here and again in TearDown.
        LevelClearHooks::Reset();
        LevelClearUI::RegisterTemplate();
        LevelClearStarMultiUI::RegisterTemplate();
        Orvane::UI::UIManager::CreateRoot();
        auto& ctrl = GameCtrl::Instance();
        ctrl.PlayingLevel = 12;
        ctrl.currentStar = 2;
        // The saved level is already one past the level played, so the title "Level 12" proves
        // that the screen shows the level just won and not the next one.
        DataMng::Instance().PlayerData->Level = 13;
        // Differs from the 60 that the screens ask for, so both the switch and the return to 30
        // can be seen.
        Time::setTargetFrameRate(30);
    }
    void TearDown() override {
        LevelClearHooks::Reset();
        UITest::TearDown();
    }

    template <class T>
    T* OpenScreen(std::string_view name) {
        auto* ui = dynamic_cast<T*>(UIHelp::Open(name));
        EXPECT_NE(ui, nullptr);
        // Waits at most 90 frames for the screen to accept clicks, so the first tap of a test is
        // not lost to its opening.
        StepUntil([ui] { return ui->CanClick(); }, 90);
        ui->continueAction = [this] { ++continued; };
        ui->closeAction = [this] { ++closed; };
        return ui;
    }
    // Tells whether the manager still finds the screen under its name; the tests use it to wait
    // for the end of closing.
    static bool Stacked(std::string_view name) {
        return Orvane::UI::UIManager::Instance->GetUIByName(name) != nullptr;
    }

    int continued = 0;
    int closed = 0;
};

TEST_F(ClearScreensTest, PlainScreenShowsTheWonLevelAndEndsInOneCallback) {
    struct Case {
        const char* button;
        int continued, closed;
    };
    for (Case c : {Case{"Panel/NextBtn", 1, 0}, Case{"Panel/CloseBtn", 0, 1}}) {
        SCOPED_TRACE(c.button);
        // Both rounds share the counters, so they start again from zero.
        continued = closed = 0;
        auto* ui = OpenScreen<LevelClearUI>(UIName::LevelClearUI);
        EXPECT_EQ(Time::targetFrameRate(), 60);
        EXPECT_EQ(ui->titleTexts[0]->text(), "Level 12");
        // currentStar is 2, so the first two stars are lit and the third is not.
        EXPECT_TRUE(ui->stars[0]->activeSelf());
        EXPECT_TRUE(ui->stars[1]->activeSelf());
        EXPECT_FALSE(ui->stars[2]->activeSelf());
        GameObject* button = FindByPath(ui->gameObject(), c.button);
        Tap(button);
        // A second tap on the same button and then one on the other button: after the first tap,
        // neither may fire a callback.
        Tap(button);
        // Making one side a std::string compares the characters; two char pointers would compare
        // addresses.
        Tap(FindByPath(ui->gameObject(), c.button == std::string("Panel/NextBtn") ? "Panel/CloseBtn" : "Panel/NextBtn"));
        StepUntil([] { return !Stacked(UIName::LevelClearUI); }, 90);
        EXPECT_EQ(continued, c.continued);
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(Time::targetFrameRate(), 30);
    }
}

TEST_F(ClearScreensTest, MultiplierScreenEndsInOneCallbackAndRestoresTheFrameRate) {
    for (const char* button : {"Panel/NextBtn", "Panel/CloseBtn"}) {
        SCOPED_TRACE(button);
        continued = closed = 0;
        auto* ui = OpenScreen<LevelClearStarMultiUI>(UIName::LevelClearStarMultiUI);
        EXPECT_EQ(Time::targetFrameRate(), 60);
        EXPECT_EQ(ui->starTexts[0]->text(), "2");
        Tap(FindByPath(ui->gameObject(), button));
        // In the first round this repeats the same button, in the second it tries the other one
        // after closing has begun.
        Tap(FindByPath(ui->gameObject(), "Panel/NextBtn"));
        StepUntil([] { return !Stacked(UIName::LevelClearStarMultiUI); }, 90);
        // The sum shows that one callback came; the next line shows that it was the one for the
        // button tapped first.
        EXPECT_EQ(continued + closed, 1);
        EXPECT_EQ(closed, button == std::string("Panel/CloseBtn") ? 1 : 0);
        EXPECT_EQ(Time::targetFrameRate(), 30);
    }
}

} // namespace
