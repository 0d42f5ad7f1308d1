// The pass purchase dialog in the running game: opened as the shop's pass row opens it, it buys the
// ticket from a store that approves, and a fresh process still holds the ticket.
#include <gtest/gtest.h>

#include "FreshProcess.h"

#include <chrono>
#include <memory>

#include "data/records/DataMng.h"
#include "data/records/PassData.h"
#include "data/records/PlayerData.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "pass/GoldenPassBuyUI.h"
#include "platform/LocalStore.h"
#include "platform/RemoteConfigService.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/LogicMng.h"
#include "shop/IAPSDK.h"
#include "shop/ShopLogic.h"
#include "support/UIHarness.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

// Buys the pass ticket through the shop's opener and checks that it outlives a restart. A first
// start creates the records; two further processes on the same data directory then run with a
// fixed clock and a local store that approves purchases. The second process opens the dialog, buys
// and confirms, and the third only reads the records back.
class PassBuyAppTest : public TestSupport::FreshProcessTest {
protected:
    // The settings and the local store both get this one key, so the two sides of a purchase agree
    // on it.
    static constexpr const char* StoreKey = "app-test-receipt-key-0123456789a";
    static void SetClock() {
        using namespace std::chrono;
        // Each process starts at the same noon in UTC, half a day from either date change,
        // whatever the machine's own zone is.
        Engine::DeviceClock::SetFakeTimeZone("UTC");
        Engine::DeviceClock::SetFakeNow(system_clock::time_point(sys_days(year{2026} / 3 / 2)) + hours(12));
    }
    void FreshProcessWithApprovingStore() {
        auto remote = std::make_unique<Platform::LocalRemoteConfigService>();
        // With the pass switched off its season popup stays away from the home screen; the test
        // reaches the purchase dialog directly through the shop logic.
        remote->SetValues({{"GoldenPassIsOpen", false}});
        TestSupport::FreshGameProcess(dataDir, std::move(remote));
        // Clock, key and store go in after the new process is set up and before a scene loads, so
        // the game's start already finds them.
        SetClock();
        Engine::Settings::Overlay({{"Keys", {{"Store", StoreKey}}}});
        auto local = std::make_unique<Platform::LocalStore>(StoreKey);
        local->SetDefaultAnswer(Platform::LocalStore::Answer::Approve);
        Platform::StorePackage::Install(std::move(local));
    }
    void StartGame() {
        Engine::Scene::Instance().LoadSceneNow(0);
        StepUntil([] { return Screens()->GetUIByName(UIName::MainUI) != nullptr; }, 1500);
        // The home screen can be there before the store connection is ready, and the purchase
        // needs both.
        StepUntil([] { return IAPSDK::HasInstance() && IAPSDK::Instance().IsInitialized(); }, 600);
    }
};

TEST_F(PassBuyAppTest, TheShopsPassOpenerBuysTheTicketFromTheStore) {
    // The first start makes the records; the player then stands past the tutorial.
    SetClock();
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return GameCtrl::Instance().StateName() == "Running"; }, 1500);
    DataMng::Instance().PlayerData->Level = 30;
    DataMng::Instance().PlayerData->Save();
    FreshProcessWithApprovingStore();
    StartGame();
    auto shop = LogicMng::Live(&LogicMng::ShopLogic);
    ASSERT_TRUE(shop && shop->pass);
    // Starting without a ticket makes sure that the later one comes from this purchase.
    ASSERT_FALSE(DataMng::Instance().PassData->passTicket);
    int ok = 0;
    shop->pass->OpenBuyUI(BattlePassBuyUIFrom::ShopUI, [&] { ++ok; });
    // No frames are stepped in between: the dialog has to be open when OpenBuyUI returns.
    auto* buy = dynamic_cast<GoldenPassBuyUI*>(Screens()->GetUIByName(UIName::GoldenPassBuyUI));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->from, BattlePassBuyUIFrom::ShopUI);
    StepUntil([&] { return buy->CanClick(); }, 300);
    EXPECT_FALSE(buy->priceText->text().empty());
    TestSupport::Click(buy->buyBtn->gameObject());
    StepUntil([] { return Screens()->GetUIByName(UIName::GoldenPassBuyCompletedUI) != nullptr; }, 900);
    auto* done = dynamic_cast<GoldenPassBuyCompletedUI*>(Screens()->GetUIByName(UIName::GoldenPassBuyCompletedUI));
    ASSERT_NE(done, nullptr);
    // The ticket is already in the record while the completion dialog is still open, before its
    // button is clicked.
    EXPECT_TRUE(DataMng::Instance().PassData->passTicket);
    StepUntil([&] { return done->CanClick(); }, 300);
    TestSupport::Click(done->okBtn->gameObject());
    StepUntil([] { return Screens()->GetUIByName(UIName::GoldenPassBuyCompletedUI) == nullptr; }, 300);
    // The opener's callback has run once in all, counted after both dialogs are done.
    EXPECT_EQ(ok, 1);

    // The test saves nothing after the purchase, so a ticket found in the new process was written
    // by the game itself.
    FreshProcessWithApprovingStore();
    StartGame();
    EXPECT_TRUE(DataMng::Instance().PassData->passTicket);
    EXPECT_EQ(DataMng::Instance().PlayerData->Life, 10);
}

} // namespace
