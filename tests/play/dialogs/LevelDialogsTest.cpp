// The dialogs around a level: badge art, the continue dialog with its last chance, the loss panels.
#include <gtest/gtest.h>

#include "play/LevelFlowFixture.h"
#include "core/flow/AsyncHelp.h"
#include "play/dialogs/DifficultDynamicUI.h"
#include "play/dialogs/LastChanceItemWidget.h"
#include "play/dialogs/LevelQuitUI.h"
#include "play/dialogs/LevelStartUI.h"
#include "play/dialogs/OutOfItemWidget.h"
#include "play/dialogs/OutOfUI.h"
#include "support/RemoteConfigFetch.h"

namespace LevelFlowTest {
namespace {

using namespace Engine;

// Adds nothing to the fixture, but gives the tests for a dialog's art and panels a suite of their
// own and serves as the base of the continue dialog's tests.
class LevelDialogsTest : public LevelFlowFixture {};

// Levels 1, 2 and 3 bring badges that select variants 0, 1 and 2. Background and title are
// separate groups driven by the same index, so both are compared with it.
TEST_F(LevelDialogsTest, TheLevelsBadgeShowsOneVariantOfEveryGroup) {
    struct Case {
        int level;
        int shown;
    } cases[] = {{1, 0}, {2, 1}, {3, 2}};
    for (auto c : cases) {
        SCOPED_TRACE(c.level);
        // Set before the dialog opens, because the variant is chosen while it is being shown.
        ctrl().PlayingLevel = c.level;
        auto* ui = OpenDialog<LevelQuitUI>(UIName::LevelQuitUI);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ShownIndex(ui->bgArr), c.shown);
        EXPECT_EQ(ShownIndex(ui->titleArr), c.shown);
        // Closing runs on over several frames and its task is not awaited here. The bounded wait
        // lets the dialog go before the next round opens it again for another level.
        ui->Close().Forget();
        StepUntil([&] { return !IsOpen(UIName::LevelQuitUI); }, 60);
    }
    // The level-start dialog speaks of the level about to be played, the others of the one in play.
    player().Level = 2;
    // The two level numbers differ on purpose: index 1 can only come from the player's level 2,
    // and index 2 only from the playing level 3.
    ctrl().PlayingLevel = 3;
    auto* start = OpenDialog<LevelStartUI>(UIName::LevelStartUI);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(ShownIndex(start->bgArr), 1);
    for (std::string_view name : {UIName::LevelFailUI, UIName::OutOfUI}) {
        auto* ui = OpenDialog<DifficultDynamicUI>(name);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ShownIndex(ui->bgArr), 2) << name;
    }
    // Any other badge, an empty one included, takes the normal art.
    EXPECT_EQ(DifficultDynamicUI::BadgeIndex(""), 0);
    EXPECT_EQ(DifficultDynamicUI::BadgeIndex("Hard"), 0);
    // A group shorter than the index ends all hidden; an empty one is left alone.
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    // Index 2 lies past the end of a group of two, whose valid indices are 0 and 1, so no entry
    // matches and both objects end up hidden.
    DifficultDynamicUI::SetActiveOfArr(2, {a, b});
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    DifficultDynamicUI::SetActiveOfArr(1, {});
}

// The table follows four rules: the pass item needs an unlocked pass and points above zero, the
// crown a streak above zero, the life a level with limited lives, and the star shows when at least
// one of those three is missing. In the second case all three are there, so the star is hidden; in
// the last, 4 points behind a locked pass do not count and the star takes the place.
TEST_F(LevelDialogsTest, TheLossPanelShowsWhatIsAtStakeAndTheStarFillsIn) {
    struct Case {
        bool passUnlocked;
        int points;
        bool unlimited;
        int streak;
        bool pass, crown, life, star;
    } cases[] = {
        {false, 0, true, 0, false, false, false, true},
        {true, 4, false, 2, true, true, true, false},
        {true, 0, false, 3, false, true, true, true},
        {false, 4, false, 1, false, true, true, true},
    };
    ctrl().PlayingLevel = 1;
    auto* quit = OpenDialog<LevelQuitUI>(UIName::LevelQuitUI);
    ASSERT_NE(quit, nullptr);
    LastChanceItemWidget* w = quit->LastChanceItemWidget;
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " points, streak " << c.streak);
        // The pass state and the points are not arguments of SetStatus, so they have to be in
        // place before it is called.
        flow->passIsUnlock = [&] { return c.passUnlocked; };
        ctrl().goldenPassScore = c.points;
        w->SetStatus(c.unlimited, c.streak);
        EXPECT_EQ(w->collectItem->activeSelf(), c.pass);
        EXPECT_EQ(w->crown->activeSelf(), c.crown);
        EXPECT_EQ(w->life->activeSelf(), c.life);
        EXPECT_EQ(w->star->activeSelf(), c.star);
        if (c.pass) {
            EXPECT_EQ(w->collectItemText->text(), std::to_string(c.points));
        }
        if (c.crown) {
            // The streak counts from 1 and the sprites from 0, so a streak of 2 takes sprite 1.
            // The crown check around it keeps a streak of 0 from turning into a huge index.
            EXPECT_EQ(w->crownImg->sprite(), w->crownSprites[static_cast<size_t>(c.streak - 1)]);
        }
    }
}

// A lightning count above zero selects the two-item layout, the kind selects time or clear icons,
// and the double background appears for a video offer without a bonus. The second case has a video
// and 3 lightnings and so keeps the single background.
TEST_F(LevelDialogsTest, TheContinuePanelShowsSecondsOrTheClearedRowAndTheBonus) {
    struct Case {
        OutType type;
        int lightnings;
        bool rv;
        bool two, time, doubleBg;
    } cases[] = {
        {OutType::Time, 0, true, false, true, true},
        {OutType::Space, 3, true, true, false, false},
        {OutType::Time, 6, false, true, true, false},
    };
    ctrl().PlayingLevel = 1;
    auto* ui = OpenDialog<OutOfUI>(UIName::OutOfUI);
    ASSERT_NE(ui, nullptr);
    OutOfItemWidget* w = ui->outOfItemWidget;
    for (auto c : cases) {
        SCOPED_TRACE(c.lightnings);
        w->SetStatus(c.type, c.lightnings, c.rv);
        EXPECT_EQ(w->twoItem->activeSelf(), c.two);
        EXPECT_EQ(w->oneItem->activeSelf(), !c.two);
        EXPECT_EQ(w->timeIcons[0]->activeSelf(), c.time);
        EXPECT_EQ(w->clearIcons[0]->activeSelf(), !c.time);
        EXPECT_EQ(w->DoubleBG->activeSelf(), c.doubleBg);
        EXPECT_EQ(w->SingleBG->activeSelf(), !c.doubleBg);
        // The seconds are written for a row offer too, so the text alone proves nothing about what
        // is seen; the check after it looks at visibility.
        EXPECT_EQ(w->timeCountText[0]->text(), "+60s");
        // The seconds of the shown layout (the first entry is the one without a bonus).
        EXPECT_EQ(w->timeCountText[c.two ? 1 : 0]->gameObject()->activeInHierarchy(), c.time)
            << "seconds under a cleared row";
        EXPECT_EQ(w->lightningTexts[0]->text(), std::to_string(c.lightnings));
    }
}

// Each way out of the dialog has its own counter, so a test can show that the expected callback
// ran once and that the others stayed silent. RemoteVideo has to run before Offer, since the offer
// is built from the fetched switches.
class ContinueDialogTest : public LevelDialogsTest {
protected:
    int ok = 0, cancel = 0, rv = 0, pass = 0;
    /// Opens the dialog as the controller does: open, callbacks, kind.
    OutOfUI* Offer(OutType type, int count) {
        (type == OutType::Space ? ctrl().spaceOutReviveCount : ctrl().timeOutReviveCount) = count;
        auto* ui = OpenDialog<OutOfUI>(UIName::OutOfUI);
        if (!ui) return nullptr;
        ui->okAction = [this] { ++ok; };
        ui->cancelAction = [this] { ++cancel; };
        ui->rvAction = [this] { ++rv; };
        ui->passAction = [this] { ++pass; };
        // Comes last, as in the controller: the kind is applied to a dialog that is already open
        // and has its callbacks. It also builds on the revive count stored before the opening.
        ui->SetOutType(type);
        return ui;
    }
    // Waits for the close for a limited number of steps. Callbacks tied to the end of the close
    // may need further frames, which the tests add where it matters.
    void SettleClose() { StepUntil([&] { return !IsOpen(UIName::OutOfUI); }, 60); }
    void RemoteVideo(bool time, bool space) {
        auto* service = TestSupport::InstallRemoteConfig();
        service->SetValues({{"IsRVOpen_OutOfTime", time}, {"IsRVOpen_OutOfSpace", space}});
        TestSupport::FetchRemoteConfig(service);
    }
};

// The count drives the offer: the first costs 100 with no bonus and may have a video, the second
// costs 150 with 3 lightnings, the fourth 200 with 6. Later offers have no video although both
// switches are on.
TEST_F(ContinueDialogTest, EachKindAndCountShowsItsTextsPriceBonusAndVideo) {
    RemoteVideo(true, true);
    struct Case {
        OutType type;
        int count;
        const char *title, *desc, *price, *lightnings;
        bool video;
    } cases[] = {
        {OutType::Space, 1, "OUT OF SPACE!", "CLEAR BAR", "100", "0", true},
        {OutType::Time, 1, "TIME IS UP!", "PLAY ON", "100", "0", true},
        {OutType::Space, 2, "OUT OF SPACE!", "CLEAR BAR", "150", "3", false},
        {OutType::Time, 4, "TIME IS UP!", "PLAY ON", "200", "6", false},
        // After a time offer the same dialog object serves a row offer.
        {OutType::Space, 1, "OUT OF SPACE!", "CLEAR BAR", "100", "0", true},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.title << " " << c.count);
        OutOfUI* ui = Offer(c.type, c.count);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->titleTextArr[0]->text(), c.title);
        EXPECT_EQ(ui->descTexts[0]->text(), c.desc);
        EXPECT_EQ(ui->priceTexts[0]->text(), c.price);
        EXPECT_EQ(ui->lightningTexts[0]->text(), c.lightnings);
        EXPECT_EQ(ui->lightningTexts[0]->gameObject()->activeInHierarchy(), std::string(c.lightnings) != "0")
            << "a bonus count with no bonus";
        EXPECT_EQ(ui->rvBtnGroup->activeSelf(), c.video);
        // The long button and the video group exclude each other: beside a video the price sits on
        // the short button.
        EXPECT_EQ(ui->sureBtnLong->gameObject()->activeSelf(), !c.video);
        if (c.type == OutType::Time) {
            EXPECT_EQ(ui->rvTimeCountTexts[0]->text(), "+15s");
        }
        EXPECT_EQ(ui->rvTimeCountTexts[0]->gameObject()->activeInHierarchy(), c.video && c.type == OutType::Time)
            << "the time video's seconds on a row video";
        // Each offer has to start in the first state with the last-chance panel invisible, even
        // though the same dialog object was used in the round before.
        EXPECT_EQ(ui->outOfUIStatus, OutOfUIStatus::OutOf);
        EXPECT_FLOAT_EQ(ui->LastChanceItemWidgetCanvasGroup->alpha(), 0);
        ui->Close().Forget();
        SettleClose();
    }
}

// A first time-out is the case that gets a video when the switch is on, so the missing group here
// comes from the switch and not from the count.
TEST_F(ContinueDialogTest, WithTheSwitchesAtTheirDefaultsNoVideoIsOffered) {
    OutOfUI* ui = Offer(OutType::Time, 1);
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->rvBtnGroup->activeSelf());
    EXPECT_TRUE(ui->sureBtnLong->gameObject()->activeSelf());
}

// The double taps matter: the second tap of the first pair must not count as the second close, and
// the second pair must give up once and not twice.
TEST_F(ContinueDialogTest, TheFirstCloseShowsTheLastChanceAndOnlyTheSecondGivesUp) {
    OutOfUI* ui = Offer(OutType::Space, 1);
    ASSERT_NE(ui, nullptr);
    DoubleTap(ui->closeBtn);
    EXPECT_EQ(cancel, 0);
    StepUntil([&] { return ui->outOfUIStatus == OutOfUIStatus::LastChance; }, 30);
    // The status changes before the panels have come to rest; two more frames let them reach the
    // positions checked next, with the offer slid 800 to the left and the last chance in its place
    // at 0.
    Frames(2);
    EXPECT_FLOAT_EQ(ui->LastChanceItemWidgetCanvasGroup->alpha(), 1);
    EXPECT_FLOAT_EQ(ui->LastChanceItemWidget->gameObject()->transform()->localPosition().x, 0);
    EXPECT_FLOAT_EQ(ui->outOfItemWidget->gameObject()->transform()->localPosition().x, -800);
    EXPECT_TRUE(IsOpen(UIName::OutOfUI));
    DoubleTap(ui->closeBtn);
    EXPECT_EQ(cancel, 1);
    SettleClose();
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(ok + rv + pass, 0);
}

TEST_F(ContinueDialogTest, CoinsBuyTheContinueOnceAndTooFewOpenTheShopAndComeBackAsTheyWere) {
    // Exactly the price of a first offer, so the test also fixes that equal coins are enough.
    // Further down, 149 is one short of the 150 a second offer costs.
    player().Cash = 100;
    OutOfUI* ui = Offer(OutType::Time, 1);
    ASSERT_NE(ui, nullptr);
    DoubleTap(ui->sureBtnLong);
    EXPECT_EQ(ok, 1);
    SettleClose();

    // Too few coins, in the last-chance state: the shop, then the same dialog in the same state.
    player().Cash = 149;
    std::function<void()> shopClose;
    // Keeps the callback the dialog hands to the shop instead of passing it on, so the test
    // decides when the shop's closing is reported.
    flow->setShopCloseAction = [&](Orvane::UI::BaseUI*, std::function<void()> f) { shopClose = f; };
    ui = Offer(OutType::Space, 2);
    Tap(ui->closeBtn);
    StepUntil([&] { return ui->outOfUIStatus == OutOfUIStatus::LastChance && ui->CanClick(); }, 30);
    Tap(ui->sureBtnLong);
    EXPECT_EQ(ok, 1);
    StepUntil([&] { return IsOpen(UIName::ShopUI) && !IsOpen(UIName::OutOfUI); }, 60);
    ASSERT_TRUE(shopClose);
    // The shop runs its close callback once it has gone.
    UIHelp::Close(UIName::ShopUI);
    StepUntil([&] { return !IsOpen(UIName::ShopUI); }, 60);
    // Runs a copy, because the callback resets `shopClose` through the hook above. Called
    // directly, the function object would be replaced while it is still running.
    auto close = shopClose;
    close();
    EXPECT_FALSE(shopClose) << "the return clears the shop's close callback";
    // The old pointer is used again on purpose: the return shows the same dialog object, with its
    // state, its price and its callbacks, and does not build a new offer.
    StepUntil([&] { return IsOpen(UIName::OutOfUI) && ui->CanClick(); }, 60);
    EXPECT_EQ(ui->outOfUIStatus, OutOfUIStatus::LastChance);
    EXPECT_EQ(ui->priceTexts[0]->text(), "150");
    Frames(15); // the opening animation holds the input blocker up
    Tap(ui->closeBtn);
    EXPECT_EQ(cancel, 1);
    SettleClose();

    // With a video offer the short coin button beside it pays the same way.
    RemoteVideo(true, true);
    player().Cash = 100;
    ui = Offer(OutType::Space, 1);
    // The short button is usable only beside a video, so the test stops here if the group is
    // missing.
    ASSERT_TRUE(ui->rvBtnGroup->activeSelf());
    DoubleTap(ui->sureBtnShort);
    EXPECT_EQ(ok, 2);
    SettleClose();
    EXPECT_EQ(ok, 2);
}

// No hook captures a close callback here, so the return depends on the dialog noticing by itself
// that the shop has gone. It must stay away while the shop is open and afterwards be usable again
// down to giving up.
TEST_F(ContinueDialogTest, AShopWithoutACloseCallbackStillBringsTheDialogBackWhenItHasGone) {
    player().Cash = 0;
    OutOfUI* ui = Offer(OutType::Time, 1);
    ASSERT_NE(ui, nullptr);
    DoubleTap(ui->sureBtnLong);
    StepUntil([&] { return IsOpen(UIName::ShopUI) && !IsOpen(UIName::OutOfUI); }, 60);
    ASSERT_TRUE(IsOpen(UIName::ShopUI));
    Frames(10);
    EXPECT_FALSE(IsOpen(UIName::OutOfUI)) << "the dialog waits for the shop";
    UIHelp::Close(UIName::ShopUI);
    StepUntil([&] { return IsOpen(UIName::OutOfUI) && ui->CanClick(); }, 90);
    EXPECT_EQ(screens().GetTopUIName(), UIName::OutOfUI);
    // Neither the failed purchase nor the trip to the shop may end the offer.
    EXPECT_EQ(ok + cancel, 0);
    Frames(15);
    Tap(ui->closeBtn);
    StepUntil([&] { return ui->outOfUIStatus == OutOfUIStatus::LastChance && ui->CanClick(); }, 30);
    Tap(ui->closeBtn);
    EXPECT_EQ(cancel, 1) << "the level can still be given up";
}

TEST_F(ContinueDialogTest, AVideoContinuesOnlyWhenWatchedToTheEnd) {
    RemoteVideo(true, false);
    bool earned = false;
    int asked = 0;
    // The answer is read after the half second, so `earned` decides how the video ended. The
    // coroutine reaches its captures through the lambda object, which `flow` keeps alive while it
    // is suspended.
    flow->watchRV = [&](RewardedAdFrom from) -> Task<bool> {
        ++asked;
        EXPECT_EQ(from, RewardedAdFrom::OutOfTime);
        co_await AsyncHelp::Delay(0.5f);
        co_return earned;
    };
    OutOfUI* ui = Offer(OutType::Time, 1);
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->rvBtnGroup->activeSelf());
    DoubleTap(ui->rvBtn);
    // After an unfinished video the dialog takes clicks again and stays open. The single request
    // shows that the second tap was ignored while the video ran.
    StepUntil([&] { return ui->CanClick(); }, 60);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(rv, 0);
    EXPECT_TRUE(IsOpen(UIName::OutOfUI));
    earned = true;
    DoubleTap(ui->rvBtn);
    SettleClose();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(rv, 1);
    EXPECT_EQ(ok + cancel, 0);
}

TEST_F(ContinueDialogTest, ABattlePassPurchaseClosesTheDialogThenContinuesWithoutCoins) {
    flow->passIsUnlock = [] { return true; };
    flow->passHasPass = [] { return false; };
    std::function<void()> bought;
    // Starts as the other kind, so finding Space later proves that the dialog passed its own kind
    // to the strip.
    OutType kind = OutType::Time;
    flow->setUpPassStrip = [&](GameObject*, OutType t, std::function<void()> f) {
        kind = t;
        bought = std::move(f);
    };
    OutOfUI* ui = Offer(OutType::Space, 1);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->GoldenPassBottomWidget->activeSelf());
    EXPECT_EQ(kind, OutType::Space);
    ASSERT_TRUE(bought);
    // Plays the part of a finished purchase. The dialog first closes and then reports, so the
    // counter must still be 0 right after the call and reach 1 once the close has settled.
    bought();
    EXPECT_EQ(pass, 0) << "the continue waits for the close";
    SettleClose();
    Frames(2);
    EXPECT_EQ(pass, 1);
    EXPECT_EQ(ok, 0);

    // For an owner of the pass there is nothing left to sell, so the strip stays hidden although
    // the pass is unlocked.
    flow->passHasPass = [] { return true; };
    ui = Offer(OutType::Space, 1);
    EXPECT_FALSE(ui->GoldenPassBottomWidget->activeSelf());
}

} // namespace
} // namespace LevelFlowTest
