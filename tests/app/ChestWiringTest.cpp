// A returning player's level chest across fresh processes: due on the home screen, granted once
// by its button, and no longer due at the next start.
#include <gtest/gtest.h>

#include "FreshProcess.h"
#include "data/records/DataMng.h"
#include "engine/Scene.h"
#include "engine/ui/Selectable.h"
#include "home/HomeChestBars.h"
#include "home/MainPage.h"
#include "home/MainUI.h"
#include "home/OpenBoxUI.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/LogicMng.h"
#include "support/EngineTest.h"
#include "support/UIHarness.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

class ChestWiring : public TestSupport::FreshProcessTest {
protected:
    // Looked up at each call, because a fresh process replaces the records; a reference kept
    // across FreshProcess would point at the old ones.
    static PlayerData& Player() { return *DataMng::Instance().PlayerData; }
    void StartHome() {
        Engine::Scene::Instance().LoadSceneNow(0);
        StepUntil([] { return Screens()->GetTopUIName() == "MainUI"; }, 1500);
    }
};

TEST_F(ChestWiring, TheFirstLevelChestStaysDueOverARestartAndItsButtonGrantsItOnce) {
    // The first start of a data folder goes straight into level 1; the player returns later.
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return GameCtrl::Instance().StateName() == "Running"; }, 1500);
    // Level 11 means that the first ten are cleared, and 0 that no level chest has been taken yet,
    // so the chest of level 10 is due.
    Player().Level = 11;
    Player().ChapterGotLevel = 0;
    Player().Save();

    FreshProcess();
    StartHome();
    ASSERT_EQ(Screens()->GetTopUIName(), "MainUI");
    // The start itself must not take the chest: it stays due until the button is tapped.
    EXPECT_EQ(Player().ChapterGotLevel, 0);
    EXPECT_TRUE(GameCtrl::Instance().checkRewardForLevel());
    auto* home = Screens()->GetUIByName(UIName::MainUI);
    auto* bars = home->gameObject()->GetComponentInChildren<HomeChestBars>();
    ASSERT_TRUE(bars && bars->levelChestBtn && bars->chapterChest);
    // A full bar, at least 1, is how the home screen shows that the chest can be opened.
    EXPECT_GE(bars->chapterChest->progress, 1.0f);
    // Read before the tap, as the prize is booked when the box opens and not when it is collected.
    const int before = Player().Cash;

    // The home screen takes taps once its opening has settled.
    auto* mainUI = dynamic_cast<MainUI*>(home);
    ASSERT_TRUE(mainUI);
    TestSupport::DismissPassSeasonStart();
    StepUntil([&] { return mainUI->BlocksRaycasts() && mainUI->mainPage->canClick; }, 300);
    TestSupport::Tap(bars->levelChestBtn->gameObject());
    auto* box = dynamic_cast<OpenBoxUI*>(Screens()->GetUIByName(UIName::OpenBoxUI));
    ASSERT_TRUE(box);
    int prizeCoins = 0;
    // The box may hold other kinds of prizes; just the cash entries are added up. With 500 before
    // and entries of 30 and 20, the player must have 550.
    for (const RewardData& r : box->rewardBoxData.rewardList)
        if (r.type == RewardType::Cash) prizeCoins += r.count;
    EXPECT_EQ(Player().Cash, before + prizeCoins) << "granted when opened";
    // The mark moves to the chest's level, 10, and not to the player's level, 11.
    EXPECT_EQ(Player().ChapterGotLevel, 10);
    // The collect button counts only once the box accepts clicks and its items are shown.
    StepUntil([&] { return box->CanClick() && box->itemRoot->activeSelf(); }, 300);
    TestSupport::Tap(box->CollectBtn->gameObject());
    StepUntil([] { return Screens()->GetUIByName(UIName::OpenBoxUI) == nullptr; }, 600);
    EXPECT_EQ(Screens()->GetUIByName(UIName::OpenBoxUI), nullptr);
    EXPECT_EQ(Player().Cash, before + prizeCoins) << "collect adds nothing more";
    // The bar starts on the next chest while the same home screen stays open.
    EXPECT_LT(bars->chapterChest->progress, 1.0f);

    // The test saves nothing after the tap, so the next process sees just what the grant itself
    // wrote.
    FreshProcess();
    StartHome();
    EXPECT_EQ(Player().ChapterGotLevel, 10);
    EXPECT_EQ(Player().Cash, before + prizeCoins);
    EXPECT_FALSE(GameCtrl::Instance().checkRewardForLevel());
}

} // namespace
