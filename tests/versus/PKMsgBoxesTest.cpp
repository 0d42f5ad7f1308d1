// The duel's message boxes on the real screen framework: the quit box's cost and buttons, the failed
// box's actions, the disconnect box's countdown and its stop on every close, and the duel screen's
// list of open boxes.
#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "support/UIHarness.h"
#include "shell/GameConfig.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "versus/PKDisconnectedMsgBoxUI.h"
#include "versus/PKFailedMsgBoxUI.h"
#include "versus/PKGameUI.h"
#include "versus/PKQuitMsgBoxUI.h"
#include "versus/VersusScreens.h"

namespace VersusTest {
namespace {

using namespace Engine;
using Orvane::UI::UIManager;

class PKMsgBoxesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIManager::CreateRoot();
        VersusScreens::Register();
    }
    template <class T>
    static T* Box(std::string_view name) {
        // Null when no screen is open under the name or when it is of another type. The tests use
        // it both to fetch a box and to wait until it has gone.
        return dynamic_cast<T*>(UIManager::Instance->GetUIByName(name));
    }
    /// Opens the disconnect box with `seconds` and waits until its open flow has ended.
    static PKDisconnectedMsgBoxUI* OpenDisconnected(int seconds, std::function<void()> onQuit) {
        PKDisconnectedMsgBoxUIOpenParams request(seconds, std::move(onQuit));
        auto* box = dynamic_cast<PKDisconnectedMsgBoxUI*>(UIHelp::Open(request));
        // Waits for the timer as well as for the buttons, because seconds stepped before the
        // countdown exists would not count and the expected texts would be off. A box that failed
        // to open is returned as null for the caller's assertion.
        if (box) StepUntil([box] { return box->CanClick() && box->timer; }, 100);
        return box;
    }
    static void Press(Button* button) { TestSupport::Click(button->gameObject()); }
    /// Steps whole seconds of one frame each.
    static void Seconds(int n) { Frames(n, 1.0f); }
};

TEST_F(PKMsgBoxesTest, TheQuitBoxShowsTheLossAndLeavesOnlyFromItsLeaveButton) {
    int leaves = 0;
    auto* box = dynamic_cast<PKQuitMsgBoxUI*>(UIHelp::Open(UIName::PKQuitMsgBoxUI));
    ASSERT_TRUE(box);
    box->leaveAction = [&] { ++leaves; };
    // The loss shown is twice the entry fee with a minus sign, so a fee of 50 reads -100. The fee
    // comes from the configuration, and changing it there does not break the test.
    EXPECT_EQ(box->coinText->text(), "-" + std::to_string(2 * GameConfig::PK::EntryFee()));
    StepUntil([&] { return box->CanClick(); }, 100);
    Press(box->closeBtn);
    StepUntil([] { return !Box<PKQuitMsgBoxUI>(UIName::PKQuitMsgBoxUI); }, 100);
    EXPECT_EQ(leaves, 0) << "closing keeps the duel going";

    box = dynamic_cast<PKQuitMsgBoxUI*>(UIHelp::Open(UIName::PKQuitMsgBoxUI));
    ASSERT_TRUE(box);
    // The first opening's action must not survive into the second, or a box opened without an
    // action would run the one of an earlier duel.
    EXPECT_FALSE(box->leaveAction) << "each opening brings its own action";
    box->leaveAction = [&] { ++leaves; };
    StepUntil([&] { return box->CanClick(); }, 100);
    Press(box->leaveBtn);
    // The box is already closing when the second press comes, and the count must stay at one, or
    // the duel would be left twice.
    Press(box->leaveBtn);
    EXPECT_EQ(leaves, 1);
    StepUntil([] { return !Box<PKQuitMsgBoxUI>(UIName::PKQuitMsgBoxUI); }, 100);
}

TEST_F(PKMsgBoxesTest, TheFailedBoxRunsOneActionPerOpening) {
    struct Case {
        const char* button;
        int watch, exit;
    } cases[] = {{"keep watching", 1, 0}, {"close", 1, 0}, {"exit", 0, 1}, {"none set", 0, 0}};
    // Closing the box counts as going on watching, so both buttons expect the same action. In the
    // last case no action is set and the presses must do nothing but close the box. Its label
    // matches no button, so it ends up on keepWatchingBtn.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        int watch = 0, exit = 0;
        auto* box = dynamic_cast<PKFailedMsgBoxUI*>(UIHelp::Open(UIName::PKFailedMsgBoxUI));
        ASSERT_TRUE(box);
        EXPECT_FALSE(box->keepWatchAction || box->exitAction) << "Init clears both";
        if (std::string(c.button) != "none set") {
            box->keepWatchAction = [&] { ++watch; };
            box->exitAction = [&] { ++exit; };
        }
        StepUntil([&] { return box->CanClick(); }, 100);
        Button* b = std::string(c.button) == "close" ? box->closeBtn
                    : std::string(c.button) == "exit" ? box->exitBtn
                                                      : box->keepWatchingBtn;
        Press(b);
        // A second press on another button of the same opening. After "keep watching" the exit
        // count must stay 0, which shows that the first choice locks out the rest.
        Press(box->exitBtn);
        EXPECT_EQ(watch, c.watch);
        EXPECT_EQ(exit, c.exit);
        StepUntil([] { return !Box<PKFailedMsgBoxUI>(UIName::PKFailedMsgBoxUI); }, 100);
    }
}

TEST_F(PKMsgBoxesTest, TheDisconnectBoxCountsDownAndQuitsAtItsEnd) {
    int quits = 0;
    auto* box = OpenDisconnected(30, [&] { ++quits; });
    ASSERT_TRUE(box);
    // The first step runs as the countdown starts, so 30 reads 29 before a second has passed.
    EXPECT_EQ(box->timeCountText->text(), "29s") << "one second less at once";
    // 29 less 28 leaves 1. The following second is the end of the countdown: it quits and does not
    // write 0, so the text stays at 1s.
    Seconds(28);
    EXPECT_EQ(box->timeCountText->text(), "1s");
    EXPECT_EQ(quits, 0);
    Seconds(1);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(box->timeCountText->text(), "1s") << "no step at the end itself";
    StepUntil([] { return !Box<PKDisconnectedMsgBoxUI>(UIName::PKDisconnectedMsgBoxUI); }, 100);
    // Steps on after the box has gone, because a timer left running would quit a second time.
    Seconds(3);
    EXPECT_EQ(quits, 1);

    // Both values start at 0s: 1 loses its second at once, and 0 must not turn into a negative
    // text. The quit still comes from a tick and not from the opening itself.
    for (int given : {1, 0}) {
        SCOPED_TRACE(given);
        quits = 0;
        box = OpenDisconnected(given, [&] { ++quits; });
        ASSERT_TRUE(box);
        EXPECT_EQ(box->timeCountText->text(), "0s");
        Frames(2);
        EXPECT_EQ(quits, 1) << "quits on the next tick";
        StepUntil([] { return !Box<PKDisconnectedMsgBoxUI>(UIName::PKDisconnectedMsgBoxUI); }, 100);
    }
}

TEST_F(PKMsgBoxesTest, TheDisconnectBoxQuitsFromItsCloseButtonAndStopsOnEveryOtherClose) {
    int quits = 0;
    auto* box = OpenDisconnected(30, [&] { ++quits; });
    ASSERT_TRUE(box);
    Press(box->closeBtn);
    // The second press falls into the closing of the box and must not quit again.
    Press(box->closeBtn);
    EXPECT_EQ(quits, 1);
    StepUntil([] { return !Box<PKDisconnectedMsgBoxUI>(UIName::PKDisconnectedMsgBoxUI); }, 100);
    // Longer than the 30 seconds given, so a countdown that outlived its box would have reached
    // its end by now.
    Seconds(40);
    EXPECT_EQ(quits, 1) << "the countdown ended with the box";

    // Closed from outside, by its own close or by name: the countdown never runs its quit later.
    for (bool byName : {false, true}) {
        SCOPED_TRACE(byName);
        quits = 0;
        box = OpenDisconnected(5, [&] { ++quits; });
        ASSERT_TRUE(box);
        if (byName) UIHelp::Close(UIName::PKDisconnectedMsgBoxUI);
        else box->CloseBox();
        Seconds(10);
        EXPECT_EQ(quits, 0);
        EXPECT_FALSE(Box<PKDisconnectedMsgBoxUI>(UIName::PKDisconnectedMsgBoxUI));
    }
}

TEST_F(PKMsgBoxesTest, TheDuelScreenKeepsOneDisconnectBoxAndClosesItsBoxesForTheResult) {
    // ShowResult opens the result screen by name, and the placeholder lets it come up without the
    // real one.
    ScreenTemplate::RegisterPlaceholder(UIName::PKGameResultUI);
    PKGameUIScreen screen;
    int quits = 0, leaves = 0;
    ASSERT_TRUE(screen.OpenDisconnectedBox(30, [&] { ++quits; }));
    auto* first = Box<PKDisconnectedMsgBoxUI>(UIName::PKDisconnectedMsgBoxUI);
    ASSERT_TRUE(first);
    EXPECT_TRUE(screen.HasDisconnectedBox());
    // The call still answers true, since a box is open, but the new request is dropped: the text
    // stays at the first box's 29s. The callback adds 100 so that a quit from this request could
    // be told from one of the first.
    EXPECT_TRUE(screen.OpenDisconnectedBox(10, [&] { quits += 100; }));
    EXPECT_EQ(first->timeCountText->text(), "29s") << "no second box";
    screen.CloseDisconnectedBox();
    // The duel screen forgets the box within the same call, without waiting for its closing to
    // end, so a new one may be opened right away.
    EXPECT_FALSE(screen.HasDisconnectedBox());
    Seconds(40);
    EXPECT_EQ(quits, 0);

    // The quit and the disconnect box can be open together, so the duel screen has to keep track
    // of both for the result.
    ASSERT_TRUE(screen.OpenQuitBox(120, [&] { ++leaves; }));
    ASSERT_TRUE(screen.OpenDisconnectedBox(30, [&] { ++quits; }));
    Frames(10);
    screen.ShowResult();
    StepUntil([] { return !Box<PKQuitMsgBoxUI>(UIName::PKQuitMsgBoxUI) &&
                          !Box<PKDisconnectedMsgBoxUI>(UIName::PKDisconnectedMsgBoxUI); },
              100);
    EXPECT_TRUE(UIManager::Instance->GetUIByName(UIName::PKGameResultUI));
    // Outlasts the 30 seconds of the second disconnect box. Closing for the result must run
    // neither the quit nor the leave action, or the duel would end twice.
    Seconds(40);
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(leaves, 0);
}

} // namespace
} // namespace VersusTest
