// The flying-coins screen and the purchase-result dialog through the screen facade.
#include <gtest/gtest.h>

#include "core/event/YarvEventManager.h"
#include "data/records/DataMng.h"
#include "data/tables/IapShopTable.h"
#include "home/FlyCashUI.h"
#include "home/HomeScreens.h"
#include "home/MainUILogic.h"
#include "home/RewardInfoUI.h"
#include "support/UIHarness.h"
#include "ui/ICashDisplay.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIOpenEventParams.h"

namespace {

class HomeScreenTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        manager = Orvane::UI::UIManager::CreateRoot();
        HomeScreens::Register();
        FlyCashUI::CurDisplayCash = 0;
        Orvane::EventManager::YarvEventManager::Instance().RegisterEventMessage(
            "finishCloseUI", Orvane::EventManager::YarvEventHandle(this, [this](BaseEventParams* p) {
                if (auto* f = dynamic_cast<FinishCloseUIEvent*>(p)) closed.push_back(f->CloseUIName);
            }));
    }
    Orvane::UI::UIManager* manager = nullptr;
    std::vector<std::string> closed;
};

TEST_F(HomeScreenTest, TwoFlightsShareOneScreenWhichClosesOnceAfterTheLast) {
    FlyCashUI::CurDisplayCash = 100;
    Engine::Task<void> first = UIHelp::FlyCash(20, false, CashBarType::WithPlusButton, canvasRoot(), 3);
    auto* screen = dynamic_cast<FlyCashUI*>(manager->GetUIByName(UIName::FlyCashUI));
    ASSERT_NE(screen, nullptr);
    Frames(15);  // half a second into the first flight
    Engine::Task<void> second = UIHelp::FlyCash(5, false, CashBarType::NoPlusButton, canvasRoot(), 3);
    EXPECT_EQ(manager->GetUIByName(UIName::FlyCashUI), screen);
    EXPECT_EQ(screen->RunningFlights(), 2);
    EXPECT_EQ(FlyCashUI::CurDisplayCash, 125);
    // The first flight ends first but its task waits for the second one.
    int runningWhenFirstDone = -1;
    first.OnCompleted([&] { runningWhenFirstDone = screen->RunningFlights(); });
    StepUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 200);
    Frames(30);
    EXPECT_EQ(runningWhenFirstDone, 0);
    EXPECT_EQ(closed, std::vector<std::string>{"FlyCashUI"});
    EXPECT_EQ(screen->CashBarNoPlus->transform()->Find("Count")->gameObject()->GetComponent<Engine::Text>()->text(),
              "125");
}

TEST_F(HomeScreenTest, AForcedFlightCountsUpToThePlayersCoinsAndTheRefreshShowsThem) {
    DataMng::Instance().PlayerData->Cash = 340;
    UIHelp::FlyCash(0, true, CashBarType::WithPlusButton, canvasRoot(), 1).Forget();
    EXPECT_EQ(FlyCashUI::CurDisplayCash, 340);
    FlyCashUI::CurDisplayCash = 7;
    UIHelp::UpdateLogicCashToDisplay();
    EXPECT_EQ(FlyCashUI::CurDisplayCash, 7) << "without a coin display only the bars redraw";
    MainUILogic display;
    CashDisplay::Attach(&display);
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
    Engine::Task<void> refused = UIHelp::DisplayRewardInfo(empty, true);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "RewardInfoUI Invalid IapShopElement: nothing"));
    StepUntil([&] { return refused.IsCompleted(); }, 200);
    EXPECT_EQ(manager->GetUIByName(UIName::RewardInfoUI), nullptr);
}

} // namespace
