// Prompts, toasts and the waiting overlay through the screen facade.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "ui/NoticeUI.h"
#include "ui/TipUI.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"
#include "ui/UIScreens.h"
#include "UITestSupport.h"

namespace UITests {
namespace {

// Drives the notice dialog, the toast and the waiting overlay through UIHelp and checks what
// reaches the player. SetUp registers the real screens on top of the base fixture, so the tests
// open them as the running program would. Closing takes simulated time, so the tests step frames
// until the `closed` list changes and then read that list as the record of which screens went
// away, and in what order.
class PromptTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UIScreens::Register();
    }
    // Gives null once the notice has been closed, so look it up again after a close instead of
    // assuming it is there.
    NoticeUI* Notice() const { return dynamic_cast<NoticeUI*>(manager->GetUIByName(UIName::NoticeUI)); }
    // Taps a button of the notice once its open animation has played.
    void TapNotice(const char* path) {
        NoticeUI* n = Notice();
        // A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_NE(n, nullptr);
        StepUntil([&] { return n->CanClick(); }, 60);
        TestSupport::Tap(n->gameObject(), path);
    }
};

TEST_F(PromptTest, OkRunsTheActionOnceAndClosesTheCloseButtonNeverRunsIt) {
    int ran = 0;
    UIHelp::Prompt("Please connect to the internet and try again.", "NETWORK UNAVAILABLE", [&] { ++ran; }, "OK");
    NoticeUI* n = Notice();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->TitleMsg->text(), "NETWORK UNAVAILABLE");
    EXPECT_EQ(n->ShowMsg->text(), "Please connect to the internet and try again.");
    EXPECT_EQ(n->OkBtnText->text(), "OK");
    auto cross = n->Close->gameObject()->GetComponent<Engine::Image>()->sprite();
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->name(), "button_close") << "the close button reads as one";
    TapNotice("Panel/OkBtn");
    TestSupport::Tap(n->gameObject(), "Panel/OkBtn");  // a second tap lands on the closing dialog's mask
    StepUntil([&] { return !closed.empty(); }, 60);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(closed, std::vector<std::string>{"NoticeUI"});

    UIHelp::Prompt("again", "T", [&] { ++ran; }, "OK");
    TapNotice("Panel/Close");
    // The list still holds the first close, so the second one shows as size 2; waiting for "not
    // empty" would end at once.
    StepUntil([&] { return closed.size() == 2; }, 60);
    EXPECT_EQ(ran, 1);
}

TEST_F(PromptTest, APromptOpenedInsideTheOkActionStaysOpenWithItsMessage) {
    // The second prompt opens while the first one's OK action is running, so the close that
    // follows OK must not take the new message down.
    UIHelp::Prompt("Saved.", "CLOUD", [] { UIHelp::Prompt("Restart to load it.", "RESTART", nullptr, "OK"); }, "OK");
    TapNotice("Panel/OkBtn");
    // Two seconds at 30 frames a second, enough for a close left over from the first prompt to
    // show up.
    Frames(60);
    NoticeUI* n = Notice();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->ShowMsg->text(), "Restart to load it.");
    EXPECT_TRUE(closed.empty());
    TapNotice("Panel/OkBtn");
    StepUntil([&] { return !closed.empty(); }, 60);
    EXPECT_EQ(Notice(), nullptr);
}

TEST_F(PromptTest, APlainRequestLogsAndKeepsTheLastPrompt) {
    UIHelp::Prompt("first", "T", nullptr, "OK");
    UIHelp::Open(UIName::NoticeUI);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "NoticeUI Init Fail"));
    EXPECT_EQ(Notice()->ShowMsg->text(), "first");
}

TEST_F(PromptTest, ASecondToastWithinItsTimeReplacesTheTextAndClosesOnce) {
    UIHelp::ShowTip("one");
    auto* tip = dynamic_cast<TipUI*>(manager->GetUIByName(UIName::TipUI));
    ASSERT_NE(tip, nullptr);
    Frames(30);  // 1 s: the first toast would close at about 1.5 s
    UIHelp::ShowTip("two");
    EXPECT_EQ(tip->ShowMsgText->text(), "two");
    Frames(13);  // 1.43 s after the first: its close is dropped
    // 30 + 13 frames are 43/30 = 1.43 s.
    EXPECT_TRUE(closed.empty());
    EXPECT_GE(tip->ShowPanel->alpha(), 1.0f);
    StepUntil([&] { return !closed.empty(); }, 90);
    // Runs on after the first recorded close, so that a late close from the first toast would
    // appear as a second entry.
    Frames(60);
    EXPECT_EQ(closed, std::vector<std::string>{"TipUI"});
}

TEST_F(PromptTest, TheWaitingOverlaySwallowsTapsUntilClosed) {
    // Without a dimming panel of its own, this screen leaves the overlay as the only thing that
    // can stop the tap.
    RegisterProbe("Below", {.hasBlock = false});
    auto* below = static_cast<ProbeUI*>(OpenScreen("Below"));
    UIHelp::OpenWaiting();
    TestSupport::Tap(below->gameObject(), "Panel/Btn");
    EXPECT_EQ(below->clicks, 0);
    UIHelp::CloseWaiting();
    // A repeated close is harmless: the list below still has a single entry.
    UIHelp::CloseWaiting();
    TestSupport::Tap(below->gameObject(), "Panel/Btn");
    EXPECT_EQ(below->clicks, 1);
    EXPECT_EQ(closed, std::vector<std::string>{"WaitingUI"});
}

} // namespace
} // namespace UITests
