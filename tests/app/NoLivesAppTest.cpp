// A returning player without a life: the countdown on the home screen, the refill for coins, the next level.
#include <gtest/gtest.h>

#include "FreshProcess.h"

#include <string>

#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "data/records/PlayerData.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "home/CashBarWidget.h"
#include "home/LifeBuyUI.h"
#include "home/LifeWidget.h"
#include "home/MainPage.h"
#include "home/MainUI.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/LogicMng.h"
#include "support/EngineTest.h"
#include "support/UIHarness.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

// Takes a player without lives from the home screen through the coin refill into level 2. The game
// starts twice on the same data directory: the first start creates the records, which the test
// edits and saves, and the second reads them back. From there each tap waits for its screen to
// accept input, and the widgets' texts are compared with the player record.
class NoLivesAppTest : public TestSupport::EngineTest {
protected:
    void TearDown() override {
        LogicMng::Reset();
        EngineTest::TearDown();
    }
    static Orvane::UI::UIManager* Screens() { return Orvane::UI::UIManager::Instance.get(); }
    static GameCtrl& ctrl() { return GameCtrl::Instance(); }
    static PlayerData& player() { return *DataMng::Instance().PlayerData; }
};

TEST_F(NoLivesAppTest, TheCountdownTheRefillForCoinsAndTheNextLevel) {
    // A first run leaves the records of a player on level 2; then the lives are spent.
    TestSupport::FreshGameProcess(dataDir);
    Engine::Scene::Instance().LoadSceneNow(0);
    // The first start goes straight into a level instead of the home screen; once it runs, the
    // records exist and can be edited.
    StepUntil([] { return ctrl().StateName() == "Running"; }, 1500);
    player().Level = 2;
    player().Life = 0;
    // The life counts as lost just now, so no time towards a new one has passed and the count is
    // still 0 after the restart.
    player().LostLifeTime = DateTimeUtil::Now();
    // Unlimited play ended an hour ago, so it cannot stand in for the missing lives.
    player().UnlimitedLifeTime = DateTimeUtil::Now().AddHours(-1);
    // Exactly the price of the refill, so the purchase leaves 0.
    player().Cash = 160;
    // The next process sees only what was saved to the data directory.
    player().Save();

    TestSupport::FreshGameProcess(dataDir);
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return Screens()->GetTopUIName() == "MainUI"; }, 1500);
    ASSERT_EQ(player().getCurrentLife(), 0);
    auto* home = dynamic_cast<MainUI*>(Screens()->GetUIByName(UIName::MainUI));
    ASSERT_TRUE(home);
    auto* lives = home->gameObject()->GetComponentInChildren<LifeWidget>();
    auto* coins = home->gameObject()->GetComponentInChildren<CashBarWidget>();
    auto* page = home->gameObject()->GetComponentInChildren<MainPage>();
    ASSERT_TRUE(lives && coins && page && page->playBtn);
    Frames(2);
    const std::string countdown = lives->countDownText->text();
    // The exact time depends on when the frame is drawn, so the test asks only for a running
    // countdown: not the full text, and with a colon in it.
    EXPECT_NE(countdown, "FULL");
    EXPECT_NE(countdown.find(':'), std::string::npos) << countdown;
    EXPECT_EQ(lives->countText->text(), "0");
    EXPECT_EQ(coins->CashTxt->text(), "160");

    // Taps wait for the home screen's opening chain.
    StepUntil([&] { return home->BlocksRaycasts() && page->canClick; }, 300);
    TestSupport::Tap(page->playBtn->gameObject());
    StepUntil([] { return Screens()->GetUIByName(UIName::LifeBuyWithRVUI) != nullptr; }, 300);
    // The screen opens under the name LifeBuyWithRVUI, while the texts and the button are reached
    // through LifeBuyUI.
    auto* dialog = dynamic_cast<LifeBuyUI*>(Screens()->GetUIByName(UIName::LifeBuyWithRVUI));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->titleText->text(), "No More Lives");
    EXPECT_EQ(dialog->exchangeLifeText->text(), "+8");
    EXPECT_EQ(dialog->exchangePriceText->text(), "160");
    EXPECT_EQ(ctrl().StateName() == "Running", false);

    StepUntil([&] { return dialog->CanClick(); }, 120);
    TestSupport::Tap(dialog->okBtn->gameObject());
    StepUntil([] { return Screens()->GetUIByName(UIName::LifeBuyWithRVUI) == nullptr; }, 300);
    // 0 lives + 8 = 8, and 160 coins - 160 = 0; the record is checked before the widgets.
    EXPECT_EQ(player().getCurrentLife(), 8);
    EXPECT_EQ(player().Cash, 0);
    // The displayed coins may trail the record, so the text gets time to reach 0.
    StepUntil([&] { return coins->CashTxt->text() == "0"; }, 120);
    Frames(2);
    EXPECT_EQ(lives->countText->text(), "8");

    // Play now starts the next level.
    StepUntil([&] { return home->BlocksRaycasts() && page->canClick; }, 300);
    TestSupport::Tap(page->playBtn->gameObject());
    TestSupport::EnterStartingLevel();
    EXPECT_EQ(ctrl().PlayingLevel, 2);
    // Entering the level takes one life: 8 - 1 = 7.
    EXPECT_EQ(player().getCurrentLife(), 7);
}

} // namespace
