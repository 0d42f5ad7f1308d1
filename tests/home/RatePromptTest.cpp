// The rating prompt: the levels it is due at, once per level, the remote switch-off, the answers,
// the rate-for-coins reward, and the prompt shown through the popup queue.
#include <memory>

#include <gtest/gtest.h>

#include "data/RecordTestSupport.h"
#include "data/records/DataMng.h"
#include "home/CheckPopupLogic.h"
#include "home/RateLogic.h"
#include "platform/ReviewManager.h"
#include "engine/Application.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"

namespace {

// Checks when RateLogic finds the rating prompt due, what an answer records, and how the popup
// queue shows the prompt. Most tests set the player's level and ask the logic directly, with no
// dialog on screen; the last one runs a queue with a placeholder dialog. RatePopUpUI links the
// queue to the logic and records the level at which the prompt was shown. Dropping the DataMng
// instance makes later reads come from the saved record.
class RatePromptTest : public RecordTest::RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        LogicMng::Instance().RateLogic = std::make_shared<RateLogic>();
        auto local = std::make_unique<Platform::LocalReviewManager>();
        review = local.get();
        Platform::ReviewManager::Install(std::move(local));
    }
    void TearDown() override {
        Platform::ReviewManager::Reset();
        LogicMng::Instance().RateLogic.reset();
        Engine::SystemInfo::Reset();
        RecordFixture::TearDown();
    }
    // Looks the record up on each call, because DataMng::ResetInstance replaces the instance and a
    // kept reference would point at the old one.
    static PlayerData& Player() { return *DataMng::Instance().PlayerData; }
    static RateLogic& Rate() { return *LogicMng::Instance().RateLogic; }
    /// A build for an Android store (the desktop counts as the store without a review flow).
    static void UseStore(const char* store) {
        Engine::SystemInfo::Current().platform = Engine::RuntimePlatform::Android;
        Engine::SystemInfo::Current().androidStore = store;
    }

    Platform::LocalReviewManager* review = nullptr;
};

TEST_F(RatePromptTest, DueOnlyAtThePromptLevelsOncePerLevel) {
    struct Case {
        int level;
        bool due;
    };
    // The neighbours 5, 7, 50 and 102 pin the prompt to 6, 51 and 101 exactly. Asking does not
    // record a level, so the cases do not affect each other.
    for (const Case& c : {Case{1, false}, Case{5, false}, Case{6, true}, Case{7, false}, Case{50, false},
                          Case{51, true}, Case{101, true}, Case{102, false}}) {
        Player().Level = c.level;
        EXPECT_EQ(Rate().IsNeedToShow(), c.due) << c.level;
    }

    // Putting it on screen at 6 (closed unanswered) makes it not due there, but due again at 51.
    Player().Level = 6;
    RatePopUpUI adapter;
    // On the adapter, asking for the name also stores the current level as the prompt level and
    // saves it, so this call is not a plain getter.
    EXPECT_EQ(adapter.GetUIName(), "RateUI");
    EXPECT_EQ(Player().RateUIPopLevel, 6);
    DataMng::ResetInstance();
    EXPECT_FALSE(adapter.IsNeedToShow()) << "the prompt level is saved";
    // The stored level is still 6, which blocks a second prompt at 6 but not one at 51.
    Player().Level = 51;
    EXPECT_TRUE(adapter.IsNeedToShow());

    Rate().Rate(false);
    EXPECT_FALSE(Rate().IsNeedToShow()) << "answered";

    // The store build that rewards rating names its own dialog.
    UseStore("Amazon");
    EXPECT_EQ(Rate().GetUIName(), "RateCashUI");
}

TEST_F(RatePromptTest, AnEarlyInterstitialLevelSwitchesThePromptOff) {
    SetRemote({{"InterstitialLevel", 6}});
    // The switch covers the later prompt levels too, not just the one equal to the remote value.
    for (int level : {6, 51, 101}) {
        Player().Level = level;
        EXPECT_FALSE(Rate().IsNeedToShow()) << level;
    }
}

TEST_F(RatePromptTest, OnlyFiveStarsAskTheStoreButAnyAnswerCountsAsRated) {
    Rate().Rate(false);  // four stars
    DataMng::ResetInstance();
    EXPECT_TRUE(Player().IsRated());

    UseStore("GP");
    Rate().Rate(false);
    Frames(3);
    EXPECT_EQ(review->RequestCount(), 0);
    Rate().Rate(true);  // five stars
    // Requesting and launching are separate steps spread over frames, so the test waits for the
    // launch before it counts the requests.
    StepUntil([&] { return review->LaunchCount() == 1; }, 30);
    EXPECT_EQ(review->RequestCount(), 1);
}

TEST_F(RatePromptTest, TheRewardGrantsCoinsAtTheDefaultMultipliers) {
    LoadTables();
    Player().Cash = 10;
    // Collect both returns the amount and grants it: 10 plus 125 is 135 in the saved record.
    EXPECT_EQ(Rate().Collect(), 125);
    DataMng::ResetInstance();
    EXPECT_EQ(Player().Cash, 135);
}

TEST_F(RatePromptTest, TheQueueRecordsThePromptLevelWhenItShowsThePrompt) {
    Orvane::UI::UIManager::CreateRoot();
    // The queue opens screens by name, so a placeholder under that name is enough here and the
    // real dialog is not needed.
    ScreenTemplate::RegisterPlaceholder("RateUI");
    CheckPopupLogic queue;
    queue.Init();
    queue.SetMaker(PopUpUIType::RateUI, [] { return std::make_unique<RatePopUpUI>(); });
    queue.table = std::make_shared<PopupOrderTable>();
    queue.table->ParseText("Name\tMainOrder\tLevelStartOrder\tNextLevelOrder\tForegroundOrder\tEat\nRateUI\t0\t0\t1\t0\t1\n");
    Player().Level = 6;
    auto run = queue.PopUpIfNeeded(CheckPopUpkCondition::NextLevelOrder);
    // No frame is stepped before this check, so the dialog must already be open when PopUpIfNeeded
    // returns.
    ASSERT_NE(Orvane::UI::UIManager::Instance->GetUIByName("RateUI"), nullptr);
    EXPECT_EQ(Player().RateUIPopLevel, 6);
    UIHelp::Close("RateUI");
    StepUntil([&] { return run.IsCompleted(); });
    EXPECT_TRUE(run.Result());
    // The level is still 6 and is now recorded, so this run finds nothing to show and ends with
    // false.
    auto again = queue.PopUpIfNeeded(CheckPopUpkCondition::NextLevelOrder);
    StepUntil([&] { return again.IsCompleted(); });
    EXPECT_FALSE(again.Result());
}

} // namespace
