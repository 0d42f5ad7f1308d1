// The popup queue: run order from the order table, one dialog at a time, announced follow-ups, the
// guards against dialogs that never open and rows that name nothing, and the foreground occasion.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/track/AppTrackEvents.h"
#include "home/CheckPopupLogic.h"
#include "support/UIHarness.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"

namespace {

// Column order for the rows in the tests: the name, one order number per occasion, then the Eat
// flag. Fields are separated by tabs.
const char* kHeader = "Name\tMainOrder\tLevelStartOrder\tNextLevelOrder\tForegroundOrder\tEat\n";

class PopupQueueTest : public TestSupport::UITest {
protected:
    /// A kind whose due test and opening the fixture decides.
    class Adapter : public PopUpUI {
    public:
        // Keeps a reference to the fixture, so an adapter must not outlive it. The sets are read
        // at call time, which lets a test change them between runs.
        Adapter(PopUpUIType type, PopupQueueTest& t) : PopUpUI(type), test(t) {}
        bool IsNeedToShow() override { return !test.notDue.count(type); }
        // The name is recorded before the decision to open, so shown also lists dialogs that were
        // asked to show and opened nothing.
        void Show() override {
            test.shown.push_back(GetUIName());
            if (!test.opensNothing.count(type)) PopUpUI::Show();
        }
        PopupQueueTest& test;
    };

    void SetUp() override {
        UITest::SetUp();
        Orvane::UI::UIManager::CreateRoot();
        for (const char* name : {"MainUI", "GameUI", "DailyRewardUI", "OfferUI", "RateUI", "GoldenPassStartUI",
                                 "NotificationTurnOnUI", "NotificationGuideUI", "OtherUI"})
            ScreenTemplate::RegisterPlaceholder(name);
        queue = std::make_unique<CheckPopupLogic>();
        queue->Init();
        // Replaces the makers for three kinds after Init, so that the tests, not the game's own
        // conditions, decide whether these dialogs are due.
        for (PopUpUIType type : {PopUpUIType::DailyRewardUI, PopUpUIType::OfferUI, PopUpUIType::RateUI})
            queue->SetMaker(type, [this, type] { return std::make_unique<Adapter>(type, *this); });
    }
    void TearDown() override {
        // The queue goes first, while the UI it works with is still standing.
        queue.reset();
        UITest::TearDown();
    }

    // Swaps in a new table instead of adding to the old one, so rows from an earlier case do not
    // carry over. Call it before starting the run that should use it.
    void UseRows(const std::string& rows) {
        queue->table = std::make_shared<PopupOrderTable>();
        queue->table->ParseText(kHeader + rows);
    }
    static bool IsOpen(std::string_view name) { return Orvane::UI::UIManager::Instance->GetUIByName(name) != nullptr; }
    static std::string Top() { return Orvane::UI::UIManager::Instance->GetTopUIName(); }
    // The name is taken by value on purpose. Callers pass shown.back(), and closing a dialog can
    // open the next one, which appends to shown and may move its strings; a reference would then
    // dangle inside the wait below.
    static void CloseScreen(std::string name) {
        UIHelp::Close(name);
        StepUntil([&] { return !IsOpen(name); }, 200);
    }
    /// Closes whatever the run opens until it ends.
    void CloseUntilDone(const Engine::Task<bool>& run) {
        // Ten rounds bound the loop, so a stuck run ends in a failed assertion and not in a hang.
        // Looking at the last shown name is enough because one dialog is open at a time; when it
        // is not open, the frame alone lets the run move on.
        for (int i = 0; i < 10 && !run.IsCompleted(); ++i) {
            if (!shown.empty() && IsOpen(shown.back())) CloseScreen(shown.back());
            Frame();
        }
        ASSERT_TRUE(run.IsCompleted());
    }

    std::unique_ptr<CheckPopupLogic> queue;
    std::set<PopUpUIType> notDue, opensNothing;
    std::vector<std::string> shown;
};

TEST_F(PopupQueueTest, ARunShowsTheDueRowsInOrderOneAtATime) {
    struct Case {
        const char* name;
        std::string rows;
        std::set<PopUpUIType> notDue;
        std::vector<std::string> shown;
    };
    // A row with Eat set is taken only while nothing is queued before it. With DailyRewardUI due,
    // OfferUI is skipped; with DailyRewardUI not due, OfferUI is the first entry and gets in.
    // RateUI has no flag and follows in both cases.
    const Case cases[] = {
        {"eat row skipped once something is queued", "DailyRewardUI\t1\t0\t0\t0\t0\nOfferUI\t2\t0\t0\t0\t1\nRateUI\t3\t0\t0\t0\t0\n",
         {}, {"DailyRewardUI", "RateUI"}},
        {"eat row taken while nothing is queued", "DailyRewardUI\t1\t0\t0\t0\t0\nOfferUI\t2\t0\t0\t0\t1\nRateUI\t3\t0\t0\t0\t0\n",
         {PopUpUIType::DailyRewardUI}, {"OfferUI", "RateUI"}},
        {"equal orders keep table order", "RateUI\t2\t0\t0\t0\t0\nOfferUI\t1\t0\t0\t0\t0\nDailyRewardUI\t1\t0\t0\t0\t0\n",
         {}, {"OfferUI", "DailyRewardUI", "RateUI"}},
        {"orders of 0 or less are not at the occasion", "RateUI\t0\t1\t0\t0\t0\nOfferUI\t-1\t0\t0\t0\t0\nDailyRewardUI\t5\t0\t0\t0\t0\n",
         {}, {"DailyRewardUI"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseRows(c.rows);
        notDue = c.notDue;
        shown.clear();
        auto run = queue->PopUpIfNeeded(CheckPopUpkCondition::MainOrder);
        // The task stays open as long as a dialog of the series is up. The ASSERT also guards the
        // next check, which expects the first dialog on top.
        ASSERT_FALSE(run.IsCompleted());
        // Only one dialog at a time.
        EXPECT_EQ(Top(), c.shown.front());
        CloseUntilDone(run);
        EXPECT_TRUE(run.Result());
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(queue->isFinished);
    }
}

TEST_F(PopupQueueTest, NothingDueOrPoppingOffGivesFalseAndShowsNothing) {
    UseRows("DailyRewardUI\t1\t0\t0\t0\t0\n");
    notDue = {PopUpUIType::DailyRewardUI};
    auto none = queue->PopUpIfNeeded(CheckPopUpkCondition::MainOrder);
    StepUntil([&] { return none.IsCompleted(); });
    EXPECT_FALSE(none.Result());

    // The row is due again, so the false answer below can come only from IsCanPop. That path
    // completes at once, without the frames the first run was given.
    notDue.clear();
    queue->IsCanPop = false;
    auto off = queue->PopUpIfNeeded(CheckPopUpkCondition::MainOrder);
    ASSERT_TRUE(off.IsCompleted());
    EXPECT_FALSE(off.Result());
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(queue->isFinished);
}

TEST_F(PopupQueueTest, ASecondOccasionDuringARunReturnsTrueAtOnceAndQueuesNothing) {
    // The row belongs to both occasions. If the second call queued anything, DailyRewardUI would
    // appear twice in shown.
    UseRows("DailyRewardUI\t1\t1\t0\t0\t0\n");
    auto first = queue->PopUpIfNeeded(CheckPopUpkCondition::MainOrder);
    auto second = queue->PopUpIfNeeded(CheckPopUpkCondition::LevelStartOrder);
    ASSERT_TRUE(second.IsCompleted());
    // True here means that a series is under way, not that it has ended: the first task is still
    // open at this point.
    EXPECT_TRUE(second.Result());
    EXPECT_FALSE(first.IsCompleted());
    CloseUntilDone(first);
    EXPECT_TRUE(first.Result());
    EXPECT_EQ(shown, std::vector<std::string>{"DailyRewardUI"});
}

TEST_F(PopupQueueTest, OnlyAnnouncedClosesMoveTheRunOn) {
    UseRows("DailyRewardUI\t1\t0\t0\t0\t0\nRateUI\t2\t0\t0\t0\t0\n");
    // Opened outside the queue and never announced, so closing it must leave the run waiting for
    // DailyRewardUI.
    UIHelp::Open("OtherUI");
    auto run = queue->PopUpIfNeeded(CheckPopUpkCondition::MainOrder);
    CloseScreen("OtherUI");
    EXPECT_FALSE(IsOpen("RateUI"));

    // Announced twice: the first close leaves one announcement standing.
    queue->WillPopUI("DailyRewardUI");
    CloseScreen("DailyRewardUI");
    EXPECT_FALSE(IsOpen("RateUI"));
    // Opened directly and not through the adapter, so shown gets no second entry. Its close uses
    // up the remaining announcement, and RateUI follows.
    UIHelp::Open("DailyRewardUI");
    CloseScreen("DailyRewardUI");
    EXPECT_TRUE(IsOpen("RateUI"));
    CloseUntilDone(run);
}

TEST_F(PopupQueueTest, FollowUpsAnnouncedInsideACloseHoldTheSeries) {
    UseRows("DailyRewardUI\t1\t0\t0\t0\t0\nRateUI\t2\t0\t0\t0\t0\n");
    auto run = queue->PopUpIfNeeded(CheckPopUpkCondition::MainOrder);
    // The daily bonus announces the turn-on prompt, which announces its guide, each before closing.
    queue->WillPopUI("NotificationTurnOnUI");
    CloseScreen("DailyRewardUI");
    UIHelp::Open("NotificationTurnOnUI");
    queue->WillPopUI("NotificationGuideUI");
    CloseScreen("NotificationTurnOnUI");
    EXPECT_FALSE(IsOpen("RateUI"));
    UIHelp::Open("NotificationGuideUI");
    CloseScreen("NotificationGuideUI");
    EXPECT_TRUE(IsOpen("RateUI"));
    CloseUntilDone(run);
    EXPECT_TRUE(run.Result());
}

TEST_F(PopupQueueTest, AnnouncingWithoutARunChangesNothingAndTerminateKeepsOnlyTheGivenName) {
    queue->WillPopUI("RateUI");
    // A name kept here without a run would hold up the next series, waiting for a close that may
    // never come.
    EXPECT_TRUE(queue->willPopUpList.empty());

    UseRows("DailyRewardUI\t1\t0\t0\t0\t0\nRateUI\t2\t0\t0\t0\t0\n");
    auto run = queue->PopUpIfNeeded(CheckPopUpkCondition::MainOrder);
    queue->WillPopUI("NotificationTurnOnUI");
    queue->WillPopUI("NotificationTurnOnUI");
    queue->TerminatePopUp("NotificationTurnOnUI");
    // Both announcements of the given name survive, while DailyRewardUI and the waiting RateUI are
    // dropped. The run is not finished, because the kept names still stand.
    EXPECT_EQ(queue->willPopUpList, (std::multiset<std::string>{"NotificationTurnOnUI", "NotificationTurnOnUI"}));
    EXPECT_TRUE(queue->popUpList.empty());
    EXPECT_FALSE(queue->isFinished);

    // With the empty name the run ends at the next close of any screen.
    queue->TerminatePopUp("");
    // Terminating empties the lists but leaves the open dialog on screen, so this close is the one
    // that ends the run. RateUI stays closed because its entry is gone.
    CloseScreen("DailyRewardUI");
    StepUntil([&] { return run.IsCompleted(); });
    EXPECT_FALSE(IsOpen("RateUI"));
}

TEST_F(PopupQueueTest, ADialogThatOpensNothingOrARowThatNamesNothingDoesNotHangTheQueue) {
    // The first two rows name no usable kind. GoldenPassStartUI does have a placeholder screen, so
    // a registered screen name alone is not enough for a row to be accepted.
    UseRows("Bogus\t1\t0\t0\t0\t0\nGoldenPassStartUI\t2\t0\t0\t0\t0\nDailyRewardUI\t3\t0\t0\t0\t0\n"
            "OfferUI\t4\t0\t0\t0\t0\nRateUI\t5\t0\t0\t0\t0\n");
    // Puts a dialog that opens nothing at the start and at the end of the series, with OfferUI
    // between them. No close will ever arrive for these two, so the queue has to move past them by
    // itself.
    opensNothing = {PopUpUIType::DailyRewardUI, PopUpUIType::RateUI};
    auto run = queue->PopUpIfNeeded(CheckPopUpkCondition::MainOrder);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Unknown PopUpUITypeBogus"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Unknown PopUpUITypeGoldenPassStartUI"));
    // The daily bonus opened nothing: the offer follows at once.
    EXPECT_TRUE(IsOpen("OfferUI"));
    // The last one opens nothing either: the run ends when the offer closes.
    CloseScreen("OfferUI");
    StepUntil([&] { return run.IsCompleted(); });
    EXPECT_TRUE(run.Result());
    EXPECT_EQ(shown, (std::vector<std::string>{"DailyRewardUI", "OfferUI", "RateUI"}));

    // The next occasion runs normally.
    opensNothing.clear();
    // Needed for the comparison below and also for CloseUntilDone, which would otherwise start
    // from the last name of the previous run.
    shown.clear();
    auto next = queue->PopUpIfNeeded(CheckPopUpkCondition::MainOrder);
    EXPECT_FALSE(next.IsCompleted());
    CloseUntilDone(next);
    EXPECT_EQ(shown, (std::vector<std::string>{"DailyRewardUI", "OfferUI", "RateUI"}));
}

TEST_F(PopupQueueTest, TheLevelOccasionsAwaitTheirSeries) {
    UseRows("OfferUI\t0\t1\t0\t0\t0\nRateUI\t0\t0\t1\t0\t0\n");
    // The call goes through the interface because its overload takes a plain number. 1 reads the
    // LevelStartOrder column and 2 the NextLevelOrder column; each row has an order in just one of
    // them, so a mix-up would put the wrong dialog on top.
    ILevelPopups& level = *queue;
    auto start = level.PopUpIfNeeded(1);
    EXPECT_EQ(Top(), "OfferUI");
    CloseScreen("OfferUI");
    StepUntil([&] { return start.IsCompleted(); });
    auto next = level.PopUpIfNeeded(2);
    EXPECT_EQ(Top(), "RateUI");
    CloseScreen("RateUI");
    StepUntil([&] { return next.IsCompleted(); });
    EXPECT_EQ(shown, (std::vector<std::string>{"OfferUI", "RateUI"}));
}

TEST_F(PopupQueueTest, TheForegroundOccasionRunsOnlyOverTheHomeScreen) {
    UseRows("OfferUI\t0\t0\t0\t1\t0\n");
    UIHelp::Open("MainUI");
    // OtherUI covers the home screen. MainUI is open but not on top, and that is enough to keep
    // the occasion from running.
    UIHelp::Open("OtherUI");
    Orvane::Track::EnterForegroundTrackEvent().Trigger();
    EXPECT_TRUE(shown.empty());
    CloseScreen("OtherUI");
    // The close of a screen outside any run does nothing either.
    EXPECT_TRUE(shown.empty());

    // The same event now finds MainUI on top. The dialog is shown inside the trigger call, so no
    // frames are stepped before the check.
    Orvane::Track::EnterForegroundTrackEvent().Trigger();
    EXPECT_EQ(shown, std::vector<std::string>{"OfferUI"});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "topUIName: MainUI"));
    CloseScreen("OfferUI");
    EXPECT_TRUE(queue->isFinished);

    // The level screen counts only during play (there is no level here).
    UIHelp::Open("GameUI");
    Orvane::Track::EnterForegroundTrackEvent().Trigger();
    // Still the single OfferUI from before: with GameUI on top and no level in play, the event
    // adds nothing.
    EXPECT_EQ(shown.size(), 1u);
}

} // namespace
