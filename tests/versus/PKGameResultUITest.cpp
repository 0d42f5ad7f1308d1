// The duel result screen on the real screen framework: the animation for each pair of results,
// the score lights, the one continue after the animation, and the win's coin flight.
#include <algorithm>

#include <gtest/gtest.h>

#include "data/records/DataMng.h"
#include "support/EngineTest.h"
#include "ui/FlyCashOpenEventParams.h"
#include "ui/ICashFlight.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "shell/GameConfig.h"
#include "versus/PKGameCtrl.h"
#include "versus/PKGameResultUI.h"

namespace VersusTest {
namespace {

using namespace Engine;
using Orvane::UI::UIManager;

// Both flags passed to LeaveToHome are ignored. Only the number of calls is kept, which lets a
// test tell no exit, one exit and a repeated exit apart.
class LeaveScreen : public IPKDuelScreen {
public:
    int leaves = 0;
    void LeaveToHome(bool, bool) override { ++leaves; }
};

// One switch, go, answers both isActive and IsSeasonGo, so the two can't disagree within a test.
class SeasonEvent : public IPKVersusEvent {
public:
    bool go = true;
    void UpdateGameScore(bool, PKRankUIOpenParams&) override {}
    bool CanUseFreeEntryChance() override { return false; }
    void UseFreeEntryChance() override {}
    bool isActive(int) override { return go; }
    bool HasJoinedRank() override { return false; }
    int WinningStreakLevel() override { return 0; }
    void LogMsg(const std::string&) override {}
    bool IsSeasonGo() override { return go; }
    // A fixed gain for the opponent, the source of the "+15" expected in the row where the other
    // player wins.
    int DrawShownVictoryScore() override { return 15; }
};

// Stores each request by value and finishes without waiting, so a test can read the amounts after
// the caller's parameters are gone.
class FakeFlight : public ICashFlight {
public:
    std::vector<FlyCashOpenEventParams> flights;
    Task<void> StartFlight(FlyCashOpenEventParams request) override {
        flights.push_back(request);
        co_return;
    }
};

class PKGameResultUITest : public TestSupport::EngineTest {
protected:
    // The order matters: the UI root and the templates must exist before Open runs, and the
    // controller is reset before screen is assigned, since a later reset would discard that
    // assignment.
    void SetUp() override {
        EngineTest::SetUp();
        DataMng::ResetInstance();
        UIManager::CreateRoot();
        PKGameResultUI::RegisterTemplate();
        ScreenTemplate::RegisterPlaceholder(UIName::FlyCashUI);
        PKGameCtrl::ResetInstance();
        PKGameCtrl::Instance().screen = screen;
        CashFlight::Attach(&flight);
    }
    // The flight is registered by raw address, so it is detached here, while the fixture member is
    // still alive.
    void TearDown() override {
        CashFlight::Detach(&flight);
        PKGameCtrl::ResetInstance();
        DataMng::ResetInstance();
        EngineTest::TearDown();
    }
    // Gives null when the screen isn't there, which the tests use as their sign that it has
    // closed. Being static, it can be called from lambdas that capture nothing.
    static PKGameResultUI* Result() {
        return dynamic_cast<PKGameResultUI*>(UIManager::Instance->GetUIByName(UIName::PKGameResultUI));
    }
    // The screen gets no arguments, so both results must be in the controller before it opens. The
    // return value can be null, hence the ASSERT_TRUE in the callers.
    PKGameResultUI* Open(PKGameResult self, PKGameResult other) {
        auto& ctrl = PKGameCtrl::Instance();
        ctrl.selfGameResult = self;
        ctrl.otherGameResult = other;
        UIHelp::Open(UIName::PKGameResultUI);
        Frames(2);
        return Result();
    }
    std::shared_ptr<LeaveScreen> screen = std::make_shared<LeaveScreen>();
    FakeFlight flight;
};

TEST_F(PKGameResultUITest, TheAnimationFollowsBothResults) {
    using R = PKGameResult;
    // With no winner, self running out of space gives "DrawLose", while two timeouts or two None
    // results give "Draw".
    const struct {
        R self, other;
        const char* anim;
    } cases[] = {
        {R::Win, R::Fail, "Win"},           {R::Win, R::OutOfSpace, "Win"},       {R::Fail, R::Win, "Lose"},
        {R::OutOfSpace, R::Win, "Lose"},    {R::OutOfTime, R::Win, "Lose"},       {R::OutOfSpace, R::OutOfTime, "DrawLose"},
        {R::OutOfSpace, R::OutOfSpace, "DrawLose"}, {R::OutOfTime, R::OutOfTime, "Draw"}, {R::None, R::None, "Draw"},
    };
    for (const auto& c : cases) EXPECT_EQ(PKGameResultUI::ResultAnimName(c.self, c.other), c.anim);

    PKGameResultUI* ui = Open(R::OutOfSpace, R::OutOfTime);
    ASSERT_TRUE(ui);
    StepUntil([&] { return ui->CanClick(); }, 200);
    // The whole history is searched, so the check doesn't depend on which animation is current by
    // now.
    const auto& played = ui->GetAnimator()->PlayHistory();
    EXPECT_NE(std::find(played.begin(), played.end(), "DrawLose"), played.end());
    EXPECT_EQ(ui->tapBtnText->text(), "Tap to Continue");
    EXPECT_FALSE(ui->selfLightAnimator->gameObject()->activeSelf()) << "no light outside a running season";
    EXPECT_FALSE(ui->otherLightAnimator->gameObject()->activeSelf());
}

TEST_F(PKGameResultUITest, ScoreLightsShowOnlyWhileTheSeasonRuns) {
    using R = PKGameResult;
    SeasonEvent season;
    auto& ctrl = PKGameCtrl::Instance();
    ctrl.versusEvent = &season;
    // A win by self shows the difference of these two: 50 - 40 gives "+10". The opponent's gain
    // doesn't come from them.
    ctrl.rankUIOpenParams.oldScore = 40;
    ctrl.rankUIOpenParams.newScore = 50;
    const struct {
        bool go;
        R self, other;
        bool selfLight, otherLight;
        // An empty string here means that the label is hidden.
        const char *selfUp, *selfDown, *otherUp, *otherDown;
    } cases[] = {
        {true, R::Win, R::Fail, true, true, "+10", "", "", "-1"},
        {true, R::OutOfSpace, R::Win, true, true, "", "-1", "+15", ""},
        {true, R::OutOfTime, R::None, true, false, "", "-1", "", ""},
        {false, R::Win, R::Fail, false, false, "", "", "", ""},
    };
    for (const auto& c : cases) {
        // Set before Open, so the screen sees this row's season state from the start.
        season.go = c.go;
        PKGameResultUI* ui = Open(c.self, c.other);
        ASSERT_TRUE(ui);
        StepUntil([&] { return ui->CanClick(); }, 200);
        // Folds visibility and text into one value: an inactive label counts as empty even if it
        // still holds text.
        auto shown = [](Text* t) { return t->gameObject()->activeSelf() ? t->text() : std::string(); };
        EXPECT_EQ(ui->selfLightAnimator->gameObject()->activeSelf(), c.selfLight);
        EXPECT_EQ(ui->otherLightAnimator->gameObject()->activeSelf(), c.otherLight);
        EXPECT_EQ(shown(ui->selfIncreaseText), c.selfUp);
        EXPECT_EQ(shown(ui->selfReduceText), c.selfDown);
        EXPECT_EQ(shown(ui->otherIncreaseText), c.otherUp);
        EXPECT_EQ(shown(ui->otherReduceText), c.otherDown);
        UIHelp::Close(UIName::PKGameResultUI);
        // Without this wait, Result() in the next round could return the screen of the previous
        // row.
        StepUntil([] { return Result() == nullptr; }, 100);
    }
    // season is a local object, so the controller must drop its pointer before the scope ends.
    ctrl.versusEvent = nullptr;
}

TEST_F(PKGameResultUITest, ContinueWorksOnceAndOnlyAfterTheAnimation) {
    PKGameResultUI* ui = Open(PKGameResult::Fail, PKGameResult::Win);
    ASSERT_TRUE(ui);
    ui->OnContinue().Forget();
    Frames(1);
    EXPECT_EQ(screen->leaves, 0) << "a tap during the animation does nothing";
    StepUntil([&] { return ui->CanClick(); }, 200);
    // Two calls with no frame between them imitate a double tap; the count of exactly one leave
    // shows that the second had no effect.
    ui->OnContinue().Forget();
    ui->OnContinue().Forget();
    StepUntil([] { return Result() == nullptr; }, 200);
    EXPECT_EQ(screen->leaves, 1);
    EXPECT_TRUE(flight.flights.empty()) << "a loss flies no coins";
}

TEST_F(PKGameResultUITest, AWinCountsUpTheCoinsAndFliesTwiceTheFee) {
    // Read from the configuration, so the expectations follow the fee: a fee of 100 would show 100
    // at first, then 200, and fly 200.
    const int fee = GameConfig::PK::EntryFee();
    PKGameResultUI* ui = Open(PKGameResult::Win, PKGameResult::Fail);
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->tapBtnText->text(), "Tap to Claim!");
    EXPECT_EQ(ui->selfCoinsText->text(), std::to_string(fee));
    StepUntil([&] { return ui->CanClick(); }, 200);
    // Extra frames let the count-up reach its final value before the label is read.
    Frames(15);
    EXPECT_EQ(ui->selfCoinsText->text(), std::to_string(2 * fee)) << "the win animation counted up";
    EXPECT_EQ(ui->otherCoinsText->text(), std::to_string(fee));
    ui->OnContinue().Forget();
    Frames(2);
    // An assertion that stops the test, because the lines below index the first element.
    ASSERT_EQ(flight.flights.size(), 1u);
    EXPECT_EQ(flight.flights[0].CashNum, 2 * fee);
    EXPECT_EQ(flight.flights[0].FlyCount, 8);
    EXPECT_EQ(flight.flights[0].Type, CashBarType::NoPlusButton);
    const auto& played = ui->GetAnimator()->PlayHistory();
    EXPECT_EQ(played.back(), "WinClaim");
    // Must be checked before stepping on: the exit is counted only by the time the screen has
    // closed.
    EXPECT_EQ(screen->leaves, 0) << "waits for the claim animation";
    StepUntil([] { return Result() == nullptr; }, 200);
    EXPECT_EQ(screen->leaves, 1);
}

} // namespace
} // namespace VersusTest
