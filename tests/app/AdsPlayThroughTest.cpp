// The real game in process with the local ad SDKs scripted by a settings overlay file: the clear
// screen's star multiplier plays a rewarded video and pays only when it was watched.
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "FreshProcess.h"

#include "board/GroundMgr.h"
#include "board/GroundView.h"
#include "board/MatchLogic.h"
#include "data/records/DataMng.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "app/AdsWiring.h"
#include "platform/AdOverlay.h"
#include "platform/MediationSdk.h"
#include "play/ctrl/GameCtrl.h"
#include "home/MainPage.h"
#include "home/MainUI.h"
#include "play/dialogs/LevelClearStarMultiUI.h"
#include "play/dialogs/LevelFailUI.h"
#include "play/dialogs/PauseUI.h"
#include "support/UIHarness.h"
#include "ui/NoticeUI.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

// A "process" here is simulated: the engine and the game's singletons are started anew over the
// same data folder, so that what carries over is what was saved there.
class AdsPlayThrough : public TestSupport::EngineTest {
protected:
    // The environment outlives a test, so the variable has to be removed or later tests would read
    // this overlay too.
    void TearDown() override {
        ::unsetenv("TESSALY_SETTINGS");
        LogicMng::Reset();
        EngineTest::TearDown();
    }
    /// A new process whose settings overlay file sets the local ads' outcome.
    void FreshProcess(const char* outcome) {
        // `outcome` is pasted into the JSON as it stands, so it must be a text the local SDK
        // accepts, such as "watched" or "no fill". The five seconds of the video set the length of
        // the waits in the tests.
        const auto file = TestSupport::MakeTempDir("settings") / "ads.json";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the settings are read.
        std::ofstream(file) << R"({"Ads": {"Local": {"FillSeconds": 1, "RewardedSeconds": 5, "Outcome": ")" << outcome
                            << R"("}}})";
        ::setenv("TESSALY_SETTINGS", file.c_str(), 1);
        // Comes after the variable is set and before the new process, so that the settings are
        // read again with the overlay.
        Engine::Settings::Reset();
        TestSupport::FreshGameProcess(dataDir);
    }
    // Null until the game has created its UI manager, which is why waits that start at scene load
    // test it first.
    static Orvane::UI::UIManager* Screens() { return Orvane::UI::UIManager::Instance.get(); }
    static GameCtrl& ctrl() { return GameCtrl::Instance(); }
    static int Stars() { return DataMng::Instance().PlayerData->StarCount; }

    /// Plays level 1 of a fresh install to its win, as a player picks the goal toys, and waits for
    /// the multiplier clear screen.
    LevelClearStarMultiUI* WinLevelOne() {
        Engine::Scene::Instance().LoadSceneNow(0);
        StepUntil([] { return ctrl().StateName() == "Running"; }, 1500);
        MatchLogic* rules = MatchLogic::instance;
        GroundView* board = GroundMgr::Instance ? GroundMgr::Instance->GetGroundView() : nullptr;
        // Null tells the caller that the level never came up; the tests assert on the returned
        // screen.
        if (!rules || !board) return nullptr;
        // The cap of 50 rounds ends the loop on a board that cannot be won, instead of hanging the
        // test.
        for (int round = 0; round < 50 && ctrl().isGaming && !rules->checkWin(); ++round) {
            std::string id;
            // With several goals open, the last one in the dictionary's order is played; the
            // choice does not matter, as the rounds go on until the win.
            for (const auto& [goal, left] : rules->goalsDic)
                if (left > 0) id = goal;
            for (int index : rules->FindFromGround(id, 3)) {
                // Touch can be locked for a while, for instance after an earlier pick, so the wait
                // is repeated before each toy.
                StepUntil([] { return ctrl().isGamingTouch; }, 300);
                // A toy may have left the board since its index was looked up; it is then skipped
                // and a later round searches again.
                if (Toy* toy = board->FindToy(index)) board->onSelectToy(toy);
                Frames(3);
            }
            Frames(60);
        }
        StepUntil([] { return Screens()->GetUIByName(UIName::LevelClearStarMultiUI) != nullptr; }, 900);
        // The cast gives null both for a screen that did not open in time and for one of another
        // class.
        auto* clear = dynamic_cast<LevelClearStarMultiUI*>(Screens()->GetUIByName(UIName::LevelClearStarMultiUI));
        // The opening animations of the screen, so that the tap meets the button.
        Frames(60);
        return clear;
    }

    /// A returning player at `level`: the first process saved it, a fresh one starts the level
    /// from the home screen.
    void PlayAsReturningPlayer(int level) {
        FreshProcess("watched");
        Engine::Scene::Instance().LoadSceneNow(0);
        // A start on an empty data folder runs into level 1, while one that finds a saved player
        // stops at the home screen. When a test calls this twice, the second call meets the saved
        // player, so either state ends the wait.
        StepUntil([] { return ctrl().StateName() == "Running" || (Screens() && Screens()->GetTopUIName() == "MainUI"); },
                  1500);
        DataMng::Instance().PlayerData->Level = level;
        // Saved explicitly, since the next process takes the level from the data folder.
        DataMng::Instance().PlayerData->Save();
        TestSupport::MarkRemoveAdOfferSeen();
        FreshProcess("watched");
        Engine::Scene::Instance().LoadSceneNow(0);
        StepUntil([] { return Screens() && Screens()->GetTopUIName() == "MainUI"; }, 1500);
        auto* home = dynamic_cast<MainUI*>(Screens()->GetUIByName(UIName::MainUI));
        ASSERT_TRUE(home && home->mainPage && home->mainPage->playBtn);
        TestSupport::DismissPassSeasonStart();
        // Both conditions are needed before the tap: the screen must accept raycasts and the page
        // must accept clicks.
        StepUntil([&] { return home->BlocksRaycasts() && home->mainPage->canClick; }, 300);
        TestSupport::Tap(home->mainPage->playBtn->gameObject());
        TestSupport::EnterStartingLevel();
        ASSERT_EQ(ctrl().PlayingLevel, level);
        // The interstitial has loaded by now.
        Frames(60);
    }
};

TEST_F(AdsPlayThrough, QuittingFromThePauseScreenPlaysAnInterstitialFromLevelTwelve) {
    // The two sides of the limit: 12 is the first level with the interstitial, 11 the last without
    // it.
    for (int level : {12, 11}) {
        SCOPED_TRACE("level " + std::to_string(level));
        PlayAsReturningPlayer(level);
        // A failed ASSERT in the helper leaves only the helper, so the test has to stop itself
        // here.
        if (HasFatalFailure()) return;
        // The task is kept, since quitting goes on over the frames stepped below and its
        // completion is checked at the end.
        Engine::Task<void> quit = PauseUI::QuitLevel();
        bool overlay = false;
        StepUntil(
            [&] {
                if (Platform::AdOverlay::Current()) {
                    // Remembered in a flag because the overlay is gone again by the time the fail
                    // screen ends the wait.
                    overlay = true;
                    EXPECT_EQ(Screens()->GetUIByName(UIName::LevelFailUI), nullptr) << "the ad comes first";
                }
                return Screens()->GetUIByName(UIName::LevelFailUI) != nullptr;
            },
            10 * 30);
        EXPECT_EQ(overlay, level >= 12);
        EXPECT_FALSE(Platform::AdOverlay::Current());
        EXPECT_TRUE(quit.IsCompleted());
        // The second round starts another process in the same test, before TearDown could do this.
        LogicMng::Reset();
    }
}

TEST_F(AdsPlayThrough, AWatchedVideoMultipliesTheStarsAndTheyAreSaved) {
    FreshProcess("watched");
    LevelClearStarMultiUI* clear = WinLevelOne();
    ASSERT_TRUE(clear);
    const int won = Stars();
    const int levelStars = ctrl().currentStar;
    // Without stars from the level the multiplier would add nothing, and the wait for a change
    // below would prove nothing.
    ASSERT_GT(levelStars, 0);

    TestSupport::Tap(clear->rvBtn->gameObject());
    const int multiple = clear->extraMultiple;
    // With a multiple of 1 the expected sum would equal the stars already won.
    ASSERT_GE(multiple, 2);
    StepUntil([] { return Platform::AdOverlay::Current() != nullptr; }, 30);
    EXPECT_EQ(Stars(), won) << "nothing is paid while the video plays";
    // The video lasts five seconds at 30 frames each, 150 frames, and 60 more are left for the
    // payment.
    StepUntil([&] { return Stars() != won; }, 5 * 30 + 60);
    // The win has already paid the level's stars once, so the video adds the rest. With 10 stars
    // held after a level worth 10 and a multiple of 3, the result is 10 + 2 * 10 = 30.
    const int expected = won + (multiple - 1) * levelStars;
    EXPECT_EQ(Stars(), expected);
    EXPECT_FALSE(Platform::AdOverlay::Current());
    EXPECT_TRUE(log.Contains("ISRewarded:onAdRewardedEvent "));

    // The next process reads the multiplied stars.
    Frames(120);
    ::unsetenv("TESSALY_SETTINGS");
    // Started without the overlay, so the stars can only come from the data folder.
    TestSupport::FreshGameProcess(dataDir);
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return Screens() && Screens()->GetTopUIName() == "MainUI"; }, 1500);
    EXPECT_EQ(Stars(), expected);
}

TEST_F(AdsPlayThrough, WithNoFillNothingIsGrantedAndTheClearScreenGoesOn) {
    FreshProcess("no fill");
    LevelClearStarMultiUI* clear = WinLevelOne();
    ASSERT_TRUE(clear);
    const int won = Stars();

    TestSupport::Tap(clear->rvBtn->gameObject());
    Frames(30);
    auto* notice = dynamic_cast<NoticeUI*>(Screens()->GetUIByName(UIName::NoticeUI));
    ASSERT_TRUE(notice) << "no video is ready";
    EXPECT_EQ(notice->TitleMsg->text(), "NOTICE");
    EXPECT_FALSE(log.Contains("ISRewarded:Show")) << "nothing is asked of the back-end";
    EXPECT_FALSE(Platform::AdOverlay::Current());
    EXPECT_EQ(Stars(), won);
    ASSERT_TRUE(Screens()->GetUIByName(UIName::LevelClearStarMultiUI));
    ASSERT_TRUE(clear->continueAction);
    // Copied before the call, because going on may close the clear screen and destroy the member
    // while it is still running.
    auto next = clear->continueAction;
    next();
    StepUntil([] { return ctrl().PlayingLevel == 2 && ctrl().StateName() == "Running"; }, 1500);
    // Checked again after the move to level 2, so that a late payment would show as well.
    EXPECT_EQ(Stars(), won);
}

TEST_F(AdsPlayThrough, AnUnusableAdsSettingIsReportedAndTheDefaultsApply) {
    // The outcome is not an accepted text, while the seconds beside it are a usable number.
    Engine::Settings::Overlay({{"Ads", {{"Local", {{"Outcome", "won"}, {"RewardedSeconds", 2}}}}}});
    App::AdsWiring::InstallSdks();
    EXPECT_TRUE(log.Contains("Setting Ads/Local/Outcome must be one of"));
    auto* sdk = dynamic_cast<Platform::LocalMediationSdk*>(&Platform::MediationSdk::Instance());
    ASSERT_TRUE(sdk);
    EXPECT_EQ(sdk->rewardedScript.outcome, Platform::LocalAdOutcome::Watched);
    // Five and not the given 2: one unusable value makes the whole group of local ad settings fall
    // back to its defaults.
    EXPECT_EQ(sdk->rewardedScript.rewardedSeconds, 5.0);
}

} // namespace
