// The piggy bank across the whole app: a player at level 12 wins a level by taps, the bank's dialog
// shows the coins the win added and closes by itself before the clear screen, and a new process
// finds the coins in the bank.
#include <gtest/gtest.h>

#include "FreshProcess.h"

#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "data/records/OtherData.h"
#include "data/records/PlayerData.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/MainPage.h"
#include "home/MainUI.h"
#include "play/ctrl/GameCtrl.h"
#include "play/guide/GuideLogic.h"
#include "shop/OfferWidget.h"
#include "shop/PiggyBankUI.h"
#include "support/UIHarness.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

class PiggyBankAppTest : public TestSupport::FreshProcessTest {
protected:
    static GameCtrl& ctrl() { return GameCtrl::Instance(); }
    static bool IsClear() {
        const std::string top = Screens()->GetTopUIName();
        return top == UIName::LevelClearUI || top == UIName::LevelClearStarMultiUI;
    }
    void StartHome() {
        Engine::Scene::Instance().LoadSceneNow(0);
        StepUntil([] { return Screens() && Screens()->GetTopUIName() == "MainUI"; }, 1500);
    }
};

TEST_F(PiggyBankAppTest, AWinAtLevelTwelveFillsTheBankBeforeTheClearScreenAndTheCoinsStay) {
    // The first start of a data folder goes into level 1; the player comes back at level 12, with
    // the guides done, today's daily bonus taken and the ad-removal offer just seen.
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return ctrl().StateName() == "Running"; }, 1500);
    PlayerData& player = *DataMng::Instance().PlayerData;
    player.Level = 12;
    player.Save();
    TestSupport::FinishGuidesAndTodaysBonus();
    TestSupport::MarkRemoveAdOfferSeen();
    TestSupport::AnnouncePassSeason();

    FreshProcess();
    StartHome();
    auto* home = dynamic_cast<MainUI*>(Screens()->GetUIByName(UIName::MainUI));
    ASSERT_TRUE(home && home->mainPage && home->mainPage->playBtn);
    EXPECT_EQ(home->gameObject()->GetComponentsInChildren<OfferWidget>(true).size(), 1u) << "the home offer badge";
    StepUntil([&] { return home->BlocksRaycasts() && home->mainPage->canClick; }, 300);
    Frames(30);  // the pages glide into place
    TestSupport::Tap(home->mainPage->playBtn->gameObject());
    TestSupport::EnterStartingLevel();
    ASSERT_EQ(ctrl().PlayingLevel, 12);
    auto* level = Screens()->GetUIByName(UIName::GameUI);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->gameObject()->GetComponentsInChildren<OfferWidget>(true).size(), 1u) << "the in-level offer badge";
    ASSERT_EQ(DataMng::Instance().PlayerData->BankCash, 0);

    PickEveryGoal();
    if (HasFatalFailure()) return;
    // The interstitial after the win plays first.
    StepUntil([] { return Screens()->GetUIByName(UIName::PiggyBankUI) != nullptr || IsClear(); }, 30 * 30);
    auto* bank = dynamic_cast<PiggyBankUI*>(Screens()->GetUIByName(UIName::PiggyBankUI));
    ASSERT_TRUE(bank) << "the dialog comes before the clear screen";
    EXPECT_FALSE(IsClear());
    EXPECT_EQ(bank->cashText->text(), "40");
    EXPECT_NEAR(bank->progressBar->fillAmount(), 0.0f, 0.01f) << "the bar starts from the bank before the win";
    StepUntil([] { return Screens()->GetUIByName(UIName::PiggyBankUI) == nullptr; }, 300);
    StepUntil(IsClear, 300);
    EXPECT_TRUE(IsClear());

    FreshProcess();
    StartHome();
    EXPECT_EQ(DataMng::Instance().PlayerData->BankCash, 40);
    EXPECT_EQ(DataMng::Instance().PlayerData->Level, 13);
}

} // namespace
