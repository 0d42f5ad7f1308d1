// The home pass icon (texts, badge, bar, collect sequence) and the season start and help dialogs.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "home/CheckPopupLogic.h"
#include "levels/ToyAssetsLoader.h"
#include "levels/ToyItems.h"
#include "pass/GoldenPassHelpUI.h"
#include "pass/GoldenPassStartUI.h"
#include "pass/GoldenPassProgressUI.h"
#include "pass/GoldenPassWidget.h"
#include "shell/GameStart.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"
#include "PassTestSupport.h"
#include "support/Countdown.h"

namespace PassTest {
namespace {

using S = GActivityStatus;

// Runs the home icon and the dialogs against a season that is already in Go. Animations and
// screens advance only as the tests step frames, so each wait is a number of frames or a condition
// to step towards.
class GoldenPassWidgetTest : public PassFixture {
protected:
    void SetUp() override {
        PassFixture::SetUp();
        GameStart::IsStarted = true;
        auto load = ToyItems::Load();
        StepUntil([&] { return load.IsCompleted(); });
        // A fatal failure here skips the test body, while TearDown still runs and resets the
        // shared state.
        ASSERT_TRUE(load.Result());
        toys = Engine::GameObject::Create("Loader")->AddComponent<ToyAssetsLoader>();
        MakeLogic();
        ASSERT_TRUE(Compute());
        ASSERT_EQ(Status(), S::Go);
        Pass().initGame();
    }
    void TearDown() override {
        // IsStarted and the toy items are static and would reach the next test, so they are reset
        // before the base class takes down the rest.
        GameStart::IsStarted = false;
        ToyItems::Reset();
        PassFixture::TearDown();
    }
    GoldenPassWidget* MakeWidget() {
        Engine::GameObject* slot = TestSupport::MakeUIObject("GoldenPassWidget", canvasRoot());
        TestSupport::MakeUIObject("FillIcon", slot->transform());
        return GoldenPassWidget::AddTo(slot);
    }
    ToyAssetsLoader* toys = nullptr;
    std::string Top() const { return manager->GetTopUIName(); }
    Orvane::UI::BaseUI* Screen(std::string_view name) const { return manager->GetUIByName(name); }
    /// A won level of `points` as the level controller banks it.
    static void WinLevel(int points) {
        // initGame comes first and takes the record as the level's starting point; the points are
        // added after it. This leaves collectAnim a difference between old and new values to show.
        Pass().initGame();
        Pass().UpdateGameScoreAdd(points);
    }
};

TEST_F(GoldenPassWidgetTest, CountdownFillAndBadgeTexts) {
    // The form changes exactly at the limits: 3599 still reads as minutes and seconds, 3600 is the
    // first with hours, 86400 the first with days. The comparison is exact, leading spaces
    // included.
    for (auto [seconds, text] : {std::pair{3599, " 59:59"}, std::pair{3600, "01:00:00"}, std::pair{86400, "1d 0h"},
                                 std::pair{86401, " 1d 0h"}, std::pair{59, " 00:59"}})
        EXPECT_EQ(GoldenPassWidget::CountdownText(seconds), text) << seconds;

    GoldenPassWidget* widget = MakeWidget();
    // The widget registers itself with the pass when it is added.
    ASSERT_EQ(Pass().widget.get(), widget);
    EXPECT_TRUE(widget->isDisplay);
    GoldenPassFillBar* bar = widget->fillBar.get();
    bar->setProgressFill(7.9f, 10);
    EXPECT_EQ(bar->fillText->text(), "7/10");
    // The text drops the fraction but the bar keeps it: 7.9 of 10 reads 7/10 and fills 0.79 of the
    // full width.
    EXPECT_FLOAT_EQ(bar->fillMask->rect().width, 0.79f * bar->fillmax);
    EXPECT_EQ(bar->stepText->text(), "1");
    EXPECT_NE(bar->iconImg->sprite(), nullptr);

    Record().Step = 2;  // free cells 0, 1 and 2 claimable
    Record().Save();
    Pass().initGame();
    widget->setRedPoint();
    EXPECT_TRUE(widget->redDot->activeSelf());
    EXPECT_EQ(widget->redDotText->text(), "3");
    // 7 is binary 111, one bit for each of the cells 0, 1 and 2, so nothing is left to claim.
    // setRedPoint sees the changed record without a Save or initGame.
    Record().RewardsClaimStatus = 7;
    widget->setRedPoint();
    EXPECT_FALSE(widget->redDot->activeSelf());

    const std::string countdown = widget->time->text();
    EXPECT_EQ(countdown, GoldenPassWidget::CountdownText(Pass().getActivityLeftTime()));
    // No frame is stepped before the check, so the text has to follow the status at once and not
    // at some later refresh.
    Pass().activity->updateStatus(S::Result, -1);
    EXPECT_EQ(widget->time->text(), "Finished");

    // Locked for the level: hidden by scale, still active.
    SetLevel(10);
    // Level 10 is below the unlock level. Scale zero keeps the icon linked to the pass, whereas
    // deactivating its object clears Pass().widget, as the last two lines of the test show.
    widget->refreshView();
    EXPECT_FALSE(widget->isDisplay);
    EXPECT_EQ(widget->transform()->localScale().x, 0);
    EXPECT_TRUE(widget->gameObject()->activeSelf());

    widget->gameObject()->SetActive(false);
    EXPECT_EQ(Pass().widget.get(), nullptr);
}

TEST_F(GoldenPassWidgetTest, AfterALostLevelTheSequenceEndsAtOnce) {
    GoldenPassWidget* widget = MakeWidget();
    int flights = 0;
    auto flight = [&](int) -> Engine::Task<void> {
        ++flights;
        co_return;
    };
    // Lowered by hand before each sequence. collectAnim has to raise it again on every way out, or
    // code that waits for it would hang.
    widget->isAnimFinished = false;
    // Without points from a won level there is nothing to show: the task is complete when the call
    // returns, with no frame stepped.
    auto task = widget->collectAnim(flight);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(widget->isAnimFinished);
    EXPECT_EQ(flights, 0);
}

TEST_F(GoldenPassWidgetTest, PointsWithoutAStepFillTheBarAndOpenNothing) {
    GoldenPassWidget* widget = MakeWidget();
    WinLevel(2);  // step 1 needs 3
    std::vector<int> flights;
    // This lambda is a coroutine, and its captures live in the lambda object, not in the
    // coroutine's frame. Keeping it as a named local declared before the task makes it outlive
    // every use.
    auto flight = [&](int points) -> Engine::Task<void> {
        flights.push_back(points);
        co_return;
    };
    widget->isAnimFinished = false;
    auto task = widget->collectAnim(flight);
    StepUntil([&] { return task.IsCompleted(); });
    EXPECT_EQ(flights, (std::vector<int>{2}));
    EXPECT_EQ(widget->fillBar->fillText->text(), "2/3");
    EXPECT_TRUE(widget->isAnimFinished);
    EXPECT_EQ(Pass().cScore, 2);
    // After a gained step the progress screen opens about 15 frames behind the fill, so 30 frames
    // are enough to show that it stays away here.
    Frames(30);
    EXPECT_EQ(Screen(UIName::GoldenPassProgressUI), nullptr);
}

TEST_F(GoldenPassWidgetTest, TwoStepsFillStepByStepThenTheProgressScreenHoldsTheSequence) {
    GoldenPassWidget* widget = MakeWidget();
    WinLevel(8);  // steps 1 and 2 need 3 each: step 2 with 2 toward step 3 (4)
    ASSERT_EQ(Record().Step, 2);
    ASSERT_EQ(Record().Score, 2);
    // The label is one above the record's Step: 1 with no step done, 3 after two. It is noted
    // before the sequence starts, so the list opens with 1.
    std::vector<std::string> fills, labels{widget->fillBar->stepText->text()};
    auto flight = [&](int) -> Engine::Task<void> { co_return; };
    widget->isAnimFinished = false;
    auto task = widget->collectAnim(flight);
    // -1 means that 2/4 has not appeared yet. The frame that first shows it sets 0, and each later
    // one adds 1 until the screen opens.
    int framesAfterFill = -1;
    for (int i = 0; i < 200 && !Screen(UIName::GoldenPassProgressUI); ++i) {
        Frame();
        const std::string fill = widget->fillBar->fillText->text();
        // Only changes are noted, so a full bar that reads 3/3 for several frames counts once. The
        // two entries expected below are therefore two separate filled steps.
        if (fills.empty() || fills.back() != fill) fills.push_back(fill);
        if (labels.back() != widget->fillBar->stepText->text()) labels.push_back(widget->fillBar->stepText->text());
        if (fill == "2/4" && framesAfterFill < 0) framesAfterFill = 0;
        else if (framesAfterFill >= 0) ++framesAfterFill;
    }
    ASSERT_NE(Screen(UIName::GoldenPassProgressUI), nullptr);
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(std::count(fills.begin(), fills.end(), "3/3"), 2);
    EXPECT_EQ(fills.back(), "2/4");
    // 0.5 s of 30 frames a second, give or take the frame that ends the fill.
    EXPECT_NEAR(framesAfterFill, 15, 2);

    // Taps on the icon do nothing while the sequence runs.
    widget->onBtnClick();
    EXPECT_EQ(Top(), UIName::GoldenPassProgressUI);
    // The open screen holds the sequence: 20 frames later the task is still waiting and the flag
    // is still down.
    Frames(20);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_FALSE(widget->isAnimFinished);
    // The player closes it: the icon is drawn again, from the level's new values.
    auto* progress = dynamic_cast<GoldenPassProgressUI*>(Screen(UIName::GoldenPassProgressUI));
    ASSERT_NE(progress, nullptr);
    // Waits until the screen accepts clicks, since a close tap sent too early could be lost and
    // leave the sequence waiting.
    StepUntil([&] { return progress->CanClick(); }, 200);
    progress->onCloseBtnClick();
    StepUntil([&] { return task.IsCompleted(); });
    EXPECT_TRUE(widget->isAnimFinished);
    EXPECT_EQ(Pass().cStep, 2);
    EXPECT_EQ(Pass().cScore, 2);
    EXPECT_EQ(widget->fillBar->fillText->text(), "2/4");
    EXPECT_EQ(widget->fillBar->stepText->text(), "3");
}

TEST_F(GoldenPassWidgetTest, ASeasonEndingDuringTheFillDoesNotBlockTheHomeScreen) {
    GoldenPassWidget* widget = MakeWidget();
    WinLevel(8);
    auto flight = [&](int) -> Engine::Task<void> { co_return; };
    widget->isAnimFinished = false;
    auto task = widget->collectAnim(flight);
    Frames(5);
    // The season ends five frames into the sequence. The task must still complete and raise the
    // flag, although nobody closes a progress screen in this test.
    Pass().activity->updateStatus(S::Result, -1);
    StepUntil([&] { return task.IsCompleted(); }, 200);
    EXPECT_TRUE(widget->isAnimFinished);
}

TEST_F(GoldenPassWidgetTest, ACurveThatNeverReachesOneStillEndsTheFill) {
    GoldenPassWidget* widget = MakeWidget();
    GoldenPassFillBar* bar = widget->fillBar.get();
    // At its end this curve gives 0.9, and 0.9 * 3 = 2.7 would read 2/3. The fill therefore has to
    // end by time and set its final values itself, or the text would never reach 3/3.
    bar->fillCurve = [](float t) { return 0.9f * t; };
    auto task = bar->fillAnim(0, 3, 3, false, 2);
    StepUntil([&] { return task.IsCompleted(); }, 40);
    EXPECT_EQ(bar->fillText->text(), "3/3");
    EXPECT_EQ(bar->stepText->text(), "2");
}

TEST_F(GoldenPassWidgetTest, ATapOpensTheProgressScreenOrTheSettlement) {
    GoldenPassWidget* widget = MakeWidget();
    widget->onBtnClick();
    EXPECT_EQ(Top(), UIName::GoldenPassProgressUI);
    // Close runs over several frames and its task is not kept, so the test steps until the screen
    // is gone before it goes on.
    Screen(UIName::GoldenPassProgressUI)->Close().Forget();
    StepUntil([&] { return !Screen(UIName::GoldenPassProgressUI); });
    Pass().activity->updateStatus(S::Result, -1);
    widget->onBtnClick();
    EXPECT_EQ(Top(), UIName::GoldenPassFinishUI);
}

TEST_F(GoldenPassWidgetTest, TheStartDialogComesOncePerSeasonThroughTheQueue) {
    auto& m = LogicMng::Instance();
    m.CheckPopupLogic = std::make_shared<CheckPopupLogic>();
    m.CheckPopupLogic->Init();
    m.CheckPopupLogic->SetMaker(PopUpUIType::GoldenPassStartUI, [] { return std::make_unique<GoldenPassStartPopUpUI>(); });
    // The task spans the whole life of the dialog, so it is kept here and awaited only after the
    // dialog has closed.
    auto run = m.CheckPopupLogic->PopUpIfNeeded(CheckPopUpkCondition::MainOrder);
    StepUntil([&] { return Top() == UIName::GoldenPassStartUI; });
    EXPECT_TRUE(Record().PopStart);
    Frames(10);
    auto* start = dynamic_cast<GoldenPassStartUI*>(Screen(UIName::GoldenPassStartUI));
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(TestSupport::ShowsTimeLeft(start->timeText->text(), Pass().getActivityLeftTime()));

    // The close button acts as OK; a second tap is ignored.
    TestSupport::Click(start->closeBtn->gameObject());
    EXPECT_EQ(Top(), UIName::GoldenPassProgressUI);
    TestSupport::Click(start->okBtn->gameObject());
    // Two screens are open, the progress screen above the start dialog. A second progress screen
    // from the OK tap would make it three.
    EXPECT_EQ(manager->GetStackUINames().size(), 2u);
    Frames(5);
    EXPECT_NE(Screen(UIName::GoldenPassStartUI), nullptr);
    // Closing the progress screen also ends the start dialog beneath it, which in turn lets the
    // queue's task complete.
    Screen(UIName::GoldenPassProgressUI)->Close().Forget();
    StepUntil([&] { return !Screen(UIName::GoldenPassStartUI); });
    StepUntil([&] { return run.IsCompleted(); });

    // PopStart is still set from the first pass, so the queue runs through without opening the
    // dialog again.
    auto again = m.CheckPopupLogic->PopUpIfNeeded(CheckPopUpkCondition::MainOrder);
    StepUntil([&] { return again.IsCompleted(); });
    EXPECT_EQ(Screen(UIName::GoldenPassStartUI), nullptr);
}

TEST_F(GoldenPassWidgetTest, TheStartDialogReadsFinishedInResult) {
    Pass().Show();
    auto* start = dynamic_cast<GoldenPassStartUI*>(Screen(UIName::GoldenPassStartUI));
    ASSERT_NE(start, nullptr);
    Pass().activity->updateStatus(S::Result, -1);
    // 35 frames are a little over one second at 30 frames a second, which leaves the time text
    // room to refresh after the change.
    Frames(35);
    EXPECT_EQ(start->timeText->text(), "Finished");
}

TEST_F(GoldenPassWidgetTest, TheHelpDialogShowsThisWeeksToy) {
    auto* help = dynamic_cast<GoldenPassHelpUI*>(UIHelp::Open(UIName::GoldenPassHelpUI));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->iconImg->sprite(), toys->GetSprite("weekly_rocket"));
    // Needed beside the comparison above, which would also hold if both sprites were null.
    EXPECT_NE(help->iconImg->sprite(), nullptr);
    EXPECT_TRUE(help->iconImg->preserveAspect());
    TestSupport::Click(help->okBtn->gameObject());
    // The second tap arrives before a frame has passed, while the dialog may still be closing, and
    // must do no harm.
    TestSupport::Click(help->okBtn->gameObject());
    StepUntil([&] { return !Screen(UIName::GoldenPassHelpUI); });
}

} // namespace
} // namespace PassTest
