// The pass progress screen in the running game: the home pass icon opens it, a claim there pays the
// coins, and a fresh process shows the cell claimed.
#include <gtest/gtest.h>

#include "FreshProcess.h"
#include "data/records/DataMng.h"
#include "data/records/PlayerData.h"
#include "engine/Scene.h"
#include "home/MainPage.h"
#include "home/MainUI.h"
#include "pass/GoldenPassLogic.h"
#include "pass/GoldenPassProgressUI.h"
#include "pass/GoldenPassWidget.h"
#include "play/ctrl/GameCtrl.h"
#include "support/UIHarness.h"
#include "ui/UIName.h"

namespace {

class PassProgressAppTest : public TestSupport::FreshProcessTest {
protected:
    static MainUI* Home() { return dynamic_cast<MainUI*>(Screens()->GetUIByName(UIName::MainUI)); }
    /// Starts the game and waits until the home screen takes taps.
    static void ComeHome() {
        Engine::Scene::Instance().LoadSceneNow(0);
        StepUntil([] { return Screens()->GetTopUIName() == UIName::MainUI; }, 1500);
        MainUI* home = Home();
        ASSERT_TRUE(home);
        StepUntil([&] { return home->BlocksRaycasts() && home->mainPage->canClick; }, 900);
        ASSERT_TRUE(home->mainPage->canClick) << Screens()->GetTopUIName();
    }
    /// Taps the home pass icon and waits for the progress screen.
    static GoldenPassProgressUI* OpenFromHome() {
        GoldenPassWidget* widget = LogicMng::Instance().GoldenPassLogic->widget.get();
        EXPECT_TRUE(widget && widget->isDisplay);
        if (!widget) return nullptr;
        StepUntil([&] { return widget->isAnimFinished; }, 600);
        TestSupport::Tap(widget->btn->gameObject());
        StepUntil([] { return Screens()->GetTopUIName() == UIName::GoldenPassProgressUI; }, 300);
        auto* ui = dynamic_cast<GoldenPassProgressUI*>(Screens()->GetUIByName(UIName::GoldenPassProgressUI));
        if (ui) StepUntil([&] { return ui->CanClick() && !ui->StepUpRunning(); }, 300);
        return ui;
    }
    static GoldenPassProgressItem* FirstRow(GoldenPassProgressUI* ui) {
        for (auto& row : ui->itemsList)
            if (row && row->data.order == 0) return row.get();
        return nullptr;
    }
};

TEST_F(PassProgressAppTest, AClaimOnTheProgressScreenPaysAndStays) {
    // The first start goes into level 1; the player returns at the pass's level and joins the season.
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return GameCtrl::Instance().StateName() == "Running"; }, 1500);
    DataMng::Instance().PlayerData->Level = 11;
    DataMng::Instance().PlayerData->Save();
    FreshProcess();
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return Screens()->GetTopUIName() == UIName::MainUI; }, 1500);
    TestSupport::DismissPassSeasonStart(600);

    // A new process in the season: step 0's free cell is claimable.
    FreshProcess();
    ComeHome();
    GoldenPassLogic& pass = *LogicMng::Instance().GoldenPassLogic;
    ASSERT_TRUE(pass.isActive());
    ASSERT_EQ(pass.getRewardStatusByStep(0), RewardStates::Active);
    GoldenPassProgressUI* ui = OpenFromHome();
    ASSERT_TRUE(ui);
    GoldenPassProgressItem* row = FirstRow(ui);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->data.rewardList.size(), 1u);
    const int amount = row->data.rewardList[0].count;
    ASSERT_GT(amount, 0);
    const int cash = DataMng::Instance().PlayerData->Cash;
    GoldenPassWidget* widget = pass.widget.get();
    ASSERT_TRUE(widget);
    EXPECT_TRUE(widget->redDot->activeSelf());
    auto tap = TestSupport::Tap(row->rewardItem->claimBtn->gameObject());
    EXPECT_EQ(tap.pressed, row->rewardItem->claimBtn->gameObject());
    Frames(30);
    EXPECT_EQ(DataMng::Instance().PlayerData->Cash, cash + amount);
    EXPECT_EQ(row->rewardItem->status, RewardStates::Got);
    // Closing tells the home icon, whose badge no longer counts the cell.
    StepUntil([&] { return ui->CanClick(); }, 120);
    TestSupport::Tap(ui->closeBtn->gameObject());
    StepUntil([] { return Screens()->GetUIByName(UIName::GoldenPassProgressUI) == nullptr; }, 300);
    EXPECT_FALSE(widget->redDot->activeSelf());

    FreshProcess();
    ComeHome();
    EXPECT_EQ(DataMng::Instance().PlayerData->Cash, cash + amount);
    ui = OpenFromHome();
    ASSERT_TRUE(ui);
    row = FirstRow(ui);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->rewardItem->status, RewardStates::Got);
    EXPECT_EQ(row->data.state, RewardStates::Got);
    TestSupport::Tap(ui->closeBtn->gameObject());
    StepUntil([] { return Screens()->GetUIByName(UIName::GoldenPassProgressUI) == nullptr; }, 300);
    EXPECT_EQ(Screens()->GetUIByName(UIName::GoldenPassProgressUI), nullptr);
}

} // namespace
