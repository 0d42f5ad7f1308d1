// The continue dialog's pass strip in the running game: from level 11 a full row offers the ticket,
// the strip's purchase dialog buys it from a store that approves, and the level goes on.
#include <gtest/gtest.h>

#include "FreshProcess.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "board/GroundMgr.h"
#include "board/GroundView.h"
#include "board/MatchLogic.h"
#include "board/Toy.h"
#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "data/records/OtherData.h"
#include "data/records/PassData.h"
#include "data/records/PlayerData.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "home/MainPage.h"
#include "home/MainUI.h"
#include "pass/GoldenPassBottomWidget.h"
#include "pass/GoldenPassBuyUI.h"
#include "platform/LocalStore.h"
#include "play/ctrl/GameCtrl.h"
#include "play/dialogs/LevelStartUI.h"
#include "play/dialogs/OutOfUI.h"
#include "shop/IAPSDK.h"
#include "support/UIHarness.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

// Takes a player from a full row to a bought ticket and back into the same level, with a local
// store that approves purchases. The test first makes and saves the records, then starts a second
// process with clock, settings and store prepared before the scene loads. In the level the strip
// is used twice, once closing the purchase dialog and once buying, to show that the continue
// dialog survives the first and goes away after the second. A third process confirms that the
// ticket was saved.
class PassStripAppTest : public TestSupport::FreshProcessTest {
protected:
    // The settings overlay and the local store must get the same key, so both take it from here.
    static constexpr const char* StoreKey = "app-test-receipt-key-0123456789a";
    static GameCtrl& ctrl() { return GameCtrl::Instance(); }
    static void SetClock() {
        using namespace std::chrono;
        // Zone and time are both fixed, at noon UTC, so the day the game sees does not depend on
        // the machine or its zone.
        Engine::DeviceClock::SetFakeTimeZone("UTC");
        Engine::DeviceClock::SetFakeNow(system_clock::time_point(sys_days(year{2026} / 3 / 2)) + hours(12));
    }
    // Order matters: the clock, the key and the store are put in place after the new process is
    // made and before StartGame loads the scene that uses them.
    void FreshProcessWithApprovingStore() {
        FreshProcess();
        SetClock();
        Engine::Settings::Overlay({{"Keys", {{"Store", StoreKey}}}});
        auto local = std::make_unique<Platform::LocalStore>(StoreKey);
        local->SetDefaultAnswer(Platform::LocalStore::Answer::Approve);
        // StorePackage takes ownership, so the default answer has to be set before the move.
        Platform::StorePackage::Install(std::move(local));
    }
    static void StartGame() {
        Engine::Scene::Instance().LoadSceneNow(0);
        StepUntil([] { return Screens()->GetTopUIName() == "MainUI"; }, 1500);
        // HasInstance is asked first, so Instance is reached only once the object exists. Reaching
        // home is not enough, because the store may still be initializing.
        StepUntil([] { return IAPSDK::HasInstance() && IAPSDK::Instance().IsInitialized(); }, 600);
    }
    template <class T>
    static T* Screen(std::string_view name) {
        // Gives null both when no screen of that name is open and when it is of another type, so
        // callers check the result.
        return dynamic_cast<T*>(Screens()->GetUIByName(name));
    }
};

TEST_F(PassStripAppTest, AFullRowAtLevelElevenSellsTheTicketThroughTheStripAndTheLevelGoesOn) {
    // The first start makes the records; the player then stands at level 11 in a running season.
    SetClock();
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return ctrl().StateName() == "Running"; }, 1500);
    DataMng::Instance().PlayerData->Level = 11;
    DataMng::Instance().PlayerData->Save();
    // Every guide is done and today's daily bonus is taken: any toy may be picked.
    TestSupport::FinishGuidesAndTodaysBonus();
    TestSupport::AnnouncePassSeason();

    FreshProcessWithApprovingStore();
    StartGame();
    // Without this precondition the ticket check after the purchase would prove nothing.
    ASSERT_FALSE(DataMng::Instance().PassData->passTicket);
    ASSERT_TRUE(LogicMng::Instance().GoldenPassLogic->isGo());
    auto* home = Screen<MainUI>(UIName::MainUI);
    ASSERT_TRUE(home);
    StepUntil([&] { return home->BlocksRaycasts() && home->mainPage->canClick; }, 900);
    TestSupport::Tap(home->mainPage->playBtn->gameObject());
    // Either the level starts directly or its start dialog comes first; the branch below serves
    // the second case.
    StepUntil([] { return ctrl().StateName() == "Running" || Screens()->GetUIByName(UIName::LevelStartUI); }, 900);
    if (auto* start = Screen<LevelStartUI>(UIName::LevelStartUI)) {
        StepUntil([&] { return start->CanClick(); }, 300);
        TestSupport::Tap(start->okBtn->gameObject());
    }
    StepUntil([] { return ctrl().StateName() == "Running" && ctrl().PlayingLevel == 11; }, 1500);
    ASSERT_EQ(ctrl().PlayingLevel, 11) << Screens()->GetTopUIName();

    // Filling the row brings up the continue dialog that carries the strip.
    FillTheRow();
    auto* offer = Screen<OutOfUI>(UIName::OutOfUI);
    ASSERT_TRUE(offer);
    StepUntil([&] { return offer->CanClick(); }, 300);
    Engine::GameObject* strip = offer->GoldenPassBottomWidget;
    ASSERT_TRUE(strip && strip->activeInHierarchy()) << "the strip offers the ticket";
    auto* widget = strip->GetComponent<GoldenPassBottomWidget>();
    ASSERT_TRUE(widget);
    // The strip must know that the row ran out of space, which the purchase dialog then reports as
    // its origin.
    EXPECT_EQ(widget->outType, OutType::Space);

    // Closed without buying: the continue dialog is still there and usable.
    TestSupport::Click(strip);
    // Looked up with no wait, so the click itself must open the dialog.
    auto* buy = Screen<GoldenPassBuyUI>(UIName::GoldenPassBuyUI);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->from, BattlePassBuyUIFrom::OutOfSpace);
    StepUntil([&] { return buy->CanClick(); }, 300);
    TestSupport::Click(buy->closeBtn->gameObject());
    StepUntil([] { return Screens()->GetUIByName(UIName::GoldenPassBuyUI) == nullptr; }, 300);
    Frames(5);
    // Comparing pointers shows that the same dialog stayed open, not that a new one replaced it.
    ASSERT_EQ(Screen<OutOfUI>(UIName::OutOfUI), offer);
    EXPECT_TRUE(offer->CanClick());
    EXPECT_TRUE(widget->btn->interactable());

    // Bought: the completed dialog's OK closes the continue dialog and the level goes on.
    TestSupport::Click(strip);
    // The first purchase dialog has been closed, so the pointer is fetched again.
    buy = Screen<GoldenPassBuyUI>(UIName::GoldenPassBuyUI);
    ASSERT_TRUE(buy);
    StepUntil([&] { return buy->CanClick(); }, 300);
    TestSupport::Click(buy->buyBtn->gameObject());
    StepUntil([] { return Screens()->GetUIByName(UIName::GoldenPassBuyCompletedUI) != nullptr; }, 900);
    auto* done = Screen<GoldenPassBuyCompletedUI>(UIName::GoldenPassBuyCompletedUI);
    ASSERT_TRUE(done);
    // The ticket must already be in the records while the completed dialog is showing, before its
    // OK is pressed.
    EXPECT_TRUE(DataMng::Instance().PassData->passTicket);
    StepUntil([&] { return done->CanClick(); }, 300);
    TestSupport::Click(done->okBtn->gameObject());
    // Both are awaited: the dialog must be gone and the board must take touch again.
    StepUntil([] { return Screens()->GetUIByName(UIName::OutOfUI) == nullptr && ctrl().isGamingTouch; }, 900);
    EXPECT_EQ(Screens()->GetUIByName(UIName::OutOfUI), nullptr);
    EXPECT_TRUE(ctrl().isGaming);
    EXPECT_EQ(ctrl().StateName(), "Running");
    // Still level 11 and running, so the purchase resumed the level and did not restart elsewhere.
    EXPECT_EQ(ctrl().PlayingLevel, 11);

    FreshProcessWithApprovingStore();
    StartGame();
    // Read from the saved records, as this process has bought nothing.
    EXPECT_TRUE(DataMng::Instance().PassData->passTicket);
    EXPECT_EQ(DataMng::Instance().PlayerData->Life, 10);
}

} // namespace
