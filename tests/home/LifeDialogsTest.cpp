// The lives dialogs and the lives widget: the choice of dialog, its texts, refill, video life and the widget's view.
#include <chrono>

#include <gtest/gtest.h>

#include "core/time/DateTimeUtil.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/HomeScreens.h"
#include "home/LifeBuyUI.h"
#include "home/LifeWidget.h"
#include "home/UnlimitedItemShowWidget.h"
#include "play/LevelFlowFixture.h"
#include "play/ctrl/TimerLogic.h"
#include "support/RemoteConfigFetch.h"
#include "ui/ScreenTemplate.h"

namespace {

using LevelFlowTest::LevelFlowFixture;

// Opens the real lives dialogs over the level flow fixture. Most tests enter through
// LifeWidget::BuyLife, which picks the dialog from the lives left and the remote switches.
class LifeDialogsTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        HomeScreens::Register();
        // The refill sends a player without enough cash to the shop, so that name must be
        // openable. A placeholder is enough because the tests look only at whether it is open.
        ScreenTemplate::RegisterPlaceholder(UIName::ShopUI);
        // With the last loss at the present moment no recovery time has built up yet, so the lives
        // a test sets are the lives it reads back.
        player().LostLifeTime = DateTimeUtil::Now();
    }
    // Gives null both when no screen of that name is found and when it is not a LifeBuyUI, which
    // is why callers assert before using it.
    LifeBuyUI* Dialog(std::string_view name) { return dynamic_cast<LifeBuyUI*>(screens().GetUIByName(name)); }
    // Both switches are set and then fetched, so they are in force before the test opens a dialog.
    static void Remote(bool noMore, bool getMore) {
        auto* service = TestSupport::InstallRemoteConfig();
        service->SetValues({{"IsRVOpen_NoMoreLives", noMore}, {"IsRVOpen_GetMoreLives", getMore}});
        TestSupport::FetchRemoteConfig(service);
    }
};

TEST_F(LifeDialogsTest, TheDialogAndItsTextsFollowTheLivesTheSwitchesAndTheCap) {
    // The price follows the cap and not the missing lives: a cap of 8 costs 160 and the pass cap
    // of 10 costs 200, 20 for each life of the cap. With three lives left the price is still 160.
    struct Case {
        const char* name;
        int lives;
        bool passTicket;
        bool getMoreVideo;
        std::string_view dialog;
        const char* title;
        const char* lifeText;  // the refill's "+" text with no life left
        const char* price;
    } cases[] = {
        {"no life", 0, false, true, UIName::LifeBuyWithRVUI, "No More Lives", "+8", "160"},
        {"three lives, video off", 3, false, false, UIName::LifeBuyUI, "Get More Lives", "", "160"},
        {"no life, pass cap", 0, true, true, UIName::LifeBuyWithRVUI, "No More Lives", "+10", "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Remote(true, c.getMoreVideo);
        DataMng::Instance().PassData->passTicket = c.passTicket;
        player().Life = c.lives;
        // Earlier cases let time pass while their dialogs close, so the recovery countdown starts
        // afresh for each case.
        player().LostLifeTime = DateTimeUtil::Now();
        ASSERT_TRUE(LifeWidget::BuyLife(nullptr));
        LifeBuyUI* ui = Dialog(c.dialog);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->titleText->text(), c.title);
        EXPECT_EQ(ui->exchangeLifeText->text(), c.lifeText);
        EXPECT_EQ(ui->noLifeNode->activeSelf(), c.lives == 0);
        EXPECT_EQ(ui->exchangePriceText->text(), c.price);
        EXPECT_EQ(ui->countText->text(), std::to_string(c.lives));
        // The remaining time depends on the clock, so the expected text is worked out by
        // TimerLogic instead of being written down.
        EXPECT_EQ(ui->countDownText->text(), TimerLogic::formatCountdown(TimerLogic().getRecoverLifeTime()));
        // If both sides wrongly took the lives to be full, the comparison above would still pass.
        // This line rules that out.
        EXPECT_NE(ui->countDownText->text(), "FULL");
        ui->closeUI();
        // The next case looks its dialog up by name, so this one has to be gone first.
        StepUntil([&] { return !IsOpen(c.dialog); }, 60);
    }
}

// 150 cash is short of the price of 160, so the tap opens the shop and takes nothing. Exactly 160
// is enough: cash drops to 0 and lives go from 0 to the cap of 8.
TEST_F(LifeDialogsTest, TheRefillPaysAndClosesOnceOrOpensTheShortShopList) {
    Remote(false, false);
    player().Life = 0;
    player().Cash = 150;
    int closed = 0;
    ASSERT_TRUE(LifeWidget::BuyLife([&] { ++closed; }));
    LifeBuyUI* ui = Dialog(UIName::LifeBuyUI);
    ASSERT_NE(ui, nullptr);
    StepUntil([&] { return ui->CanClick(); }, 120);
    Tap(ui->okBtn.get());
    EXPECT_TRUE(IsOpen(UIName::ShopUI));
    EXPECT_TRUE(IsOpen(UIName::LifeBuyUI)) << "the dialog stays beneath the shop";
    EXPECT_EQ(player().Cash, 150);
    UIHelp::Close(UIName::ShopUI);
    // The second tap needs both conditions, the shop gone and the dialog beneath it taking taps
    // again.
    StepUntil([&] { return !IsOpen(UIName::ShopUI) && ui->CanClick(); }, 120);

    player().Cash = 160;
    Tap(ui->okBtn.get());
    EXPECT_EQ(player().Cash, 0);
    EXPECT_EQ(player().getCurrentLife(), 8);
    StepUntil([&] { return !IsOpen(UIName::LifeBuyUI); }, 60);
    // These extra frames give a second close callback the time to show up in the count.
    Frames(5);
    EXPECT_EQ(closed, 1);
}

TEST_F(LifeDialogsTest, AnEarnedVideoAddsOneLifeAndClosesAndAMissedOneKeepsTheDialog) {
    Remote(true, true);
    player().Life = 2;
    bool earn = false;
    // The flow's video step is replaced by a coroutine that captures earn by reference, so
    // changing the local variable decides what the next tap earns.
    flow->watchRV = [&](RewardedAdFrom from) -> Engine::Task<bool> {
        EXPECT_EQ(from, RewardedAdFrom::Life);
        co_return earn;
    };
    ASSERT_TRUE(LifeWidget::BuyLife(nullptr));
    auto* ui = dynamic_cast<LifeBuyWithRVUI*>(Dialog(UIName::LifeBuyWithRVUI));
    ASSERT_NE(ui, nullptr);
    StepUntil([&] { return ui->CanClick(); }, 120);
    Tap(ui->rvBtn.get());
    // The result comes back through a coroutine, and these frames let the dialog handle it.
    Frames(2);
    EXPECT_EQ(player().getCurrentLife(), 2);
    EXPECT_TRUE(IsOpen(UIName::LifeBuyWithRVUI));
    // A missed video must give the taps back, or the second attempt below could not start.
    EXPECT_TRUE(ui->CanClick());
    earn = true;
    Tap(ui->rvBtn.get());
    Frames(2);
    EXPECT_EQ(player().getCurrentLife(), 3);
    StepUntil([&] { return !IsOpen(UIName::LifeBuyWithRVUI); }, 60);
}

TEST_F(LifeDialogsTest, TheWidgetShowsFullWithoutPlusAtTheCapAndTheUnlimitedCountdown) {
    auto* widget = LifeWidget::Create(Engine::GameObject::Create("Host"), "LifeWidget");
    // Eight is the cap without the pass, so the widget reads FULL, and a tap on its button opens
    // neither lives dialog.
    player().Life = 8;
    widget->updateView();
    EXPECT_EQ(widget->countDownText->text(), "FULL");
    EXPECT_FALSE(widget->addNode->activeSelf());
    Tap(widget->addBtn.get());
    EXPECT_FALSE(IsOpen(UIName::LifeBuyWithRVUI));
    EXPECT_FALSE(IsOpen(UIName::LifeBuyUI));

    player().Life = 3;
    player().LostLifeTime = DateTimeUtil::Now();
    widget->updateView();
    EXPECT_EQ(widget->countText->text(), "3");
    EXPECT_TRUE(widget->addNode->activeSelf());

    Engine::DeviceClock::SetFakeNow(std::chrono::system_clock::now());  // stopped, so exactly 2 h stay left
    // While unlimited life runs, the number of lives is hidden and the countdown shows the time
    // left, here 7200 seconds as 2:00:00.
    player().UnlimitedLifeTime = DateTimeUtil::Now().AddHours(2);
    widget->updateView();
    EXPECT_FALSE(widget->countText->gameObject()->activeSelf());
    EXPECT_EQ(widget->countDownText->text(), "2:00:00");
}

// Below an hour the text is minutes and seconds; above it the two largest units remain and zero
// units are left out. 90000 is 86400 + 3600, so "1d 1h", and 172799, one second short of two days,
// is "1d 23h" with its 59 minutes and 59 seconds dropped.
TEST(UnlimitedItemShowWidgetTest, DurationTextsDropPartialUnits) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{59, "00:59"},    {3600, "1h"},  {3660, "1h 1m"},  {5400, "1h 30m"},
                 {86400, "1d"},    {90000, "1d 1h"}, {172799, "1d 23h"}};
    for (const Case& c : cases) EXPECT_EQ(UnlimitedItemShowWidget::GetSecondsToSting(c.seconds), c.text) << c.seconds;
}

TEST_F(LifeDialogsTest, UnlimitedSlotsListHintUndoShuffleFreezeInOrderAndCountDownEachSecond) {
    Engine::DeviceClock::SetFakeNow(Engine::DeviceClock::Now());
    // The amounts are minutes, since 60 reads "1h" and 1 reads "01:00" below. Freeze is added
    // before hint, so hint in slot 0 shows that the widget's order counts and not the order of
    // adding.
    player().AddUnlimitedItemTime(ItemType::UnlimitedFreeze, 60);
    player().AddUnlimitedItemTime(ItemType::UnlimitedHint, 1);
    player().AddUnlimitedItemTime(ItemType::UnlimitedStorm, 30);  // not listed
    UnlimitedItemShowWidget* widget = UnlimitedItemShowWidget::Create(canvas->gameObject(), "Unlimited");
    ASSERT_EQ(widget->childNodes.size(), 4u);
    std::vector<Engine::Text*> texts;
    for (auto* slot : widget->childNodes)
        texts.push_back(slot->transform()->Find("Crown_bg/TimeBg/num (1)")->gameObject()->GetComponent<Engine::Text>());
    // A missing sprite becomes an empty name, so the comparison fails cleanly instead of reading
    // through null.
    auto icon = [&](int i) {
        auto* image = widget->childNodes[static_cast<size_t>(i)]->transform()->Find("Crown_bg/bg/icon")
                          ->gameObject()->GetComponent<Engine::Image>();
        return image->sprite() ? image->sprite()->name() : "";
    };
    std::vector<bool> shown;
    for (auto* slot : widget->childNodes) shown.push_back(slot->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(icon(0), "icon_hint");
    EXPECT_EQ(icon(1), "icon_freeze");
    EXPECT_EQ(texts[0]->text(), "01:00");
    EXPECT_EQ(texts[1]->text(), "1h");
    // One timer for each running item; the two hidden slots have none.
    EXPECT_EQ(widget->yarvTimers.size(), 2u);

    for (int i = 0; i < 2; ++i) {
        // Both must move: the fake clock decides how much time is left, and the frame lets the
        // timers redraw it. After two seconds hint has 58 left, and freeze has 3598, which falls
        // below an hour and so reads 59:58.
        Engine::DeviceClock::AdvanceFake(std::chrono::seconds(1));
        Frame(1.0f);
    }
    EXPECT_EQ(texts[0]->text(), "00:58");
    EXPECT_EQ(texts[1]->text(), "59:58");
    // With these the clock has moved 62 seconds, past the single minute of hint.
    for (int i = 0; i < 60; ++i) {
        Engine::DeviceClock::AdvanceFake(std::chrono::seconds(1));
        Frame(1.0f);
    }
    EXPECT_EQ(texts[0]->text(), "Finished");

    // Disabled, the countdowns stop; enabled again, the slots are rebuilt from what still runs.
    widget->gameObject()->SetActive(false);
    EXPECT_TRUE(widget->yarvTimers.empty());
    std::string frozen = texts[1]->text();
    Engine::DeviceClock::AdvanceFake(std::chrono::seconds(5));
    Frame(1.0f);
    EXPECT_EQ(texts[1]->text(), frozen);
    widget->gameObject()->SetActive(true);
    // Hint has run out, so the rebuild moves freeze from slot 1 to slot 0 and leaves one timer.
    EXPECT_EQ(icon(0), "icon_freeze");
    EXPECT_FALSE(widget->childNodes[1]->activeSelf());
    EXPECT_EQ(widget->yarvTimers.size(), 1u);
}

} // namespace
