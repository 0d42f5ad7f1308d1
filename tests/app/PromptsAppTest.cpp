// The update and rating prompts in the whole game: a forced update holds the start on the loading
// screen, and the rating prompt comes between a won level 5 and level 6.
#include <gtest/gtest.h>

#include "FreshProcess.h"

#include <memory>
#include <string>

#include "board/GroundMgr.h"
#include "board/GroundView.h"
#include "board/MatchLogic.h"
#include "board/Toy.h"
#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "engine/Scene.h"
#include "engine/ui/Selectable.h"
#include "home/MainPage.h"
#include "home/MainUI.h"
#include "home/RateUI.h"
#include "home/UpdateAppUI.h"
#include "play/ctrl/GameCtrl.h"
#include "play/dialogs/LevelClearStarMultiUI.h"
#include "play/dialogs/LevelClearUI.h"
#include "platform/RemoteConfigService.h"
#include "support/UIHarness.h"
#include "ui/UIName.h"

namespace {

// Runs the whole game from scene 0 and moves between starts on one data folder. FirstStart gets
// the folder past its first start, a test then changes the saved records or the remote values, and
// a fresh game process starts again from them. Records must be saved before that restart, as the
// new start reads them from the folder.
class PromptsAppTest : public TestSupport::FreshProcessTest {
protected:
    static GameCtrl& ctrl() { return GameCtrl::Instance(); }
    static PlayerData& Player() { return *DataMng::Instance().PlayerData; }
    // True wherever the screen is among the open ones, while GetTopUIName sees the front one only:
    // the loading screen is open under the update prompt.
    static bool IsOpen(std::string_view name) { return Screens()->GetUIByName(name) != nullptr; }
    /// The first start of the data folder, which goes straight into level 1.
    void FirstStart() {
        Engine::Scene::Instance().LoadSceneNow(0);
        StepUntil([] { return ctrl().StateName() == "Running"; }, 1500);
        ASSERT_EQ(ctrl().PlayingLevel, 1);
    }
};

TEST_F(PromptsAppTest, AForcedUpdateHoldsTheStartOnTheLoadingScreenUntilTheRecordGoes) {
    // Without this the next start would be the folder's first and go straight into level 1.
    FirstStart();

    auto remote = std::make_unique<Platform::LocalRemoteConfigService>();
    // The value of VersionConfig is itself JSON text inside a string, hence the raw literal.
    remote->SetValues({{"VersionConfig", R"({"AppleForceVersion":6})"}});
    TestSupport::FreshGameProcess(dataDir, std::move(remote));
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return Screens()->GetTopUIName() == UIName::UpdateAppUI; }, 1500);
    ASSERT_EQ(Screens()->GetTopUIName(), UIName::UpdateAppUI);
    auto* prompt = dynamic_cast<UpdateAppUI*>(Screens()->GetUIByName(UIName::UpdateAppUI));
    ASSERT_TRUE(prompt);
    StepUntil([&] { return prompt->CanClick(); }, 120);
    EXPECT_FALSE(prompt->CloseBtn->gameObject()->activeSelf());
    TestSupport::Tap(prompt->UpdateBtn->gameObject());
    // Leaves the start 900 frames in which it could go on; the three checks after it show that it
    // did not.
    Frames(900);
    EXPECT_EQ(Screens()->GetTopUIName(), UIName::UpdateAppUI) << "the store call keeps the prompt";
    EXPECT_TRUE(IsOpen(UIName::LoadingUI));
    EXPECT_FALSE(IsOpen(UIName::MainUI));

    // The same folder, now with no forced version passed in: reaching the home screen shows that
    // the earlier start saved nothing that keeps the prompt coming.
    FreshProcess();
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return Screens()->GetTopUIName() == UIName::MainUI; }, 1500);
    EXPECT_EQ(Screens()->GetTopUIName(), UIName::MainUI);
    EXPECT_FALSE(IsOpen(UIName::UpdateAppUI));
}

TEST_F(PromptsAppTest, AWonLevelFiveOpensTheRatingPromptBeforeLevelSixStarts) {
    FirstStart();
    Player().Level = 5;
    Player().Save();
    auto& other = *DataMng::Instance().OtherData;
    // With the bonus marked as taken just now, its dialog should not cover the home page that the
    // test waits for and taps.
    other.LastDailyBonusTime = DateTimeUtil::Now();
    // The tutorial overlays (level 5 has a booster's) are played in their own tests.
    for (int& step : other.GuideSteps) step = 99;
    other.Save();

    FreshProcess();
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return Screens()->GetTopUIName() == UIName::MainUI; }, 1500);
    auto* home = dynamic_cast<MainUI*>(Screens()->GetUIByName(UIName::MainUI));
    ASSERT_TRUE(home && home->mainPage);
    MainPage* page = home->mainPage;
    // Both must hold before the tap: the home screen takes input and the page accepts clicks.
    StepUntil([&] { return home->BlocksRaycasts() && page->canClick; }, 600);
    TestSupport::Tap(page->playBtn->gameObject());
    TestSupport::EnterStartingLevel();
    ASSERT_EQ(ctrl().PlayingLevel, 5);

    PickEveryGoal();
    StepUntil([] { return IsOpen(UIName::LevelClearStarMultiUI) || IsOpen(UIName::LevelClearUI); }, 900);
    // The record moves on to 6 with the win itself, before the continue is called; the level being
    // played changes only when the next one starts.
    ASSERT_EQ(Player().Level, 6);
    Frames(60);
    if (auto* clear = dynamic_cast<LevelClearStarMultiUI*>(Screens()->GetUIByName(UIName::LevelClearStarMultiUI))) {
        ASSERT_TRUE(clear->continueAction);
        // Called through a copy, so the function stays alive even if running it closes the dialog
        // that owns the member.
        auto next = clear->continueAction;
        next();
    } else if (auto* plain = dynamic_cast<LevelClearUI*>(Screens()->GetUIByName(UIName::LevelClearUI))) {
        ASSERT_TRUE(plain->continueAction);
        auto next = plain->continueAction;
        next();
    }
    // Waits for either outcome, so a level 6 that starts without the prompt ends the wait at once
    // and fails the checks below.
    StepUntil([] { return IsOpen(UIName::RateUI) || ctrl().PlayingLevel == 6; }, 1500);
    auto* rate = dynamic_cast<RateUI*>(Screens()->GetUIByName(UIName::RateUI));
    ASSERT_TRUE(rate) << "top " << Screens()->GetTopUIName();
    EXPECT_NE(ctrl().PlayingLevel, 6) << "level 6 waits for the prompt";
    // The level kept is the one the player has reached, 6, and not the level 5 just won.
    EXPECT_EQ(Player().RateUIPopLevel, 6);

    // Closed unanswered, the run goes on into level 6.
    StepUntil([&] { return rate->CanClick(); }, 120);
    TestSupport::Tap(rate->CloseBtn->gameObject());
    TestSupport::EnterStartingLevel();
    EXPECT_EQ(ctrl().PlayingLevel, 6);
    // Closing the prompt must not count as a rating.
    EXPECT_FALSE(Player().IsRated());
}

} // namespace
