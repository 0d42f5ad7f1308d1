// The tracking consent in the whole app: where the platform prompt applies, a returning player at
// level 17 meets the consent dialog in the home screen's chain, takes the reward once, and the
// home page's button follows; where it does not apply, nothing shows.
#include <gtest/gtest.h>

#include "FreshProcess.h"

#include <memory>

#include "ads/AllowTrackingUI.h"
#include "ads/TrackRewardUI.h"
#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "data/records/OtherData.h"
#include "engine/Scene.h"
#include "engine/ui/Selectable.h"
#include "home/MainPage.h"
#include "home/MainUI.h"
#include "platform/IOS14ATT.h"
#include "play/ctrl/GameCtrl.h"
#include "support/UIHarness.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

// The cases share one order of steps. ReturningAt17 plays a first start, rewrites its records and
// ends in a new process; PromptApplies, where it is used, then installs the scripted answer; only
// after that is the start scene loaded again. HomeTakesTaps marks the point at which the chain of
// the home screen has run out and the checks can begin.
class TrackingConsentAppTest : public TestSupport::FreshProcessTest {
protected:
    /// A first start, then the records of a level-17 player with today's daily bonus taken.
    void ReturningAt17() {
        Engine::Scene::Instance().LoadSceneNow(0);
        // The first start is run right into its level before the records are touched, so that the
        // start is through with them.
        StepUntil([] { return GameCtrl::Instance().StateName() == "Running"; }, 1500);
        auto& data = DataMng::Instance();
        data.PlayerData->Level = 17;
        data.PlayerData->Save();
        data.OtherData->LastDailyBonusTime = DateTimeUtil::Now();
        data.OtherData->Save();
        TestSupport::AnnouncePassSeason();
        // The new process reads its records from the data folder, so both saves have to come
        // before this.
        FreshProcess();
    }
    /// The prompt applies; the start's request is answered `status` a few frames later.
    static void PromptApplies(int status) {
        // The service is set up completely before the move, after which local is empty.
        auto local = std::make_unique<Platform::LocalTrackingAuthorization>();
        local->needed = true;
        local->ScriptAnswer(status, 5);
        IOS14ATT::Install(std::move(local));
    }
    static MainUI* Home() { return dynamic_cast<MainUI*>(Screens()->GetUIByName(UIName::MainUI)); }
    // The home is ready only when the conditions hold together: it is the top screen, it takes
    // raycasts and its page accepts clicks. The pointers are tested first, so this can be polled
    // from the first frame on, when there is no home yet.
    static bool HomeTakesTaps() {
        auto* home = Home();
        return home && Screens()->GetTopUIName() == UIName::MainUI && home->BlocksRaycasts() && home->mainPage &&
               home->mainPage->canClick;
    }
    void TearDown() override {
        // The installed service is static and would otherwise carry its scripted answer into the
        // next case.
        IOS14ATT::Reset();
        FreshProcessTest::TearDown();
    }
};

TEST_F(TrackingConsentAppTest, TheHomeChainOffersTheDialogAndTheRewardOnce) {
    ReturningAt17();
    PromptApplies(3);
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return Screens()->GetTopUIName() == UIName::AllowTrackingUI; }, 1500);
    auto* consent = dynamic_cast<AllowTrackingUI*>(Screens()->GetUIByName(UIName::AllowTrackingUI));
    ASSERT_TRUE(consent);
    auto& player = *DataMng::Instance().PlayerData;
    // The offer is recorded as soon as the dialog is up, before it has been answered.
    EXPECT_TRUE(player.HasPopTracking);
    auto* page = Home()->mainPage;
    ASSERT_TRUE(page && page->trackingWidget);
    EXPECT_TRUE(page->trackingWidget->activeSelf()) << "the button shows from the first offer";
    // Both amounts are taken before the reward, so the checks below measure only what it adds.
    const int cash = player.Cash;
    const int freezes = player.FreezeNum();

    // The dialog is on top before it takes taps, so a tap sent at once could be lost.
    StepUntil([&] { return consent->CanClick(); }, 120);
    TestSupport::Tap(consent->okBtn->gameObject());
    StepUntil([] { return Screens()->GetTopUIName() == UIName::TrackRewardUI; }, 300);
    auto* reward = dynamic_cast<TrackRewardUI*>(Screens()->GetUIByName(UIName::TrackRewardUI));
    ASSERT_TRUE(reward);
    StepUntil([&] { return reward->CanClick(); }, 120);
    EXPECT_FALSE(Home()->BlocksRaycasts()) << "the home waits for the reward";
    TestSupport::Tap(reward->okBtn->gameObject());
    StepUntil(HomeTakesTaps, 600);
    EXPECT_TRUE(player.HasGotTrackingReward);
    EXPECT_EQ(player.Cash, cash + 50);
    EXPECT_EQ(player.FreezeNum(), freezes + 1);
    EXPECT_TRUE(player.isUnlimitedLifeTime());
    EXPECT_FALSE(page->trackingWidget->activeSelf()) << "the button goes with the reward";

    // The next start offers nothing more.
    FreshProcess();
    // The prompt applies in this process too, so a missing dialog is owed to the saved records and
    // not to the platform.
    PromptApplies(3);
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil(HomeTakesTaps, 1500);
    EXPECT_EQ(Screens()->GetUIByName(UIName::AllowTrackingUI), nullptr);
    // The record is fetched anew, as player was taken in the earlier process.
    EXPECT_EQ(DataMng::Instance().PlayerData->Cash, cash + 50);
}

TEST_F(TrackingConsentAppTest, AfterTheOfferTheHomeButtonStaysOnTheDaysTheDialogIsNotDue) {
    ReturningAt17();
    auto& player = *DataMng::Instance().PlayerData;
    // The state after an offer is written by hand instead of being played, which leaves the date
    // and the untaken reward as the only things that matter here.
    player.HasPopTracking = true;  // offered today, the reward not taken
    player.PopAllowTrackingTime = DateTimeUtil::Now();
    player.Save();
    FreshProcess();
    PromptApplies(3);
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil(HomeTakesTaps, 1500);
    EXPECT_EQ(Screens()->GetUIByName(UIName::AllowTrackingUI), nullptr) << "not due again today";
    EXPECT_TRUE(Home()->mainPage->trackingWidget->activeSelf()) << "the button leads to it";
}

TEST_F(TrackingConsentAppTest, WhereThePromptDoesNotApplyTheHomeShowsNothing) {
    ReturningAt17();
    // PromptApplies is left out, and that is the whole difference from the other two cases.
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil(HomeTakesTaps, 1500);
    // Thirty more frames give a dialog that comes late the chance to show before its absence is
    // checked.
    Frames(30);
    EXPECT_EQ(Screens()->GetUIByName(UIName::AllowTrackingUI), nullptr);
    EXPECT_FALSE(Home()->mainPage->trackingWidget->activeSelf());
    EXPECT_FALSE(DataMng::Instance().PlayerData->HasPopTracking);
}

} // namespace
