// The rating, update and notification dialogs: their buttons, texts and what each answer records.
#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/time/DateTimeUtil.h"
#include "data/records/DataMngHelp.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "home/CheckPopupLogic.h"
#include "home/HomeScreens.h"
#include "home/NotificationTurnOnUI.h"
#include "home/RateCashUI.h"
#include "home/RateLogic.h"
#include "home/RateUI.h"
#include "home/TurnOnNotificationLogic.h"
#include "home/UpdateAppLogic.h"
#include "home/UpdateAppRewardLogic.h"
#include "home/UpdateAppUI.h"
#include "platform/ReviewManager.h"
#include "platform/StorePages.h"
#include "play/LevelFlowFixture.h"
#include "shell/LogicMng.h"
#include "support/RemoteConfigFetch.h"

namespace {

using LevelFlowTest::LevelFlowFixture;

// Opens the rating, update, update reward and notification dialogs as a player would meet them,
// taps their buttons and checks what is left in the saved records, the store page requests and the
// review launches. SetUp puts fresh logic objects into LogicMng and installs local review and
// store page managers that the tests query afterwards. A test waits for a dialog to become
// clickable, taps, waits for it to close, then often drops the DataMng instance so that the next
// read shows what was saved. The platform, device clock and LogicMng state is shared by the whole
// process, so TearDown resets it.
class PromptDialogsTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        HomeScreens::Register();
        auto& m = LogicMng::Instance();
        m.RateLogic = std::make_shared<RateLogic>();
        m.UpdateAppLogic = std::make_shared<UpdateAppLogic>();
        m.UpdateAppRewardLogic = std::make_shared<UpdateAppRewardLogic>();
        m.TurnOnNotificationLogic = std::make_shared<TurnOnNotificationLogic>();
        auto review = std::make_unique<Platform::LocalReviewManager>();
        // The raw pointer is taken before the move, which leaves the unique_ptr empty. The
        // installed manager owns the object from then on, so the pointer may be used until
        // TearDown resets the manager.
        this->review = review.get();
        Platform::ReviewManager::Install(std::move(review));
        auto pages = std::make_unique<Platform::LocalStorePages>();
        this->pages = pages.get();
        Platform::StorePages::Install(std::move(pages));
    }
    void TearDown() override {
        Platform::ReviewManager::Reset();
        Platform::StorePages::Reset();
        Engine::SystemInfo::Reset();
        Engine::DeviceClock::Reset();
        LogicMng::Reset();
        LevelFlowFixture::TearDown();
    }
    /// A build for an Android store.
    static void UseStore(const char* store) {
        Engine::SystemInfo::Current().platform = Engine::RuntimePlatform::Android;
        Engine::SystemInfo::Current().androidStore = store;
    }
    static void Remote(nlohmann::json values) {
        auto* service = TestSupport::InstallRemoteConfig();
        // The values have to be in the service before the fetch, because the fetch is what
        // delivers them to the game.
        service->SetValues(std::move(values));
        TestSupport::FetchRemoteConfig(service);
    }
    template <class T>
    static T* Shown(std::string_view name) {
        // The cast gives null both when no such dialog is open and when the open one has another
        // type, so callers assert on the result before using it. Waiting for CanClick keeps the
        // first tap from landing on a dialog that does not take clicks yet.
        auto* ui = dynamic_cast<T*>(screens().GetUIByName(name));
        if (ui) StepUntil([&] { return ui->CanClick(); }, 120);
        return ui;
    }
    static void WaitClosed(std::string_view name) { StepUntil([&] { return !IsOpen(name); }, 120); }
    static int LitStars(RateUI* ui) {
        // Counts the stars whose bright image is active, wherever they stand in the row. After a
        // tap on star 3 the result is 3, so the stars before the chosen one light up with it.
        int lit = 0;
        Engine::Transform* stars = ui->RateStarsParentObj->transform();
        for (int i = 0; i < stars->childCount(); ++i)
            if (stars->GetChild(i)->gameObject()->GetComponent<RateStarWidget>()->BrightStarObj->activeSelf()) ++lit;
        return lit;
    }
    static Engine::Button* Star(RateUI* ui, int starId) {
        // Star ids start at 1 and child indexes at 0, so star 3 is child 2.
        return ui->RateStarsParentObj->transform()->GetChild(starId - 1)->gameObject()->GetComponent<RateStarWidget>()->StarButton;
    }

    Platform::LocalReviewManager* review = nullptr;
    Platform::LocalStorePages* pages = nullptr;
};

TEST_F(PromptDialogsTest, TheStarDialogLightsTheChosenStarsAndOnlyFiveAskTheStore) {
    UseStore("GP");
    // Zero stars means that no second choice follows the tap on star 3, and the dialog is then
    // closed without an answer. The reviews column is a running total, since the same review
    // manager serves the whole loop: 0, 0, then 1.
    struct Case {
        int stars;
        bool rate;
        bool rated;
        int reviews;
    } cases[] = {{0, false, false, 0}, {4, true, true, 0}, {5, true, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        player().IsRated(false);
        auto* ui = OpenDialog<RateUI>(UIName::RateUI);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->RateStarsParentObj->transform()->childCount(), 5);
        EXPECT_EQ(LitStars(ui), 0);
        EXPECT_TRUE(ui->grayRateBtn->activeSelf());
        EXPECT_FALSE(ui->RateBtn->gameObject()->activeSelf());
        // The choice may change before the answer.
        Tap(Star(ui, 3));
        EXPECT_EQ(LitStars(ui), 3);
        EXPECT_FALSE(ui->grayRateBtn->activeSelf());
        EXPECT_TRUE(ui->RateBtn->gameObject()->activeSelf());
        if (c.stars) Tap(Star(ui, c.stars));
        EXPECT_EQ(LitStars(ui), c.stars ? c.stars : 3);
        // The double tap checks that a second press does not count again: five stars must still
        // give one launch.
        if (c.rate) DoubleTap(ui->RateBtn);
        else Tap(ui->CloseBtn);
        WaitClosed(UIName::RateUI);
        // A review launch may come some frames after the answer. Without this wait the zero
        // expected for four stars could pass just because it was read too early.
        Frames(10);
        DataMng::ResetInstance();
        EXPECT_EQ(player().IsRated(), c.rated);
        EXPECT_EQ(review->LaunchCount(), c.reviews);
    }
}

TEST_F(PromptDialogsTest, RatingForCoinsGrantsAsTheRewardOpensAndHoldsTheSeriesUntilItCloses) {
    UseStore("Amazon");
    auto queue = std::make_shared<CheckPopupLogic>();
    LogicMng::Instance().CheckPopupLogic = queue;
    queue->Init();
    queue->SetMaker(PopUpUIType::RateUI, [] { return std::make_unique<RatePopUpUI>(); });
    queue->table = std::make_shared<PopupOrderTable>();
    // The row is keyed RateUI although this store build opens RateCashUI. Its order is non-zero
    // under NextLevelOrder, the condition asked for below.
    queue->table->ParseText("Name\tMainOrder\tLevelStartOrder\tNextLevelOrder\tForegroundOrder\tEat\nRateUI\t0\t0\t1\t0\t1\n");
    for (bool collect : {true, false}) {
        SCOPED_TRACE(collect ? "collected" : "closed");
        // Both rounds need a prompt that is due: no answer yet, no prompt recorded for this level,
        // and level 6, which is a prompt level. The first round leaves all of this changed, so it
        // is set again here.
        player().IsRated(false);
        player().RateUIPopLevel = 0;
        player().Level = 6;
        player().Cash = 10;
        player().Save();
        auto run = queue->PopUpIfNeeded(CheckPopUpkCondition::NextLevelOrder);
        auto* ask = Shown<RateCashUI>(UIName::RateCashUI);
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->RateCashTxt->text(), "+125");
        DoubleTap(ask->RateBtn);
        EXPECT_TRUE(player().IsRated());
        EXPECT_EQ(pages->Requests().back(), "openAmazonStore:");
        WaitClosed(UIName::RateCashUI);
        EXPECT_FALSE(IsOpen(UIName::RateRewardUI)) << "a second later";
        EXPECT_EQ(player().Cash, 10);
        StepUntil([] { return IsOpen(UIName::RateRewardUI); }, 60);
        auto* reward = Shown<RateRewardUI>(UIName::RateRewardUI);
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->cashNum, 125);
        EXPECT_EQ(reward->RateCashTxt->text(), "+125");
        // 10 coins plus 125 make 135 before any button is pressed. Collecting, even with a double
        // tap, and closing must therefore both end at 135.
        EXPECT_EQ(player().Cash, 135) << "granted as it opens";
        Frames(30);
        EXPECT_FALSE(run.IsCompleted()) << "the series waits for the reward";
        if (collect) DoubleTap(reward->CollectBtn);
        else Tap(reward->CloseBtn);
        StepUntil([&] { return run.IsCompleted(); }, 600);
        ASSERT_TRUE(run.IsCompleted());
        EXPECT_TRUE(run.Result());
        EXPECT_FALSE(IsOpen(UIName::RateRewardUI));
        DataMng::ResetInstance();
        EXPECT_EQ(player().Cash, 135);
        Frames(30);
    }
}

TEST_F(PromptDialogsTest, TheUpdatePromptSendsToTheStoreAndClosesOnlyWhenSuggested) {
    UseStore("GP");
    // A force version of 5 still leaves the prompt closable, while one of 6 takes the close button
    // away.
    struct Case {
        const char* name;
        nlohmann::json versions;
        bool closable;
    } cases[] = {
        {"suggested", {{"GPSuggestVersion", 6}, {"GPForceVersion", 5}}, true},
        {"forced", {{"GPForceVersion", 6}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // VersionConfig holds JSON as a string inside the remote values, hence the dump.
        Remote({{"VersionConfig", c.versions.dump()}});
        ASSERT_TRUE(LogicMng::Instance().UpdateAppLogic->ShowIfNeeded());
        auto* ui = Shown<UpdateAppUI>(UIName::UpdateAppUI);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->CloseBtn->gameObject()->activeSelf(), c.closable);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, c.closable ? "GetUpdateType: None" : "GetUpdateType: ForceUpdate"));
        // Requests from the earlier case are still in the list, so the tap is judged by growth of
        // one and not by the total.
        const size_t asked = pages->Requests().size();
        Tap(ui->UpdateBtn);
        ASSERT_EQ(pages->Requests().size(), asked + 1);
        EXPECT_EQ(pages->Requests().back(), "openGPStore:");
        Frames(30);
        EXPECT_EQ(screens().GetTopUIName(), UIName::UpdateAppUI) << "the prompt stays";
        // A forced prompt has no active close button and stays open, so the forced case has to
        // remain the last one in the table.
        if (c.closable) {
            Tap(ui->CloseBtn);
            WaitClosed(UIName::UpdateAppUI);
        }
    }
}

TEST_F(PromptDialogsTest, TheUpdateRewardComesBackUntilCollectedAndItsButtonGrantsOnce) {
    auto& reward = *LogicMng::Instance().UpdateAppRewardLogic;
    DataMngHelp::SetOtherDataDefault();
    EXPECT_FALSE(reward.ShowIfNeeded()) << "a new player";

    DataMng::Instance().OtherData->UpdateRewardAppVersion = 4;
    DataMng::Instance().OtherData->Save();
    player().Cash = 10;
    player().Save();
    ASSERT_TRUE(reward.ShowIfNeeded());
    auto* ui = Shown<UpdateAppRewardUI>(UIName::UpdateAppRewardUI);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->ContentTxt->text(),
              "Thank you for your update!\n \nWe optimized the gaming experience and made better graphics!\n");
    EXPECT_EQ(ui->UpdateCashTxt->text(), "+125");
    EXPECT_EQ(ui->transform()->Find("Panel/CloseBtn"), nullptr);
    // Killed on the dialog: the next start offers it again.
    DataMng::ResetInstance();
    // The version is recorded on collecting and not on opening, so a restart with the dialog open
    // still finds the reward due and the coins at 10. The coins for rating work the other way and
    // are granted as their dialog opens.
    EXPECT_TRUE(reward.IsNeedToShow());
    EXPECT_EQ(player().Cash, 10);

    // The second tap must not pay again: 10 plus 125 gives 135, not 260. Collecting also moves the
    // recorded version from 4 to 5, which ends the offer.
    DoubleTap(ui->CollectBtn);
    WaitClosed(UIName::UpdateAppRewardUI);
    StepUntil([] { return !IsOpen(UIName::FlyCashUI); }, 600);
    DataMng::ResetInstance();
    EXPECT_EQ(player().Cash, 135);
    EXPECT_EQ(DataMng::Instance().OtherData->UpdateRewardAppVersion, 5);
    EXPECT_FALSE(reward.ShowIfNeeded());
}

TEST_F(PromptDialogsTest, ThePromptSwitchesNotificationsOnOrLeavesThemOffForThreeDays) {
    // A fixed start, 20000 days after the clock's epoch, makes the waiting time depend on the
    // advance below and not on the real date.
    Engine::DeviceClock::SetFakeNow(std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000)));
    auto& logic = *LogicMng::Instance().TurnOnNotificationLogic;
    logic.RegisterForNotification();
    setting().Notification(false);
    setting().Save();
    ASSERT_TRUE(logic.IsNeedToShow());

    logic.Show();
    auto* prompt = Shown<NotificationTurnOnUI>(UIName::NotificationTurnOnUI);
    ASSERT_NE(prompt, nullptr);
    Tap(prompt->CloseBtn);
    WaitClosed(UIName::NotificationTurnOnUI);
    EXPECT_FALSE(setting().Notification());
    EXPECT_FALSE(logic.IsNeedToShow());
    // The interval is in milliseconds and is advanced with no margin added, so the prompt has to
    // be due as soon as the interval has passed.
    Engine::DeviceClock::AdvanceFake(std::chrono::milliseconds(GameConfig::TurnOnNotificationInterval));
    ASSERT_TRUE(logic.IsNeedToShow()) << "three days later";

    logic.Show();
    // The first dialog is closed by now, so its pointer must be replaced before the next tap.
    prompt = Shown<NotificationTurnOnUI>(UIName::NotificationTurnOnUI);
    ASSERT_NE(prompt, nullptr);
    DoubleTap(prompt->SureBtn);
    WaitClosed(UIName::NotificationTurnOnUI);
    DataMng::ResetInstance();
    EXPECT_TRUE(setting().Notification()) << "kept over a restart";
    // Gives the guide time to appear, so that finding it absent means something.
    Frames(30);
    EXPECT_FALSE(IsOpen(UIName::NotificationGuideUI)) << "this platform's permission is granted";

    // The guide's continue goes to the system settings (nothing here) and closes it.
    auto* guide = OpenDialog<NotificationGuideUI>(UIName::NotificationGuideUI);
    ASSERT_NE(guide, nullptr);
    Tap(guide->ContinueBtn);
    WaitClosed(UIName::NotificationGuideUI);
}

} // namespace
