// The shop in the running game: a player taps the home screen's shop tab, buys a coin pack from its
// row with the store approving, and the coins fly and are counted; inside a level, a booster the
// player cannot pay opens the shop screen, whose purchase or free-coins video the level then keeps.
#include <gtest/gtest.h>

#include "FreshProcess.h"

#include <chrono>
#include <memory>

#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "data/records/OtherData.h"
#include "data/records/PlayerData.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ads/RewardedVideoDoneUI.h"
#include "ads/RewardedVideoUI.h"
#include "board/HintItem.h"
#include "board/HintLogic.h"
#include "home/MainPage.h"
#include "home/MainUI.h"
#include "platform/AdOverlay.h"
#include "platform/LocalStore.h"
#include "platform/RemoteConfigService.h"
#include "play/ctrl/GameCtrl.h"
#include "play/dialogs/LevelStartUI.h"
#include "play/screen/GameUI.h"
#include "play/screen/GroundBottomView.h"
#include "shop/IAPSDK.h"
#include "shop/ShopItems.h"
#include "shop/ShopPage.h"
#include "shop/ShopUI.h"
#include "support/UIHarness.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIScrollView.h"
#include "ui/UIToggle.h"
#include "ui/UIToggleGroup.h"

namespace {

// Plays the shop in the whole game, driven by simulated taps and stepped frames. Each test runs a
// first process that leaves saved records in the data folder, then starts a new process over the
// same folder and taps its way to the shop from the home tab or from a level's booster button.
// What is checked passes through the global instances of the records, the level control and the
// screen manager, so the tests look these up again after a restart. The order matters: records are
// saved first, then the new process is prepared with its clock, settings and store, and after that
// scene 0 is loaded.
class ShopAppTest : public TestSupport::FreshProcessTest {
protected:
    // The same text goes into the settings as Keys/Store and into the local store's constructor,
    // so the game and the store that answers it work with one key.
    static constexpr const char* StoreKey = "app-test-receipt-key-0123456789a";
    // Sets the device clock to noon UTC of one fixed day plus `later`. The tests pass 0, 1 and 2
    // minutes for successive processes, so time moves forward, to 12:01 and 12:02, while the day
    // stays the same and a daily bonus taken in the first process still counts as today's.
    static void SetClock(std::chrono::milliseconds later) {
        using namespace std::chrono;
        Engine::DeviceClock::SetFakeTimeZone("UTC");
        Engine::DeviceClock::SetFakeNow(system_clock::time_point(sys_days(year{2026} / 3 / 2)) + hours(12) + later);
    }
    /// A new process whose store approves every purchase; the battle pass is off so that its season
    /// popup stays away; `freeCoins` switches the free-coins offer on.
    void FreshProcessWithApprovingStore(std::chrono::milliseconds later, bool freeCoins = false) {
        // The values are set before the service is moved into the new process; after the move this
        // pointer is empty.
        auto remote = std::make_unique<Platform::LocalRemoteConfigService>();
        remote->SetValues({{"GoldenPassIsOpen", false}, {"IsRVOpen_FreeCoins", freeCoins}});
        TestSupport::FreshGameProcess(dataDir, std::move(remote));
        SetClock(later);
        Engine::Settings::Overlay({{"Keys", {{"Store", StoreKey}}}});
        auto local = std::make_unique<Platform::LocalStore>(StoreKey);
        // The answer is set before Install takes ownership in the next line. With approval as the
        // default, a test taps the buy button and has no store question to answer.
        local->SetDefaultAnswer(Platform::LocalStore::Answer::Approve);
        Platform::StorePackage::Install(std::move(local));
    }
    static GameCtrl& ctrl() { return GameCtrl::Instance(); }
    // Goes through the instance at each call, so it reads the balance of whichever process is
    // running now.
    static int Cash() { return DataMng::Instance().PlayerData->Cash; }
    /// The first start makes the records; the player then stands at level 30 with `cash` coins and
    /// no hint boosters, every guide done, today's daily bonus taken.
    void ReturningPlayerAtLevelThirty(int cash) {
        SetClock(std::chrono::milliseconds(0));
        Engine::Scene::Instance().LoadSceneNow(0);
        // A first start leads straight into a level, so the Running state marks the point where
        // the player's record exists and can be changed.
        StepUntil([] { return ctrl().StateName() == "Running"; }, 1500);
        auto& player = *DataMng::Instance().PlayerData;
        player.Level = 30;
        player.Cash = cash;
        // Takes away the whole stock, whatever its size: with 3 hints, 3 are removed. Together
        // with a cash of 0 this forces the hint button to open the shop.
        player.delItemNum(ItemType::Hint, player.getItemNum(ItemType::Hint));
        // The next process reads its records from the data folder, so changes kept in memory alone
        // would be lost with this process.
        player.Save();
        TestSupport::FinishGuidesAndTodaysBonus();
        TestSupport::MarkRemoveAdOfferSeen();
    }
    static void ClearHomePopups(MainUI* home) {
        // Popups can come one after another, so this waits until the home screen takes input and
        // then closes the top screen until the home screen itself is on top. The loop gives up
        // after 300 rounds of 10 frames each, so a popup that will not close cannot hang the test.
        StepUntil([&] { return home->BlocksRaycasts() && home->mainPage->canClick; }, 900);
        for (int i = 0; i < 300 && Screens()->GetTopUIName() != UIName::MainUI; ++i) {
            // The top name is read anew in each round, because closing one popup may bring up
            // another with a different name.
            UIHelp::Close(Screens()->GetTopUIName());
            Frames(10);
        }
    }
    // Null while no level screen is open, since a dynamic_cast of null gives null. The waits below
    // use that as their first condition.
    static GameUI* Level() { return dynamic_cast<GameUI*>(Screens()->GetUIByName(UIName::GameUI)); }
    /// From the home screen's play button into the level; there the hint booster, which the player
    /// can neither take from stock nor pay, opens the shop screen. Null when it did not open.
    static ShopUI* ShopFromTheBoosterBar() {
        StepUntil([] { return Screens()->GetUIByName(UIName::MainUI) != nullptr; }, 1500);
        auto* home = dynamic_cast<MainUI*>(Screens()->GetUIByName(UIName::MainUI));
        if (!home) return nullptr;
        ClearHomePopups(home);
        // The store gets ready over a number of frames. Waiting for it here, before the level is
        // entered, means the shop opened later finds it initialized.
        StepUntil([] { return IAPSDK::HasInstance() && IAPSDK::Instance().IsInitialized(); }, 600);
        TestSupport::Tap(home->mainPage->playBtn->gameObject());
        // The level's start dialog, in the form with the win-streak bar from this level on.
        auto startDialog = [] { return dynamic_cast<LevelStartUI*>(Screens()->GetUIByName(Screens()->GetTopUIName())); };
        // Either outcome ends the wait: the level already runs, or the start dialog is on top. Any
        // other top screen fails the cast and counts as no dialog.
        StepUntil([&] { return ctrl().StateName() == "Running" || startDialog(); }, 900);
        if (auto* start = startDialog()) {
            StepUntil([&] { return start->CanClick(); }, 300);
            TestSupport::Tap(start->okBtn->gameObject());
        }
        // A running state alone is not enough for a tap on the booster bar: the level's own popups
        // must be finished and its touch input switched on.
        StepUntil([] { return Level() && ctrl().StateName() == "Running" && ctrl().IsPopupFinish && ctrl().isGamingTouch; },
                  1500);
        // Level 30 comes from the saved record, so any other number means that the record was not
        // carried into this process.
        if (!Level() || ctrl().PlayingLevel != 30) return nullptr;
        Frames(30);
        HintItem* hint = Level()->bottomView->hintItem;
        // Were the booster usable, the tap would spend it instead of opening the shop. An EXPECT
        // is used because the fatal ASSERT macros need a function returning void.
        EXPECT_FALSE(HintLogic::CanUseItem(static_cast<int>(hint->type)));
        TestSupport::Tap(hint->itemBtn->gameObject());
        StepUntil([] { return Screens()->GetUIByName(UIName::ShopUI) != nullptr; }, 120);
        auto* shop = dynamic_cast<ShopUI*>(Screens()->GetUIByName(UIName::ShopUI));
        if (shop) StepUntil([&] { return shop->CanClick(); }, 300);
        return shop;
    }
    /// Scrolls `page` to its first coin pack, which then sits at the top of the list's window.
    static ShopItem_CashPack* FirstCoinPack(ShopPage* page) {
        // Finds the first entry of type 0 but passes over entry 0 whatever its type: types 0, 2, 0
        // give k = 2. An empty list, or one without such an entry, ends with k equal to the size
        // and returns null.
        size_t k = 0;
        while (k < page->ShopItemList.size() && (k == 0 || page->ShopItemList[k].Type != 0)) ++k;
        if (k == page->ShopItemList.size()) return nullptr;
        auto* list = page->m_loopListView.get();
        list->SetContentOffsetY(list->GetIndexOffset(static_cast<int>(k), 0));
        // Lets the list place its row views for the new offset before one of them is asked for.
        Frames(2);
        // Views are counted from the first row in the window, not from the start of the data: with
        // k = 12 and currentIndex = 10, view 2 is the one. A row of another kind fails the cast
        // and gives null.
        return dynamic_cast<ShopItem_CashPack*>(list->ViewAt(static_cast<int>(k) - list->currentIndex));
    }
};

TEST_F(ShopAppTest, TheShopTabShowsPricedRowsAndBuyingACoinPackFliesAndCountsItsCoins) {
    // The first start makes the records; the player then stands at level 30, a payer, the daily
    // bonus taken today.
    SetClock(std::chrono::milliseconds(0));
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return GameCtrl::Instance().StateName() == "Running"; }, 1500);
    auto& player = *DataMng::Instance().PlayerData;
    player.Level = 30;
    player.Cash = 1000;
    player.IsBought(true);
    player.Save();
    auto& other = *DataMng::Instance().OtherData;
    other.LastDailyBonusTime = DateTimeUtil::Now();
    other.Save();

    FreshProcessWithApprovingStore(std::chrono::minutes(1));
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return Screens()->GetUIByName(UIName::MainUI) != nullptr; }, 1500);
    auto* home = dynamic_cast<MainUI*>(Screens()->GetUIByName(UIName::MainUI));
    // These pointers are followed below without further checks, so a missing one has to end the
    // test here.
    ASSERT_TRUE(home && home->mainPage && home->toggleGroup && home->shopPage);
    StepUntil([&] { return home->BlocksRaycasts() && home->mainPage->canClick; }, 900);
    // Whatever the home popups opened goes first.
    for (int i = 0; i < 300 && Screens()->GetTopUIName() != UIName::MainUI; ++i) {
        UIHelp::Close(Screens()->GetTopUIName());
        Frames(10);
    }
    StepUntil([] { return IAPSDK::HasInstance() && IAPSDK::Instance().IsInitialized(); }, 600);

    TestSupport::Tap(home->toggleGroup->toggleList[0]->gameObject());
    // The wait is bounded and ends either way, so the assertion after it is what proves the tab
    // changed.
    StepUntil([&] { return home->currentIndex == 0; }, 120);
    ASSERT_EQ(home->currentIndex, 0);
    auto* page = home->shopPage->GetComponentInChildren<ShopPage>();
    ASSERT_NE(page, nullptr);
    Frames(60); // the rows pop in
    ShopItem_CashPack* pack = FirstCoinPack(page);
    ASSERT_NE(pack, nullptr) << "a coin pack among the shown rows";
    ASSERT_TRUE(pack->Data.Data);
    EXPECT_FALSE(pack->priceText->text().empty());
    // The expected sum comes from the row's own data, so the test does not depend on the pack's
    // size. A pack of 500 would have to end at 1500.
    const int coins = pack->Data.Data->CashNum;
    ASSERT_GT(coins, 0);

    // The result tells the object hit from the one pressed. A label inside the button may be hit,
    // but the press has to arrive at the button.
    const TestSupport::TapResult tap = TestSupport::Tap(pack->buyBtn->gameObject());
    ASSERT_TRUE(tap.hit) << "nothing under the buy button";
    EXPECT_EQ(tap.pressed, pack->buyBtn->gameObject()) << "hit " << tap.hit->name() << " of "
                                                        << (tap.hit->transform()->parent() ? tap.hit->transform()->parent()->gameObject()->name() : "");
    // The flying coins have a screen of their own that goes away again, so it is looked for before
    // the wait for the purchase to finish.
    StepUntil([] { return Screens()->GetUIByName(UIName::FlyCashUI) != nullptr; }, 600);
    EXPECT_NE(Screens()->GetUIByName(UIName::FlyCashUI), nullptr) << "the coins fly";
    // The purchase is over when the row can be tapped again and the waiting screen is gone. The
    // balance is compared after that.
    StepUntil([&] { return pack->buyBtn->interactable() && !Screens()->GetUIByName(UIName::WaitingUI); }, 900);
    EXPECT_EQ(DataMng::Instance().PlayerData->Cash, 1000 + coins);
    EXPECT_TRUE(pack->buyBtn->interactable());
}

TEST_F(ShopAppTest, ABoosterShopInsideALevelSellsACoinPackAndTheLevelGoesOnWithTheCoins) {
    // With neither coins nor hints, the balance after the purchase is exactly what the pack paid.
    ReturningPlayerAtLevelThirty(0);
    FreshProcessWithApprovingStore(std::chrono::minutes(1));
    Engine::Scene::Instance().LoadSceneNow(0);
    ShopUI* shop = ShopFromTheBoosterBar();
    ASSERT_TRUE(shop) << Screens()->GetTopUIName();
    EXPECT_TRUE(ctrl().isPause) << "the level waits while the shop is open";
    ASSERT_TRUE(shop->shopPage);
    Frames(60); // the rows pop in
    ShopItem_CashPack* pack = FirstCoinPack(shop->shopPage.get());
    ASSERT_TRUE(pack && pack->Data.Data) << "a coin pack among the shown rows";
    const int coins = pack->Data.Data->CashNum;
    ASSERT_GT(coins, 0);

    const TestSupport::TapResult tap = TestSupport::Tap(pack->buyBtn->gameObject());
    ASSERT_EQ(tap.pressed, pack->buyBtn->gameObject()) << "the buy button takes the tap";
    StepUntil([] { return Screens()->GetUIByName(UIName::FlyCashUI) != nullptr; }, 600);
    EXPECT_NE(Screens()->GetUIByName(UIName::FlyCashUI), nullptr) << "the coins fly";
    // Unlike the home shop test, this one also waits for the coin flight to end, because the next
    // step is a tap on the shop's close button.
    StepUntil([&] { return pack->buyBtn->interactable() && !Screens()->GetUIByName(UIName::WaitingUI) &&
                           !Screens()->GetUIByName(UIName::FlyCashUI); },
              900);
    EXPECT_EQ(Cash(), coins);

    // Closed: the level goes on, and the booster is now paid from the coins.
    StepUntil([&] { return shop->CanClick(); }, 300);
    TestSupport::Tap(shop->closeBtn->gameObject());
    // The shop's absence is not enough: the booster tapped next needs the level unpaused and its
    // touch input back.
    StepUntil([] { return !Screens()->GetUIByName(UIName::ShopUI) && ctrl().isGamingTouch && !ctrl().isPause; }, 300);
    ASSERT_EQ(Screens()->GetUIByName(UIName::ShopUI), nullptr);
    EXPECT_FALSE(ctrl().isPause);
    EXPECT_EQ(ctrl().StateName(), "Running");
    EXPECT_EQ(ctrl().PlayingLevel, 30);
    HintItem* hint = Level()->bottomView->hintItem;
    // The pack has to cover the price, otherwise the next tap would open the shop again instead of
    // using the booster.
    const int price = HintLogic::GetHintPrice(static_cast<int>(hint->type), 0);
    ASSERT_LE(price, coins);
    // Read before the tap, so that the check for one more use holds whatever the count was.
    const int used = HintLogic::getItemUsedCount(static_cast<int>(hint->type));
    TestSupport::Tap(hint->itemBtn->gameObject());
    EXPECT_EQ(HintLogic::getItemUsedCount(static_cast<int>(hint->type)), used + 1);
    EXPECT_EQ(Cash(), coins - price);
    EXPECT_EQ(Screens()->GetUIByName(UIName::ShopUI), nullptr);

    // The test saves nothing after the purchase, so the balance found in this third process was
    // written by the game itself. A pack of 1000 and a price of 100 must come back as 900.
    FreshProcessWithApprovingStore(std::chrono::minutes(2));
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return Screens()->GetUIByName(UIName::MainUI) != nullptr; }, 1500);
    EXPECT_EQ(Cash(), coins - price);
}

TEST_F(ShopAppTest, LeavingTheBoosterShopWithFewCoinsOffersAVideoWhoseCoinsTheNextProcessHolds) {
    ReturningPlayerAtLevelThirty(0);
    // The second argument switches the free-coins offer on, which the purchase test leaves off, so
    // closing the shop there leads straight back to the level.
    FreshProcessWithApprovingStore(std::chrono::minutes(1), true);
    Engine::Scene::Instance().LoadSceneNow(0);
    ShopUI* shop = ShopFromTheBoosterBar();
    ASSERT_TRUE(shop) << Screens()->GetTopUIName();

    // Left without buying: the free-coins offer comes first and the level still waits.
    TestSupport::Tap(shop->closeBtn->gameObject());
    StepUntil([] { return Screens()->GetUIByName(UIName::RewardedVideoUI) != nullptr; }, 120);
    auto* offer = dynamic_cast<RewardedVideoUI*>(Screens()->GetUIByName(UIName::RewardedVideoUI));
    ASSERT_TRUE(offer) << Screens()->GetTopUIName();
    // The offer's own amount is the reference for its label, the balance and the done dialog's
    // label below.
    const int coins = offer->addCashNum;
    ASSERT_GT(coins, 0);
    EXPECT_EQ(offer->CashTxt->text(), "+" + std::to_string(coins));
    EXPECT_TRUE(ctrl().isPause) << "the level waits for the offer";
    EXPECT_FALSE(ctrl().isGamingTouch);

    StepUntil([&] { return offer->CanClick(); }, 300);
    TestSupport::Tap(offer->WatchBtn->gameObject());
    // The video runs as an overlay outside the screen manager, so it is found through AdOverlay
    // and not by a screen name.
    StepUntil([] { return Platform::AdOverlay::Current() != nullptr; }, 60);
    ASSERT_TRUE(Platform::AdOverlay::Current()) << "the video plays";
    EXPECT_EQ(Cash(), 0) << "nothing is paid while it plays";
    StepUntil([] { return Screens()->GetUIByName(UIName::RewardedVideoDoneUI) != nullptr; }, 10 * 30);
    auto* done = dynamic_cast<RewardedVideoDoneUI*>(Screens()->GetUIByName(UIName::RewardedVideoDoneUI));
    ASSERT_TRUE(done);
    EXPECT_FALSE(Platform::AdOverlay::Current());
    EXPECT_EQ(Cash(), coins) << "granted when the video was watched";
    EXPECT_EQ(done->CashTxt->text(), "+" + std::to_string(coins));
    EXPECT_TRUE(ctrl().isPause);

    StepUntil([&] { return done->CanClick(); }, 300);
    // The dialog has two claim buttons and shows one according to its state. The big one is the
    // fallback here, so the next line checks that the chosen button is really shown.
    Engine::Button* claim = done->ClaimBtn->gameObject()->activeInHierarchy() ? done->ClaimBtn.get() : done->bigClaimBtn.get();
    ASSERT_TRUE(claim->gameObject()->activeInHierarchy());
    TestSupport::Tap(claim->gameObject());
    StepUntil([] { return Screens()->GetUIByName(UIName::FlyCashUI) != nullptr; }, 120);
    EXPECT_NE(Screens()->GetUIByName(UIName::FlyCashUI), nullptr) << "the coins fly";
    StepUntil([] { return !Screens()->GetUIByName(UIName::RewardedVideoDoneUI) && ctrl().isGamingTouch && !ctrl().isPause; },
              900);
    EXPECT_EQ(Screens()->GetUIByName(UIName::RewardedVideoDoneUI), nullptr);
    EXPECT_TRUE(ctrl().isGamingTouch) << "back in the level";
    EXPECT_EQ(ctrl().PlayingLevel, 30);
    // The coins were granted before the claim, so the balance must not move: 50 stays 50, while a
    // claim that paid again would make it 100.
    EXPECT_EQ(Cash(), coins) << "the claim flies what was granted, once";

    FreshProcessWithApprovingStore(std::chrono::minutes(2), true);
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return Screens()->GetUIByName(UIName::MainUI) != nullptr; }, 1500);
    EXPECT_EQ(Cash(), coins);
}

} // namespace
