// The battle pass in the real game: a level at the unlock level holds this week's toys, collecting
// them and winning banks the points, the home icon's bar fills and a fresh process keeps them.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FreshProcess.h"
#include "board/GroundMgr.h"
#include "board/GroundView.h"
#include "board/MatchLogic.h"
#include "core/util/AudioMng.h"
#include "data/records/DataMng.h"
#include "engine/Scene.h"
#include "home/MainPage.h"
#include "home/MainUI.h"
#include "pass/CollectAnimation.h"
#include "pass/GoldenPassLogic.h"
#include "pass/GoldenPassStartUI.h"
#include "pass/GoldenPassWidget.h"
#include "play/ctrl/GameCtrl.h"
#include "play/dialogs/LevelClearBaseUI.h"
#include "play/dialogs/LevelStartUI.h"
#include "support/UIHarness.h"
#include "ui/UIName.h"

namespace {

// Plays the pass through the running game in one scenario, from the first start to a last process
// that only rereads the records. Control goes through scenes, dialogs and board picks, with a
// bounded StepUntil before most steps because the game moves on frame by frame. Points pass
// through two places: the level controller holds them during play, and the pass records take them
// at the win. FreshProcess separates the three stages, so what must survive is saved or copied to
// a local first, and screens and logic are looked up again afterwards.
class PassPlay : public TestSupport::FreshProcessTest {
protected:
    static GameCtrl& ctrl() { return GameCtrl::Instance(); }
    static PassData& Pass() { return *DataMng::Instance().PassData; }
    static MainUI* Home() { return dynamic_cast<MainUI*>(Screens()->GetUIByName(UIName::MainUI)); }

    /// Taps the toys `indices` on the board, one at a time, as a player would.
    static void TapToys(GroundView* board, const std::vector<int>& indices) {
        // Picks go straight to the board instead of through a screen tap, so each one first waits
        // until the controller accepts touch.
        for (int index : indices) {
            StepUntil([] { return ctrl().isGamingTouch; }, 300);
            Toy* toy = board->FindToy(index);
            // ASSERT_TRUE returns from this helper only, and the calling test goes on.
            ASSERT_TRUE(toy) << index;
            board->onSelectToy(toy);
            Frames(3);
        }
    }
};

TEST_F(PassPlay, WeeklyToysCollectedInAWonLevelRaiseThePassAndStay) {
    // The first start of a data folder goes straight into level 1; the player returns at level 11.
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return ctrl().StateName() == "Running"; }, 1500);
    // The level is saved before FreshProcess, since the next start reads its records from the data
    // folder.
    DataMng::Instance().PlayerData->Level = 11;
    DataMng::Instance().PlayerData->Save();
    TestSupport::MarkRemoveAdOfferSeen();

    FreshProcess();
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return Screens()->GetTopUIName() == "MainUI"; }, 1500);
    MainUI* home = Home();
    ASSERT_TRUE(home);
    // The season start dialog comes once, through the home popups; it leads into the progress screen.
    StepUntil([] { return Screens()->GetTopUIName() == UIName::GoldenPassStartUI; }, 600);
    auto* start = dynamic_cast<GoldenPassStartUI*>(Screens()->GetUIByName(UIName::GoldenPassStartUI));
    ASSERT_TRUE(start);
    StepUntil([&] { return start->CanClick(); }, 300);
    TestSupport::Tap(start->closeBtn->gameObject());
    StepUntil([] { return Screens()->GetTopUIName() == UIName::GoldenPassProgressUI; }, 300);
    // Forget starts the close without waiting for it; the waits that follow hold the test until
    // the start dialog is gone and home takes clicks.
    Screens()->GetUIByName(UIName::GoldenPassProgressUI)->Close().Forget();
    StepUntil([] { return Screens()->GetUIByName(UIName::GoldenPassStartUI) == nullptr; }, 300);
    StepUntil([&] { return home->BlocksRaycasts() && home->mainPage->canClick; }, 600);
    ASSERT_TRUE(home->mainPage->canClick) << Screens()->GetTopUIName();
    TestSupport::Tap(home->mainPage->playBtn->gameObject());
    // Play may run the level at once or open the start dialog first, so either ends the wait and
    // the dialog is handled only if it is there.
    StepUntil([] { return ctrl().StateName() == "Running" || Screens()->GetUIByName(UIName::LevelStartUI); }, 600);
    if (auto* levelStart = dynamic_cast<LevelStartUI*>(Screens()->GetUIByName(UIName::LevelStartUI))) {
        StepUntil([&] { return levelStart->CanClick(); }, 300);
        TestSupport::Tap(levelStart->okBtn->gameObject());
    }
    StepUntil([] { return ctrl().StateName() == "Running" && ctrl().PlayingLevel == 11; }, 1500);
    ASSERT_EQ(ctrl().PlayingLevel, 11) << ctrl().StateName() << " " << Screens()->GetTopUIName();

    // Taken after FreshProcess, because this reference and the pointers below belong to the
    // running process.
    GoldenPassLogic& pass = *LogicMng::Instance().GoldenPassLogic;
    ASSERT_TRUE(pass.isActive());
    const std::string weekly = pass.GetAcitvityItemID();
    MatchLogic* rules = MatchLogic::instance;
    GroundView* board = GroundMgr::Instance ? GroundMgr::Instance->GetGroundView() : nullptr;
    ASSERT_TRUE(rules && board);
    const std::vector<int> weeklyToys = rules->FindFromGround(weekly, 10);
    ASSERT_FALSE(weeklyToys.empty()) << "the board holds this week's toys";
    // The expected score is the number of toys found, not the 10 asked for, so it follows the
    // board.
    const int points = static_cast<int>(weeklyToys.size());
    // Winning can raise the step and leave only the remainder in Score, so the old step is needed
    // to work out the total.
    const int stepBefore = Pass().Step;
    // Each is collected on its own; the weekly-toy guide lets only them be picked first.
    TapToys(board, weeklyToys);
    Frames(30);
    // During the level the points sit in the controller only; the saved Score moves at the win.
    EXPECT_EQ(ctrl().goldenPassScore, points);
    EXPECT_EQ(Pass().Score, 0) << "nothing is banked before the win";

    // At most 50 rounds, so a board that cannot be won ends the loop instead of hanging the test.
    for (int round = 0; round < 50 && ctrl().isGaming && !rules->checkWin(); ++round) {
        std::string id;
        // There is no break, so the last goal with toys left is the one picked.
        for (const auto& [goal, left] : rules->goalsDic)
            if (left > 0) id = goal;
        ASSERT_FALSE(id.empty());
        TapToys(board, rules->FindFromGround(id, 3));
        Frames(60);
    }
    StepUntil([] { return DataMng::Instance().PlayerData->Level == 12; }, 600);
    // Step 1 needs 3 points.
    const int banked = Pass().Step > stepBefore ? 3 + Pass().Score : Pass().Score;
    EXPECT_EQ(banked, points);

    StepUntil([] { return Screens()->GetUIByName(UIName::LevelClearStarMultiUI) || Screens()->GetUIByName(UIName::LevelClearUI); },
              900);
    auto* clear = dynamic_cast<LevelClearBaseUI*>(Screens()->GetUIByName(UIName::LevelClearStarMultiUI));
    if (!clear) clear = dynamic_cast<LevelClearBaseUI*>(Screens()->GetUIByName(UIName::LevelClearUI));
    ASSERT_TRUE(clear && clear->closeAction);
    // A copy of the action is called, so the running callable does not depend on the dialog
    // staying alive.
    auto goHome = clear->closeAction;
    goHome();

    // Back home the icon's bar fills toward the saved points.
    StepUntil([] { return Screens()->GetUIByName(UIName::MainUI) != nullptr; }, 600);
    GoldenPassWidget* widget = pass.widget.get();
    ASSERT_TRUE(widget);
    std::vector<std::string> fills;
    StepUntil(
        [&] {
            // The condition doubles as a sampler: it keeps a text only when it differs from the
            // last one, so A, A, B, C gives three entries.
            const std::string text = widget->fillBar->fillText->text();
            if (fills.empty() || fills.back() != text) fills.push_back(text);
            return widget->isAnimFinished || Screens()->GetTopUIName() == UIName::GoldenPassProgressUI;
        },
        900);
    // More than two entries means that the text changed at least twice, so a single jump to the
    // end value would fail.
    EXPECT_GT(fills.size(), 2u) << "the bar moved";
    // The flight's landing deformed the icon with the medal sound.
    auto* hit = widget->GetComponent<ActivityWidgetAnim>();
    ASSERT_TRUE(hit && hit->widgetAnimator);
    const auto& deforms = hit->widgetAnimator->PlayHistory();
    EXPECT_EQ(std::count(deforms.begin(), deforms.end(), hit->deformAnimName), 1);
    EXPECT_EQ(AudioMng::Instance().soundName2NextPlayTime.count("collectmedal"), 1u);
    // The progress screen may have opened by itself; home must refuse clicks until it is closed.
    if (auto* progress = Screens()->GetUIByName(UIName::GoldenPassProgressUI)) {
        EXPECT_FALSE(Home()->mainPage->canClick);
        progress->Close().Forget();
    }
    StepUntil([&] { return widget->isAnimFinished && Home()->mainPage->canClick; }, 600);
    // Copied before the process is replaced, to compare with what is read back.
    const int step = Pass().Step, score = Pass().Score;

    FreshProcess();
    // No scene is loaded in this stage; Pass() reaches the records through a new DataMng.
    DataMng::ResetInstance();
    EXPECT_EQ(Pass().Step, step);
    EXPECT_EQ(Pass().Score, score);
}

} // namespace
