// The coin bar, the flying-coins screen and the purchase-result dialog through the screen facade.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/event/YarvEventManager.h"
#include "data/records/DataMng.h"
#include "data/tables/IapShopTable.h"
#include "engine/ui/Text.h"
#include "home/CashBarWidget.h"
#include "home/FlyCashUI.h"
#include "home/RewardData.h"
#include "play/dialogs/UpdateCashInViewEventParams.h"
#include "home/HomeScreens.h"
#include "home/IOfferSale.h"
#include "home/MainUILogic.h"
#include "home/RewardInfoUI.h"
#include "shell/GameStart.h"
#include "support/UIHarness.h"
#include "ui/ICashDisplay.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIOpenEventParams.h"

namespace {

// Runs the real home and coin screens under a fresh screen manager. Names from the "finishCloseUI"
// message are collected in `closed`, so tests can check how often and in which order screens
// closed.
class HomeScreenTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        manager = Orvane::UI::UIManager::CreateRoot();
        HomeScreens::Register();
        // The shown amount is static and would otherwise carry over from the test before.
        FlyCashUI::CurDisplayCash = 0;
        Orvane::EventManager::YarvEventManager::Instance().RegisterEventMessage(
            "finishCloseUI", Orvane::EventManager::YarvEventHandle(this, [this](BaseEventParams* p) {
                if (auto* f = dynamic_cast<FinishCloseUIEvent*>(p)) closed.push_back(f->CloseUIName);
            }));
    }
    Orvane::UI::UIManager* manager = nullptr;
    std::vector<std::string> closed;
    // Passed by address to `OpenUI`. As a member it lives as long as the test that opens the home
    // screen with it.
    UIOpenEventParams homeRequest{UIName::MainUI};
};

std::string Shown(CashBarWidget* bar) { return bar->CashTxt->text(); }

// An offer whose state the test flips by hand, so the badge can be checked without a real sale.
struct SwitchedOffer final : IOfferSale {
    bool running = false;
    bool isInOffer() override { return running; }
};

TEST_F(HomeScreenTest, TheCoinBarsSaleBadgeShowsWithItsWordExactlyWhileAnOfferRuns) {
    auto* home = manager->OpenUI(&homeRequest);
    auto* bar = home->gameObject()->GetComponentInChildren<CashBarWidget>();
    ASSERT_NE(bar, nullptr);
    SwitchedOffer offer;
    OfferSale::Attach(&offer);
    GameStart::IsStarted = true;
    // Going on, off and on again shows that the bar keeps asking for the state. One frame is
    // enough for it to follow.
    for (bool running : {true, false, true}) {
        offer.running = running;
        Frame();
        EXPECT_EQ(bar->SaleObj->activeInHierarchy(), running);
    }
    const Engine::Text* word = bar->SaleObj->GetComponentInChildren<Engine::Text>();
    ASSERT_NE(word, nullptr) << "a badge that says nothing";
    EXPECT_TRUE(word->gameObject()->activeInHierarchy());
    EXPECT_FALSE(word->text().empty());
    GameStart::IsStarted = false;
    // The offer is a local object, so it must be detached before the test returns.
    OfferSale::Detach(&offer);
}

TEST_F(HomeScreenTest, TwoFlightsShareOneScreenWhichClosesOnceAfterTheLastAndHidesTheHomePlusMeanwhile) {
    auto* home = manager->OpenUI(&homeRequest);
    auto* homeBar = home->gameObject()->GetComponentInChildren<CashBarWidget>();
    ASSERT_NE(homeBar, nullptr);
    FlyCashUI::CurDisplayCash = 100;
    // Raises the shown amount from 100 to 120 at once; the animation only catches up with it. The
    // task is kept because its completion is checked against the second flight.
    Engine::Task<void> first = UIHelp::FlyCash(20, false, CashBarType::WithPlusButton, canvasRoot(), 8);
    auto* screen = dynamic_cast<FlyCashUI*>(manager->GetUIByName(UIName::FlyCashUI));
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(homeBar->addIcon->activeSelf());
    EXPECT_EQ(Shown(homeBar), "120") << "the bars outside the screen show the new value at once";
    // The flight's bar covers the home bar while it counts up.
    const Engine::Vector3 flying = screen->WithPlusCashBar->transform()->position();
    const Engine::Vector3 below = homeBar->transform()->position();
    EXPECT_NEAR(flying.x, below.x, 1);
    EXPECT_NEAR(flying.y, below.y, 1);
    Frames(15);  // half a second into the first flight
    // Starts while the first flight is still running, so it joins the open screen: the counter
    // goes to 2 and the shown amount to 125.
    Engine::Task<void> second = UIHelp::FlyCash(5, false, CashBarType::NoPlusButton, canvasRoot(), 8);
    EXPECT_EQ(manager->GetUIByName(UIName::FlyCashUI), screen);
    EXPECT_EQ(screen->sameTimeCount, 2);
    EXPECT_EQ(FlyCashUI::CurDisplayCash, 125);
    EXPECT_FALSE(screen->WithPlusCashBar->gameObject()->activeSelf());
    EXPECT_TRUE(screen->NoPlusCashBar->gameObject()->activeSelf()) << "a flight without + lands on the bar without it";
    // The bar without a plus has no icon object at all, so code that handles both bars must allow
    // for null.
    EXPECT_EQ(screen->NoPlusCashBar->addIcon, nullptr);
    // The first flight ends first but its task waits for the second one, the + with it.
    int runningWhenFirstDone = -1;
    // Starts as true, the value that fails, so the check below depends on a real reading.
    bool plusWhenFirstCountDone = true;
    Frames(50);
    plusWhenFirstCountDone = homeBar->addIcon->activeSelf();
    // Reads the counter at the moment the first task completes. Zero proves that it waited for the
    // second flight as well.
    first.OnCompleted([&] { runningWhenFirstDone = screen->sameTimeCount; });
    StepUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 200);
    // Extra frames give a second, unwanted close the time to show up in `closed`.
    Frames(30);
    EXPECT_FALSE(plusWhenFirstCountDone);
    EXPECT_EQ(runningWhenFirstDone, 0);
    EXPECT_TRUE(homeBar->addIcon->activeSelf());
    EXPECT_EQ(closed, std::vector<std::string>{"FlyCashUI"});
    EXPECT_EQ(Shown(screen->NoPlusCashBar.get()), "125");
    EXPECT_EQ(Shown(homeBar), "125");
}

TEST_F(HomeScreenTest, ACoinBarCountsUpOverHalfASecondJumpsDownAndOneInTheFlightScreenIgnoresBoth) {
    auto* home = manager->OpenUI(&homeRequest);
    auto* bar = home->gameObject()->GetComponentInChildren<CashBarWidget>();
    // A flight of zero coins is used just to get the flight screen and its own bar open.
    UIHelp::FlyCash(0, false, CashBarType::WithPlusButton, canvasRoot(), 0).Forget();
    auto* screen = dynamic_cast<FlyCashUI*>(manager->GetUIByName(UIName::FlyCashUI));
    CashBarWidget* inFlight = screen->WithPlusCashBar.get();
    auto& bus = Orvane::EventManager::YarvEventManager::Instance();
    // A text that no coin update could produce, so any update that reaches this bar would be
    // noticed.
    inFlight->CashTxt->setText("inside");

    // The parameters are the old and the new amount. A rise is counted up, so after 0.2 s of the
    // half second the text lies strictly between 100 and 160.
    UpdateCashInViewEventParams up(100, 160);
    bus.SendEventMessage("UpdateCashInView", &up);
    Frames(6);  // 0.2 s
    int midway = std::stoi(Shown(bar));
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 160);
    Frames(10);  // past 0.5 s
    EXPECT_EQ(Shown(bar), "160");

    UpdateCashInViewEventParams down(160, 100);
    // A fall is shown at once: the text is checked without a frame in between.
    bus.SendEventMessage("UpdateCashInView", &down);
    EXPECT_EQ(Shown(bar), "100");
    // This message carries no amount, so the bars read the static value.
    FlyCashUI::CurDisplayCash = 42;
    bus.SendEventMessage("UpdateCashBar");
    EXPECT_EQ(Shown(bar), "42");
    EXPECT_EQ(Shown(inFlight), "inside");
}

TEST_F(HomeScreenTest, AGrantWithoutAFlightLeavesTheBarsUntilAForcedFlightShowsTheRealCoins) {
    auto* home = manager->OpenUI(&homeRequest);
    auto* bar = home->gameObject()->GetComponentInChildren<CashBarWidget>();
    FlyCashUI::CurDisplayCash = 100;
    DataMng::Instance().PlayerData->Cash = 100;
    Orvane::EventManager::YarvEventManager::Instance().SendEventMessage("UpdateCashBar");
    // Adds to the player's coins but leaves the shown amount alone, so the two differ until a
    // flight brings them together: 100 + 250 + 50 = 400.
    RewardData{RewardType::Cash, 250}.Add2Player(true);
    RewardData{RewardType::Cash, 50}.Add2Player(true);
    // Longer than the half second a bar needs to count, so an unwanted count would be finished and
    // visible.
    Frames(30);
    EXPECT_EQ(Shown(bar), "100");
    EXPECT_EQ(FlyCashUI::CurDisplayCash, 100);
    // With the forced flag the amount of 0 is not what counts; the shown value is set to the
    // player's real coins.
    Engine::Task<void> flight = UIHelp::FlyCash(0, true, CashBarType::WithPlusButton, canvasRoot(), 8);
    StepUntil([&] { return flight.IsCompleted(); }, 200);
    EXPECT_EQ(FlyCashUI::CurDisplayCash, 400);
    EXPECT_EQ(Shown(bar), "400");
}

TEST_F(HomeScreenTest, AForcedFlightCountsUpToThePlayersCoinsAndTheRefreshShowsThem) {
    DataMng::Instance().PlayerData->Cash = 340;
    UIHelp::FlyCash(0, true, CashBarType::WithPlusButton, canvasRoot(), 1).Forget();
    EXPECT_EQ(FlyCashUI::CurDisplayCash, 340);
    // A value that differs from the player's 340 on purpose, so it is clear whether a refresh
    // copies the real coins.
    FlyCashUI::CurDisplayCash = 7;
    UIHelp::UpdateLogicCashToDisplay();
    EXPECT_EQ(FlyCashUI::CurDisplayCash, 7) << "without a coin display only the bars redraw";
    MainUILogic display;
    CashDisplay::Attach(&display);
    // Counting starts after the first refresh, so the expected 1 belongs to the second refresh
    // alone.
    int bars = 0;
    Orvane::EventManager::YarvEventManager::Instance().RegisterEventMessage(
        "UpdateCashBar", Orvane::EventManager::YarvEventHandle(this, [&bars](BaseEventParams*) { ++bars; }));
    UIHelp::UpdateLogicCashToDisplay();
    EXPECT_EQ(FlyCashUI::CurDisplayCash, 340);
    EXPECT_EQ(bars, 1);
}

TEST_F(HomeScreenTest, TheRewardDialogShowsAProductAndClosesAndRefusesOneWithoutContents) {
    IapShopElement::Cells cells(27, "0");  // a row of zeros, filled in below
    IapShopElement coins(cells);
    coins.Name = "coins1";
    coins.Title = "Coin pack";
    coins.CashNum = 500;
    coins.NoAd = 1;
    // Opens the dialog and the flying-coins screen together. The task completes without a tap, so
    // the dialog closes by itself.
    Engine::Task<void> shown = UIHelp::DisplayRewardInfo(coins, false);
    auto* dialog = dynamic_cast<RewardInfoUI*>(manager->GetUIByName(UIName::RewardInfoUI));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ContentText->text(), "Coins x500");
    EXPECT_FALSE(dialog->NoAdNode->activeSelf());
    EXPECT_NE(manager->GetUIByName(UIName::FlyCashUI), nullptr);
    StepUntil([&] { return shown.IsCompleted(); }, 200);
    EXPECT_EQ(closed.front(), "RewardInfoUI");

    IapShopElement empty(cells);
    empty.Name = "nothing";
    // A product without contents is refused with an error that names it. The task must still
    // complete, or a caller awaiting it would hang.
    Engine::Task<void> refused = UIHelp::DisplayRewardInfo(empty, true);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "RewardInfoUI Invalid IapShopElement: nothing"));
    StepUntil([&] { return refused.IsCompleted(); }, 200);
    EXPECT_EQ(manager->GetUIByName(UIName::RewardInfoUI), nullptr);
}

} // namespace
