// The shop in the running game: a player taps the home screen's shop tab, buys a coin pack from its
// row with the store approving, and the coins fly and are counted.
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
#include "home/MainPage.h"
#include "home/MainUI.h"
#include "platform/LocalStore.h"
#include "platform/RemoteConfigService.h"
#include "play/ctrl/GameCtrl.h"
#include "shop/IAPSDK.h"
#include "shop/ShopItems.h"
#include "shop/ShopPage.h"
#include "support/UIHarness.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIScrollView.h"
#include "ui/UIToggle.h"
#include "ui/UIToggleGroup.h"

namespace {

class ShopAppTest : public TestSupport::FreshProcessTest {
protected:
    static constexpr const char* StoreKey = "app-test-receipt-key-0123456789a";
    static void SetClock(std::chrono::milliseconds later) {
        using namespace std::chrono;
        Engine::DeviceClock::SetFakeTimeZone("UTC");
        Engine::DeviceClock::SetFakeNow(system_clock::time_point(sys_days(year{2026} / 3 / 2)) + hours(12) + later);
    }
    /// A new process whose store approves every purchase; the battle pass is off so that its season
    /// popup stays away.
    void FreshProcessWithApprovingStore(std::chrono::milliseconds later) {
        auto remote = std::make_unique<Platform::LocalRemoteConfigService>();
        remote->SetValues({{"GoldenPassIsOpen", false}});
        TestSupport::FreshGameProcess(dataDir, std::move(remote));
        SetClock(later);
        Engine::Settings::Overlay({{"Keys", {{"Store", StoreKey}}}});
        auto local = std::make_unique<Platform::LocalStore>(StoreKey);
        local->SetDefaultAnswer(Platform::LocalStore::Answer::Approve);
        Platform::StorePackage::Install(std::move(local));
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
    ASSERT_TRUE(home && home->mainPage && home->toggleGroup && home->shopPage);
    StepUntil([&] { return home->BlocksRaycasts() && home->mainPage->canClick; }, 900);
    // Whatever the home popups opened goes first.
    for (int i = 0; i < 300 && Screens()->GetTopUIName() != UIName::MainUI; ++i) {
        UIHelp::Close(Screens()->GetTopUIName());
        Frames(10);
    }
    StepUntil([] { return IAPSDK::HasInstance() && IAPSDK::Instance().IsInitialized(); }, 600);

    TestSupport::Tap(home->toggleGroup->toggleList[0]->gameObject());
    StepUntil([&] { return home->currentIndex == 0; }, 120);
    ASSERT_EQ(home->currentIndex, 0);
    auto* page = home->shopPage->GetComponentInChildren<ShopPage>();
    ASSERT_NE(page, nullptr);
    Frames(60); // the rows pop in
    // The list scrolled to the first coin pack, which then sits at the top of its window.
    int k = 0;
    while (k < static_cast<int>(page->ShopItemList.size()) && (k == 0 || page->ShopItemList[static_cast<size_t>(k)].Type != 0))
        ++k;
    ASSERT_LT(k, static_cast<int>(page->ShopItemList.size())) << "the list has a coin pack";
    auto* list = page->m_loopListView.get();
    list->SetContentOffsetY(list->GetIndexOffset(k, 0));
    Frames(2);
    auto* pack = dynamic_cast<ShopItem_CashPack*>(list->ViewAt(k - list->currentIndex));
    ASSERT_NE(pack, nullptr) << "a coin pack among the shown rows";
    ASSERT_TRUE(pack->Data.Data);
    EXPECT_FALSE(pack->priceText->text().empty());
    const int coins = pack->Data.Data->CashNum;
    ASSERT_GT(coins, 0);

    const TestSupport::TapResult tap = TestSupport::Tap(pack->buyBtn->gameObject());
    ASSERT_TRUE(tap.hit) << "nothing under the buy button";
    EXPECT_EQ(tap.pressed, pack->buyBtn->gameObject()) << "hit " << tap.hit->name() << " of "
                                                        << (tap.hit->transform()->parent() ? tap.hit->transform()->parent()->gameObject()->name() : "");
    StepUntil([] { return Screens()->GetUIByName(UIName::FlyCashUI) != nullptr; }, 600);
    EXPECT_NE(Screens()->GetUIByName(UIName::FlyCashUI), nullptr) << "the coins fly";
    StepUntil([&] { return pack->buyBtn->interactable() && !Screens()->GetUIByName(UIName::WaitingUI); }, 900);
    EXPECT_EQ(DataMng::Instance().PlayerData->Cash, 1000 + coins);
    EXPECT_TRUE(pack->buyBtn->interactable());
}

} // namespace
