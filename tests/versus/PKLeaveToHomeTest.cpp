// Leaving a duel for home: the leaderboard or the lobby comes through the versus event's openers,
// with this duel's open request, and the home popups are held only while one of them is open.
#include <gtest/gtest.h>

#include <optional>

#include "data/records/DataMng.h"
#include "home/CheckPopupLogic.h"
#include "shell/LogicMng.h"
#include "support/EngineTest.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "versus/PKGameCtrl.h"
#include "versus/PKGameUI.h"

namespace VersusTest {
namespace {

using Orvane::UI::UIManager;

/// A season whose openers note what they were asked and open their screen unless offline.
class OpeningEvent : public IPKVersusEvent {
public:
    // While false, both openers still note the request but open nothing, so a test can tell an
    // opener that was asked from a screen that came up.
    bool online = true;
    // Empty until ShowRankUI runs. A null request is stored as a default one, so a value here
    // proves the call even when no parameters came with it.
    std::optional<PKRankUIOpenParams> rankAsked;
    int lobbyAsked = 0;
    void UpdateGameScore(bool, PKRankUIOpenParams&) override {}
    bool CanUseFreeEntryChance() override { return false; }
    void UseFreeEntryChance() override {}
    bool isActive(int) override { return true; }
    bool HasJoinedRank() override { return true; }
    int WinningStreakLevel() override { return 0; }
    void LogMsg(const std::string&) override {}
    void ShowRankUI(const PKRankUIOpenParams* params, std::function<void()>) override {
        rankAsked = params ? *params : PKRankUIOpenParams{};
        if (online) UIHelp::Open(UIName::PKRankUI);
    }
    void ShowActivityUI(std::function<void()>) override {
        ++lobbyAsked;
        if (online) UIHelp::Open(UIName::PKActivityUI);
    }
};

class PKLeaveToHomeTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DataMng::ResetInstance();
        UIManager::CreateRoot();
        for (auto name : {UIName::MainUI, UIName::PKRankUI, UIName::PKActivityUI}) ScreenTemplate::RegisterPlaceholder(name);
        PKGameCtrl::ResetInstance();
        // Set after the reset so that it lands on the controller the tests use. The controller
        // gets the address of a fixture member, which is why TearDown resets it again before the
        // fixture goes away.
        PKGameCtrl::Instance().versusEvent = &event;
        LogicMng::Instance().CheckPopupLogic = std::make_shared<CheckPopupLogic>();
    }
    void TearDown() override {
        LogicMng::Reset();
        PKGameCtrl::ResetInstance();
        DataMng::ResetInstance();
        EngineTest::TearDown();
    }
    bool HomeOnTop() const { return UIHelp::IsTop(UIName::MainUI); }
    static bool IsOpen(std::string_view name) { return UIManager::Instance->GetUIByName(name) != nullptr; }
    // IsCanPop is the permission, so held is its negation. It needs the CheckPopupLogic that SetUp
    // installs and must not be called after LogicMng::Reset.
    static bool PopupsHeld() { return !LogicMng::Instance().CheckPopupLogic->IsCanPop; }

    OpeningEvent event;
    PKGameUIScreen screen;
};

TEST_F(PKLeaveToHomeTest, AJoinedPlayersDuelEndsOnTheLeaderboardWithItsOwnRequest) {
    // The order is old score, new score, old streak, new streak. Four different values make a
    // swapped or dropped field show up below.
    PKGameCtrl::Instance().rankUIOpenParams = {10, 25, 1, 2};
    screen.LeaveToHome(true, true);
    // The opener is not expected to run inside LeaveToHome itself, so the test steps until the
    // request arrives.
    StepUntil([&] { return event.rankAsked.has_value(); }, 60);
    EXPECT_EQ(event.rankAsked->oldScore, 10);
    EXPECT_EQ(event.rankAsked->newScore, 25);
    EXPECT_EQ(event.rankAsked->oldStreak, 1);
    EXPECT_EQ(event.rankAsked->newStreak, 2);
    EXPECT_TRUE(IsOpen(UIName::PKRankUI));
    EXPECT_TRUE(PopupsHeld()) << "the leaderboard gives the popups back when it closes";
}

TEST_F(PKLeaveToHomeTest, WhenNoScreenOpensTheHomePopupsAreNotHeld) {
    struct Case {
        bool joined;
    } cases[] = {{true}, {false}};
    event.online = false;
    for (auto c : cases) {
        SCOPED_TRACE(c.joined);
        // The lobby counter only grows over the cases, so each case compares with its own starting
        // value, while rankAsked is simply emptied.
        const int lobbyBefore = event.lobbyAsked;
        event.rankAsked.reset();
        screen.LeaveToHome(true, c.joined);
        // Either opener ends the wait, so a call to the wrong one reaches the two checks below
        // instead of running into the step limit.
        StepUntil([&] { return event.rankAsked.has_value() || event.lobbyAsked > lobbyBefore; }, 60);
        EXPECT_EQ(event.rankAsked.has_value(), c.joined);
        EXPECT_EQ(event.lobbyAsked > lobbyBefore, !c.joined);
        EXPECT_FALSE(IsOpen(UIName::PKRankUI) || IsOpen(UIName::PKActivityUI));
        EXPECT_FALSE(PopupsHeld()) << "no screen is there to give them back";
    }
}

TEST_F(PKLeaveToHomeTest, OutsideTheEventHomeIsAllThereIs) {
    screen.LeaveToHome(false, false);
    StepUntil([&] { return HomeOnTop(); }, 60);
    // Two more frames after home is on top give a late opener the chance to show itself before the
    // test claims that none was asked.
    Frames(2);
    EXPECT_FALSE(event.rankAsked.has_value());
    EXPECT_EQ(event.lobbyAsked, 0);
    EXPECT_FALSE(PopupsHeld());
}

} // namespace
} // namespace VersusTest
