// The beginner offer in the running game: a free player with coins who reaches level 20 gets the
// offer dialog from the home screen's popups once while it runs, and buying the pack ends it; one
// who wins level 19 gets it on the way into level 20.
#include <gtest/gtest.h>

#include "FreshProcess.h"

#include <chrono>
#include <memory>

#include "board/MatchLogic.h"
#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "data/records/OtherData.h"
#include "data/records/PlayerData.h"
#include "core/event/YarvEventManager.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "home/MainPage.h"
#include "home/MainUI.h"
#include "platform/LocalStore.h"
#include "platform/RemoteConfigService.h"
#include "play/ctrl/GameCtrl.h"
#include "play/dialogs/LevelClearBaseUI.h"
#include "play/dialogs/LevelClearStarMultiUI.h"
#include "play/dialogs/LevelClearUI.h"
#include "play/dialogs/LevelStartUI.h"
#include "support/UIHarness.h"
#include "shell/LogicMng.h"
#include "shell/YarvEventName.h"
#include "shop/IAPSDK.h"
#include "shop/OfferLogic.h"
#include "shop/ShopLogic.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

class OfferAppTest : public TestSupport::FreshProcessTest {
protected:
    /// A new process whose remote configuration switches the battle pass off, so that its season
    /// popup does not take the offer's turn.
    /// Its clock stands `later` after the test's start.
    void FreshProcessWithoutPass(std::chrono::milliseconds later) {
        auto remote = std::make_unique<Platform::LocalRemoteConfigService>();
        remote->SetValues({{"GoldenPassIsOpen", false}});
        TestSupport::FreshGameProcess(dataDir, std::move(remote));
        SetClock(later);
        Engine::Settings::Overlay({{"Keys", {{"Store", StoreKey}}}});
        auto local = std::make_unique<Platform::LocalStore>(StoreKey);
        local->SetDefaultAnswer(Platform::LocalStore::Answer::Approve);
        Platform::StorePackage::Install(std::move(local));
    }
    static constexpr const char* StoreKey = "app-test-receipt-key-0123456789a";
    /// Noon of a fixed day in UTC, plus `later`: no day boundary falls inside the test.
    static void SetClock(std::chrono::milliseconds later) {
        using namespace std::chrono;
        Engine::DeviceClock::SetFakeTimeZone("UTC");
        Engine::DeviceClock::SetFakeNow(system_clock::time_point(sys_days(year{2026} / 3 / 2)) + hours(12) + later);
    }
    void StartHome() {
        Engine::Scene::Instance().LoadSceneNow(0);
        StepUntil([] { return Screens()->GetUIByName(UIName::MainUI) != nullptr; }, 1500);
    }
    static GameCtrl& ctrl() { return GameCtrl::Instance(); }
    static bool IsOpen(std::string_view name) { return Screens()->GetUIByName(name) != nullptr; }
    /// Goes into the level that is starting, through the level-start dialog where one opens.
    static void EnterLevel() {
        StepUntil([] { return ctrl().StateName() == "Running" || IsOpen(UIName::LevelStartUI); }, 1500);
        if (auto* start = dynamic_cast<LevelStartUI*>(Screens()->GetUIByName(UIName::LevelStartUI))) {
            StepUntil([&] { return start->CanClick() && start->guideCanClick; }, 120);
            TestSupport::Tap(start->okBtn->gameObject());
        }
        StepUntil([] { return ctrl().StateName() == "Running"; }, 1500);
    }
    /// Steps until the home screen's popups have run (or `name` opened).
    void SettleHome(std::string_view name, int frames) {
        for (int i = 0; i < frames && !Screens()->GetUIByName(name); ++i) Frames(1);
    }
};

TEST_F(OfferAppTest, AFreePlayerWithCoinsAtLevelTwentyGetsTheBeginnerOfferOnceWhileItRunsUntilBought) {
    // The first start makes the records; the player then stands at level 20 with coins, never paid,
    // the daily bonus taken today.
    SetClock(std::chrono::milliseconds(0));
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return GameCtrl::Instance().StateName() == "Running"; }, 1500);
    auto& player = *DataMng::Instance().PlayerData;
    player.Level = 20;
    player.Cash = 5000;
    player.Save();
    auto& other = *DataMng::Instance().OtherData;
    other.LastDailyBonusTime = DateTimeUtil::Now();
    other.Save();
    ASSERT_FALSE(player.IsBought());

    FreshProcessWithoutPass(std::chrono::minutes(1));
    StartHome();
    SettleHome(UIName::OfferUI, 900);
    ASSERT_NE(Screens()->GetUIByName(UIName::OfferUI), nullptr) << "top: " << Screens()->GetTopUIName();
    auto offer = LogicMng::Instance().OfferLogic;
    EXPECT_EQ(DataMng::Instance().OtherData->OfferIAPName, "beginner1");
    EXPECT_TRUE(offer->isInOffer());
    UIHelp::Close(UIName::OfferUI);
    StepUntil([] { return Screens()->GetUIByName(UIName::OfferUI) == nullptr; }, 300);

    // An hour later, in a new process: the offer still runs, so the popups leave it closed and the
    // home page shows its badge.
    FreshProcessWithoutPass(std::chrono::hours(1));
    StartHome();
    auto* home = dynamic_cast<MainUI*>(Screens()->GetUIByName(UIName::MainUI));
    ASSERT_TRUE(home && home->mainPage);
    StepUntil([&] { return home->BlocksRaycasts() && home->mainPage->canClick; }, 900);
    SettleHome(UIName::OfferUI, 300);
    EXPECT_EQ(Screens()->GetUIByName(UIName::OfferUI), nullptr);
    EXPECT_TRUE(LogicMng::Instance().OfferLogic->isInOffer());
    ASSERT_TRUE(home->mainPage->offerWidget);
    EXPECT_TRUE(home->mainPage->offerWidget->activeSelf()) << "the home badge follows the running offer";

    // Buying the pack through the shop's door ends the offer and refreshes the shop list.
    StepUntil([] { return IAPSDK::HasInstance() && IAPSDK::Instance().IsInitialized(); }, 600);
    int refreshes = 0;
    Orvane::EventManager::YarvEventManager::Instance().RegisterEventMessage(
        YarvEventName::RefreshShopList,
        Orvane::EventManager::YarvEventHandle(this, [&](BaseEventParams*) { ++refreshes; }));
    auto buy = LogicMng::Instance().ShopLogic->Buy(OfferLogic::BeginnerName);
    EXPECT_NE(Screens()->GetUIByName(UIName::WaitingUI), nullptr);
    StepUntil([&] { return buy.IsCompleted() && !Screens()->GetUIByName(UIName::WaitingUI); }, 600);
    EXPECT_TRUE(buy.Result());
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(LogicMng::Instance().OfferLogic->isInOffer());
    EXPECT_EQ(DataMng::Instance().OtherData->OfferIAPName, "");
    EXPECT_EQ(DataMng::Instance().OtherData->CurSaleDonnotBuyNum, 0);
    EXPECT_TRUE(DataMng::Instance().PlayerData->IsBought());
    // The home badge is gone with the offer, its price tag too, once its one-second refresh has run.
    Frames(45);
    for (const Engine::Image* image : home->mainPage->offerWidget->GetComponentsInChildren<Engine::Image>(true))
        EXPECT_FALSE(image->gameObject()->activeInHierarchy()) << image->gameObject()->name() << " still shows";
}

TEST_F(OfferAppTest, AFreePlayerWithCoinsWhoWinsLevelNineteenGetsTheBeginnerOfferBeforeLevelTwenty) {
    SetClock(std::chrono::milliseconds(0));
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return ctrl().StateName() == "Running"; }, 1500);
    auto& player = *DataMng::Instance().PlayerData;
    player.Level = 19;
    player.Cash = 5000;
    player.Save();
    TestSupport::FinishGuidesAndTodaysBonus();
    TestSupport::MarkRemoveAdOfferSeen();

    FreshProcessWithoutPass(std::chrono::minutes(1));
    StartHome();
    auto* home = dynamic_cast<MainUI*>(Screens()->GetUIByName(UIName::MainUI));
    ASSERT_TRUE(home && home->mainPage);
    StepUntil([&] { return home->BlocksRaycasts() && home->mainPage->canClick; }, 900);
    SettleHome(UIName::OfferUI, 300);
    ASSERT_FALSE(IsOpen(UIName::OfferUI)) << "not due below level 20";
    ClosePopupsUntil([] { return Screens()->GetTopUIName() == UIName::MainUI; }, {UIName::MainUI});
    TestSupport::Tap(home->mainPage->playBtn->gameObject());
    EnterLevel();
    ASSERT_EQ(ctrl().PlayingLevel, 19);

    PickEveryGoal();
    StepUntil([] { return IsOpen(UIName::LevelClearStarMultiUI) || IsOpen(UIName::LevelClearUI); }, 900);
    ASSERT_EQ(DataMng::Instance().PlayerData->Level, 20);
    Frames(60);
    auto* clear = dynamic_cast<LevelClearBaseUI*>(Screens()->GetUIByName(UIName::LevelClearStarMultiUI));
    if (!clear) clear = dynamic_cast<LevelClearBaseUI*>(Screens()->GetUIByName(UIName::LevelClearUI));
    ASSERT_TRUE(clear && clear->continueAction);
    auto next = clear->continueAction;
    next();

    // On to level 20: the offer opens among the popups of the next level or of its start, once.
    ClosePopupsUntil([] { return IsOpen(UIName::OfferUI) || ctrl().PlayingLevel == 20; },
                     {UIName::LevelClearStarMultiUI, UIName::LevelClearUI, UIName::GameUI, UIName::LevelStartUI}, 600);
    ASSERT_TRUE(IsOpen(UIName::OfferUI)) << "top " << Screens()->GetTopUIName();
    EXPECT_EQ(DataMng::Instance().OtherData->OfferIAPName, OfferLogic::BeginnerName);
    EXPECT_EQ(DataMng::Instance().OtherData->CurSaleDonnotBuyNum, 1);
    EXPECT_TRUE(LogicMng::Instance().OfferLogic->isInOffer());
    UIHelp::Close(UIName::OfferUI);
    StepUntil([] { return !IsOpen(UIName::OfferUI); }, 300);
    EnterLevel();
    EXPECT_EQ(ctrl().PlayingLevel, 20);
    EXPECT_FALSE(IsOpen(UIName::OfferUI));
    EXPECT_EQ(DataMng::Instance().OtherData->CurSaleDonnotBuyNum, 1) << "started once";

    // A new process keeps the running offer.
    FreshProcessWithoutPass(std::chrono::hours(2));
    StartHome();
    EXPECT_EQ(DataMng::Instance().OtherData->OfferIAPName, OfferLogic::BeginnerName);
    EXPECT_TRUE(LogicMng::Instance().OfferLogic->isInOffer());
}

} // namespace
